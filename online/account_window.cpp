// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/account_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <utility>

#include "online/shown_text.h"
#include "platform/entry_field.h"
#include "platform/fonts.h"
#include "platform/key_input.h"
#include "platform/label.h"
#include "platform/picture.h"
#include "session/seat.h"

namespace orbellis {

namespace {

// As long as an address may be; a password or a server has no reason to be longer.
constexpr int kLongestEntry = 300;

// Both message lines start empty and hidden: opening the window decides whether the problem line
// shows, and SayNotice brings up the other. Wrapping lets a long text use the height of its fixed
// rectangle.
QLabel* MakeLine(QWidget* parent, const QRect& place, const char* name) {
    QLabel* line = MakeLabel(parent, QString(), place, SansFont(14, true), QColor(255, 214, 120));
    line->setObjectName(QString::fromLatin1(name));
    line->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    line->setWordWrap(true);
    // What a server says is shown as it is written, never read as markup.
    line->setTextFormat(Qt::PlainText);
    line->hide();
    return line;
}

}  // namespace

// The fields stand at y = 165, 220 and 275, 34 high, so the last one ends at 309: the problem line
// (126 to 162) fits above them and the notice line (from 326) below. A change to FieldPlace must
// keep both gaps.
AccountWindow::AccountWindow(WindowSystem& system)
    : Form(system, QStringLiteral("Compte Orbellis")),
      background_(new ZonedBackground(*this, QStringLiteral(":/pictures/compte_fr.jpg"),
                                      QStringLiteral(":/pictures/compte_en.jpg"),
                                      {{kOkZone, [this] { Confirm(); }}, {kBackZone, [this] { Back(); }}})),
      address_(new EntryField(this, FieldPlace(0))),
      password_(new EntryField(this, FieldPlace(1), true)),
      server_(new EntryField(this, FieldPlace(2))),
      problem_(MakeLine(this, QRect(50, 126, 540, 36), "AccountProblem")),
      notice_(MakeLine(this, QRect(50, 326, 540, 40), "AccountNotice")) {
    background_->French().setObjectName(QStringLiteral("CompteF"));
    background_->English().setObjectName(QStringLiteral("CompteGB"));
    address_->setObjectName(QStringLiteral("AccountAddress"));
    password_->setObjectName(QStringLiteral("AccountPassword"));
    server_->setObjectName(QStringLiteral("AccountServer"));
    // Enter goes on to the next field, and from the last one confirms.
    address_->SetOnEnter([this] { password_->Focus(); });
    password_->SetOnEnter([this] { server_->Focus(); });
    // Enter here goes through the OK zone, as a press on the ball does, so that Confirm is bound
    // in one place, the zone list above.
    server_->SetOnEnter([this] { background_->PressCentreOf(kOkZone); });
    for (EntryField* field : {address_, password_, server_}) {
        field->SetMaxLength(kLongestEntry);
        // A notice speaks of the entries as they were when OK was pressed, so a change in one of
        // the fields takes it away. The problem line stays.
        field->SetOnChanged([this](const QString&) { notice_->hide(); });
    }
    // Tab follows the same path as Enter: address, password, server.
    setTabOrder(address_, password_);
    setTabOrder(password_, server_);
}

// The answer travels through result_: emptied here, filled by Confirm, read once the modal window
// has closed. A closing that did not go through Confirm therefore returns nothing. The fields and
// the problem are set before ShowModal because FormActivate reads them.
std::optional<AccountDetails> AccountWindow::Ask(const AccountDetails& known, const Bilingual& problem) {
    result_.reset();
    address_->SetText(QString::fromStdString(known.address));
    password_->SetText(QString::fromStdString(known.password));
    server_->SetText(QString::fromStdString(known.server));
    problemText_ = {ShownText(problem.french, 200), ShownText(problem.english, 200)};
    ShowModal();
    // The details are moved out and the member emptied, so the password does not stay behind in
    // result_.
    return std::exchange(result_, std::nullopt);
}

void AccountWindow::FormActivate() {
    background_->Show();
    const bool french = System().French();
    problem_->setText(problemText_.In(french));
    // With no problem to tell, the text is empty and the line stays out of sight.
    problem_->setVisible(!problem_->text().isEmpty());
    notice_->hide();
    // The first field that still wants something.
    EntryField* first = address_->Text().isEmpty() || !password_->Text().isEmpty() ? address_ : password_;
    // With an address but no password, typing starts in the password field. With no address, or
    // with both filled as after a refused login, it starts in the address.
    first->Focus();
}

void AccountWindow::FormClose() {
    // The password is the caller's from here on: the window keeps no copy of it.
    password_->SetText(QString());
}

// The address is checked first, then the server, and the first that fails is told and given the
// focus. result_ is written after both have passed, so a refused entry leaves it empty and the
// window open.
void AccountWindow::Confirm() {
    // Blanks around the address and the server are dropped before the checks. The password is
    // taken as typed, since a blank may belong to it.
    const std::string address = address_->Text().trimmed().toStdString();
    const std::string server = server_->Text().trimmed().toStdString();
    if (!IsAccountAddress(address)) {
        SayNotice({QStringLiteral("Une adresse s'écrit nom@domaine, par exemple alice@example.org."),
                   QStringLiteral("An address is written name@domain, for example alice@example.org.")});
        address_->Focus();
        return;
    }
    // An empty server is a valid answer: the domain's own records then say where to connect.
    if (!server.empty() && !IsServerPlace(server)) {
        SayNotice(
            {QStringLiteral("Le serveur s'écrit machine ou machine:port, par exemple xmpp.example.org:5222."),
             QStringLiteral("A server is written host or host:port, for example xmpp.example.org:5222.")});
        server_->Focus();
        return;
    }
    // The password is copied here before Close, since FormClose empties its field.
    result_ = AccountDetails{address, password_->Text().toStdString(), server};
    Close();
}

void AccountWindow::Back() {
    result_.reset();
    Close();
}

void AccountWindow::SayNotice(const Bilingual& text) {
    // The language is chosen when the notice is said. repaint draws it at once instead of waiting
    // for the event loop.
    notice_->setText(text.In(System().French()));
    notice_->show();
    notice_->repaint();
}

void AccountWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Repeats of a held key are left to Form, so holding Enter or Escape does not press a ball
    // again and again.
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
    Form::keyPressEvent(event);
}

// These lines describe keyPressEvent and the fields' SetOnEnter chain, and must change with them.
// Each pair gives the French first, then the English.
std::vector<KeyHelpLine> AccountWindow::KeyHelp() const {
    return {
        {{QStringLiteral("Tab, Maj+Tab"), QStringLiteral("Tab, Shift+Tab")},
         {QStringLiteral("le champ suivant, le précédent"),
          QStringLiteral("the next field, the one before")}},
        {{QStringLiteral("Entrée"), QStringLiteral("Enter")},
         {QStringLiteral("le champ suivant ; sur le dernier : OK"),
          QStringLiteral("the next field; on the last one: OK")}},
        {{QStringLiteral("Échap"), QStringLiteral("Escape")},
         {QStringLiteral("retour, sans rien changer"), QStringLiteral("back, changing nothing")}},
    };
}

}  // namespace orbellis
