// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/invitation_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <utility>

#include "online/shown_text.h"
#include "platform/fonts.h"
#include "platform/key_input.h"
#include "platform/label.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

// An address is at most 300 characters; far fewer fit on the window's lines.
constexpr int kLongestShownAddress = 120;

}  // namespace

// Both balls end in Answer and differ only in the flag they pass. The keys press the same zones,
// so a new way to answer needs no path of its own.
InvitationWindow::InvitationWindow(WindowSystem& system)
    : Form(system, QStringLiteral("Invitation")),
      background_(new ZonedBackground(
          *this, QStringLiteral(":/pictures/invitation_fr.jpg"),
          QStringLiteral(":/pictures/invitation_en.jpg"),
          {{kAcceptZone, [this] { Answer(true); }}, {kDeclineZone, [this] { Answer(false); }}})),
      message_(MakeLabel(this, QString(), QRect(70, 150, 500, 120), InformalFont(22, true), Qt::white)) {
    background_->French().setObjectName(QStringLiteral("InvitationF"));
    background_->English().setObjectName(QStringLiteral("InvitationGB"));
    message_->setObjectName(QStringLiteral("InvitationText"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    // The address comes from the network: shown as written, never read as markup.
    message_->setTextFormat(Qt::PlainText);
}

// The inviter is put in by a single arg call, so a "%1" inside the address itself is not replaced
// in turn.
QString InvitationWindow::Invitation(const QString& inviter, bool french) {
    return french ? QStringLiteral("%1 vous invite à une partie d'Orbellis.").arg(inviter)
                  : QStringLiteral("%1 invites you to a game of Orbellis.").arg(inviter);
}

// accepted_ is set to false before the window opens, so that a closing without an answer counts as
// declining. The exchange puts it back to false for the next invitation.
bool InvitationWindow::Ask(const std::string& inviter) {
    inviter_ = ShownText(QString::fromStdString(inviter), kLongestShownAddress);
    accepted_ = false;
    ShowModal();
    return std::exchange(accepted_, false);
}

void InvitationWindow::FormActivate() {
    background_->Show();
    // An address with no blank is broken anywhere rather than running off the window.
    QString text = Invitation(inviter_, System().French());
    const QString breakable = QString(inviter_).replace(QLatin1Char('@'), QStringLiteral("\u200b@"));
    text.replace(inviter_, breakable);
    message_->setText(text);
    message_->show();
    message_->repaint();
}

// The answer is stored before Close, because Ask reads it as soon as ShowModal returns.
void InvitationWindow::Answer(bool accepted) {
    accepted_ = accepted;
    Close();
}

void InvitationWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // An invitation can open while the player is holding a key in the window beneath. Repeats are
    // ignored here, so that a held Enter does not accept by itself.
    if (!event->isAutoRepeat() && IsPlainKey(*event)) {
        if (key == Qt::Key_A || IsEnterKey(key)) {
            background_->PressCentreOf(kAcceptZone);
            return;
        }
        if (key == Qt::Key_D || key == Qt::Key_Escape) {
            background_->PressCentreOf(kDeclineZone);
            return;
        }
    }
    Form::keyPressEvent(event);
}

// Keep these in step with the keys tested in keyPressEvent.
std::vector<KeyHelpLine> InvitationWindow::KeyHelp() const {
    return {
        {{QStringLiteral("A ou Entrée"), QStringLiteral("A or Enter")},
         {QStringLiteral("accepter : la partie s'ouvre"), QStringLiteral("accept: the game opens")}},
        {{QStringLiteral("D ou Échap"), QStringLiteral("D or Escape")},
         {QStringLiteral("refuser"), QStringLiteral("decline")}},
    };
}

}  // namespace orbellis
