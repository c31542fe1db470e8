// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/invite_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <utility>

#include "platform/entry_field.h"
#include "platform/fonts.h"
#include "platform/key_input.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "session/seat.h"

namespace orbellis {

namespace {

// As long as an address may be.
constexpr int kLongestAddress = 300;

}  // namespace

// The OK ball and Enter lead to Confirm, the back ball and Escape to Back; both close the window
// and leave the answer in result_ for Ask. The field ends at y = 224, and the notice has the space
// from 262 to 306.
InviteWindow::InviteWindow(WindowSystem& system)
    : Form(system, QStringLiteral("Inviter")),
      background_(new ZonedBackground(*this, QStringLiteral(":/pictures/inviter_fr.jpg"),
                                      QStringLiteral(":/pictures/inviter_en.jpg"),
                                      {{kOkZone, [this] { Confirm(); }}, {kBackZone, [this] { Back(); }}})),
      address_(new EntryField(this, FieldPlace())),
      notice_(
          MakeLabel(this, QString(), QRect(50, 262, 540, 44), SansFont(14, true), QColor(255, 214, 120))) {
    background_->French().setObjectName(QStringLiteral("InviterF"));
    background_->English().setObjectName(QStringLiteral("InviterGB"));
    address_->setObjectName(QStringLiteral("InviteAddress"));
    address_->SetMaxLength(kLongestAddress);
    address_->SetOnEnter([this] { background_->PressCentreOf(kOkZone); });
    // The notice is about the address last confirmed, so it goes as soon as the text changes.
    address_->SetOnChanged([this](const QString&) { notice_->hide(); });
    notice_->setObjectName(QStringLiteral("InviteNotice"));
    notice_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    notice_->setWordWrap(true);
    notice_->setTextFormat(Qt::PlainText);
    notice_->hide();
}

// Emptying result_ first means that nothing is returned unless Confirm has run to its end during
// this opening.
std::optional<std::string> InviteWindow::Ask() {
    result_.reset();
    // Each invitation starts afresh: the last one's address is not offered again.
    address_->SetText(QString());
    ShowModal();
    return std::exchange(result_, std::nullopt);
}

// A notice left from an earlier opening must not greet the player beside an empty field, so it is
// hidden here.
void InviteWindow::FormActivate() {
    background_->Show();
    notice_->hide();
    address_->Focus();
}

void InviteWindow::Confirm() {
    const std::string address = address_->Text().trimmed().toStdString();
    if (!IsAccountAddress(address)) {
        SayNotice({QStringLiteral("Une adresse s'écrit nom@domaine, par exemple bob@example.org."),
                   QStringLiteral("An address is written name@domain, for example bob@example.org.")});
        address_->Focus();
        return;
    }
    // Stored before Close, because Ask takes it when the modal window ends.
    result_ = address;
    Close();
}

// Clears the answer, so that Ask reports going back as no address at all.
void InviteWindow::Back() {
    result_.reset();
    Close();
}

void InviteWindow::SayNotice(const Bilingual& text) {
    notice_->setText(text.In(System().French()));
    notice_->show();
    // Drawn at once, without waiting for the event loop.
    notice_->repaint();
}

void InviteWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A repeated key is not acted on: the Enter that opened this window, if still held, does not
    // confirm the empty field.
    if (!event->isAutoRepeat() && IsPlainKey(*event)) {
        if (key == Qt::Key_Escape) {
            background_->PressCentreOf(kBackZone);
            return;
        }
        if (IsEnterKey(key)) {
            background_->PressCentreOf(kOkZone);
            return;
        }
    }
    // Keys that press no ball, with repeats and those that are not plain, are left to the base
    // form.
    Form::keyPressEvent(event);
}

// The same texts serve Enter in the field and on the window, since both press the OK ball.
std::vector<KeyHelpLine> InviteWindow::KeyHelp() const {
    return {
        {{QStringLiteral("Entrée"), QStringLiteral("Enter")},
         {QStringLiteral("inviter cette adresse"), QStringLiteral("invite this address")}},
        {{QStringLiteral("Échap"), QStringLiteral("Escape")},
         {QStringLiteral("retour, sans inviter personne"), QStringLiteral("back, inviting no one")}},
    };
}

}  // namespace orbellis
