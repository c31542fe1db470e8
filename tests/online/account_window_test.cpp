// SPDX-License-Identifier: GPL-3.0-or-later
// The account window gives back what the player typed, refuses what is not an address and stays, and gives
// nothing when the player goes back; it shows the server's refusal as written, in both languages.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "online/account_window.h"
#include "platform/entry_field.h"
#include "tests/online/online_fixture.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::ClickAt;
using testing::MoveTo;
using testing::OnlineWindows;
using testing::PressFieldKey;
using testing::PressKey;
using testing::Type;
using testing::UiScript;

// Scripted steps drive a real account window while its Ask call is still running. Each test queues
// its steps with Then, hands the Ask call to Run, and looks at the answer once Run is over. The
// steps find fields and lines by object name, type through whichever field has the keyboard, and
// click at the centres of the window's zones. The language is a test parameter, written into the
// settings before the window is built. A script that timed out ends the test before its answer is
// read, except in the known-password test, which checks only that an answer came.
EntryField* FieldOf(AccountWindow& window, const char* name) {
    return window.findChild<EntryField*>(QString::fromLatin1(name));
}

// A label that is missing, hidden or blank gives an empty string, so "no line" is one check for
// the tests. A child of a closed window is not visible either, so this has to be called from a
// step, while the window is open.
QString LineOf(AccountWindow& window, const char* name) {
    const auto* line = window.findChild<QLabel*>(QString::fromLatin1(name));
    return line != nullptr && line->isVisible() ? line->text() : QString();
}

// The name of the field that has the keyboard.
std::string FieldWithKeyboard(AccountWindow& window) {
    for (const char* name : {"AccountAddress", "AccountPassword", "AccountServer"}) {
        EntryField* field = FieldOf(window, name);
        // The focus widget is the innermost one, here a line edit inside the entry field, so the
        // test is for an ancestor and not for equality. It is null when nothing in the window has
        // the focus.
        if (field != nullptr && window.focusWidget() != nullptr &&
            field->isAncestorOf(window.focusWidget())) {
            return name;
        }
    }
    // A word rather than an empty string, so that a failed comparison says plainly that no field
    // had the keyboard.
    return "none";
}

// The parameter is the value given to settings.french: true for French, false for English.
class AccountWindows : public ::testing::TestWithParam<bool> {};

TEST_P(AccountWindows, WhatIsTypedComesBackFieldByFieldWithEnter) {
    OnlineWindows w;
    w.settings.french = GetParam();
    AccountWindow window(w.system);
    std::optional<AccountDetails> answer;
    UiScript script(w.system);
    script
        .Then([&] {
            EXPECT_EQ(FieldWithKeyboard(window), "AccountAddress");
            Type(&window, "alice@example.org");
            // Enter in a field goes on to the next one: address, password, server. The third
            // Enter, in the last field, confirms, so the window must still be open just before it.
            PressFieldKey(&window, Qt::Key_Return);
            EXPECT_EQ(FieldWithKeyboard(window), "AccountPassword");
            // A question mark is part of a password, not the key that lists the keys.
            Type(&window, "Open sesame?");
            // Shown as dots only.
            const auto* line = FieldOf(window, "AccountPassword")->findChild<QLineEdit*>();
            // An ASSERT inside a step returns from that lambda and not from the test, so the
            // remaining keys of this step would not be pressed.
            ASSERT_NE(line, nullptr);
            EXPECT_FALSE(line->displayText().contains(QStringLiteral("sesame")));
            EXPECT_EQ(w.system.KeyHelp(), nullptr);
            PressFieldKey(&window, Qt::Key_Return);
            EXPECT_EQ(FieldWithKeyboard(window), "AccountServer");
            EXPECT_TRUE(window.IsModalOpen());
            Type(&window, "localhost:5222");
            PressFieldKey(&window, Qt::Key_Return);
        })
        .Then([&] { EXPECT_FALSE(window.IsModalOpen()); });
    script.Run([&] { answer = window.Ask({}, {}); });
    ASSERT_FALSE(script.TimedOut());
    // Must hold before the lines below, which read through the optional.
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->address, "alice@example.org");
    EXPECT_EQ(answer->password, "Open sesame?");
    EXPECT_EQ(answer->server, "localhost:5222");
    // The window keeps no copy of the password once it has given it.
    EXPECT_TRUE(FieldOf(window, "AccountPassword")->Text().isEmpty());
}

// All the cases share one window and one Ask call. Each step therefore has to leave the window
// open and the notice put away, or the next step fails on its first check. The last step gives a
// good address so that Ask can return.
TEST_P(AccountWindows, WhatIsNotAnAddressIsSaidAndTheWindowStays) {
    const bool french = GetParam();
    OnlineWindows w;
    w.settings.french = french;
    AccountWindow window(w.system);
    // The first three cases fail on the address and the last two on the server, whose address is
    // good. Port 99999 is above 65535, the highest there is, and a path is not a host.
    const struct Case {
        const char* address;
        const char* server;
        const char* saysFrench;
        const char* saysEnglish;
    } refused[] = {
        {"alice", "", "Une adresse s'écrit nom@domaine", "An address is written name@domain"},
        {"alice@", "", "Une adresse s'écrit nom@domaine", "An address is written name@domain"},
        {"<b>alice</b>@example.org", "", "Une adresse s'écrit nom@domaine",
         "An address is written name@domain"},
        {"alice@example.org", "example.org:99999", "Le serveur s'écrit", "A server is written"},
        {"alice@example.org", "/tmp/socket", "Le serveur s'écrit", "A server is written"},
    };
    std::optional<AccountDetails> answer;
    UiScript script(w.system);
    for (const Case& c : refused) {
        // Steps run later, inside Run, when this loop is over, so each one takes its own copy of
        // its case.
        script.Then([&, c] {
            SCOPED_TRACE(c.address + std::string(" ") + c.server);
            FieldOf(window, "AccountAddress")->SetText(QString::fromUtf8(c.address));
            FieldOf(window, "AccountServer")->SetText(QString::fromUtf8(c.server));
            EXPECT_TRUE(LineOf(window, "AccountNotice").isEmpty());
            ClickAt(&window, {AccountWindow::kOkZone.cx, AccountWindow::kOkZone.cy});
            EXPECT_TRUE(window.IsModalOpen());
            // Just the opening words are compared, so the rest of the line can be reworded without
            // touching this table.
            EXPECT_TRUE(LineOf(window, "AccountNotice")
                            .startsWith(QString::fromUtf8(french ? c.saysFrench : c.saysEnglish)))
                << LineOf(window, "AccountNotice").toStdString();
            // Typing again puts the line away.
            Type(&window, "x");
            EXPECT_TRUE(LineOf(window, "AccountNotice").isEmpty());
        });
    }
    script.Then([&] {
        FieldOf(window, "AccountAddress")->SetText(QStringLiteral("  bob@example.net "));
        FieldOf(window, "AccountServer")->SetText(QString());
        ClickAt(&window, {AccountWindow::kOkZone.cx, AccountWindow::kOkZone.cy});
    });
    script.Run([&] { answer = window.Ask({}, {}); });
    ASSERT_FALSE(script.TimedOut());
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->address, "bob@example.net");
    EXPECT_EQ(answer->server, "");
}

TEST_P(AccountWindows, GoingBackGivesNothingAndWhatIsKnownIsShownWithTheReason) {
    const bool french = GetParam();
    enum class Back { Escape, EscapeInAField, BackBall };
    for (const Back back : {Back::Escape, Back::EscapeInAField, Back::BackBall}) {
        SCOPED_TRACE(static_cast<int>(back));
        OnlineWindows w;
        w.settings.french = french;
        AccountWindow window(w.system);
        // A refusal from a server is shown as written, never as markup.
        const Bilingual problem{QStringLiteral("Refusé : <b>mot de passe</b>"),
                                QStringLiteral("Refused: <b>password</b>")};
        // Starts with a value, so that an empty answer at the end proves Ask returned nothing, and
        // not that the variable was left untouched.
        std::optional<AccountDetails> answer{AccountDetails{}};
        UiScript script(w.system);
        script.Then([&] {
            EXPECT_EQ(FieldOf(window, "AccountAddress")->Text(), QStringLiteral("carol@example.org"));
            EXPECT_EQ(FieldOf(window, "AccountServer")->Text(), QStringLiteral("xmpp.example.org"));
            EXPECT_TRUE(FieldOf(window, "AccountPassword")->Text().isEmpty());
            // The address is known: the password is what is asked.
            EXPECT_EQ(FieldWithKeyboard(window), "AccountPassword");
            EXPECT_EQ(LineOf(window, "AccountProblem"), problem.In(french));
            // The label's text reads the same whether or not its tags are drawn as markup, so
            // comparing the text is not enough: the format has to be checked too.
            EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("AccountProblem"))->textFormat(),
                      Qt::PlainText);
            // The hand over both balls, the arrow beside them.
            MoveTo(&window, {AccountWindow::kBackZone.cx, AccountWindow::kBackZone.cy});
            EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
            // A point outside both zones. Passing over it between the two balls means that the
            // second hand has to be set afresh and cannot be left over from the first.
            MoveTo(&window, {20, 20});
            EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
            MoveTo(&window, {AccountWindow::kOkZone.cx, AccountWindow::kOkZone.cy});
            EXPECT_EQ(window.cursor().shape(), Qt::PointingHandCursor);
            // The password field has the keyboard here, so this fills it. Without it, the check
            // after Run that the password is gone would pass on a field that was empty all along.
            Type(&window, "typed then abandoned");
            switch (back) {
                case Back::Escape:
                    PressKey(&window, Qt::Key_Escape);
                    break;
                // Here the key goes to the widget with the focus, inside the field, and not to the
                // window itself. Both routes must close the window.
                case Back::EscapeInAField:
                    PressFieldKey(&window, Qt::Key_Escape);
                    break;
                case Back::BackBall:
                    ClickAt(&window, {AccountWindow::kBackZone.cx, AccountWindow::kBackZone.cy});
                    break;
            }
        });
        // The details are in the order address, password, server. The password is left empty,
        // which is why the keyboard is expected there.
        script.Run([&] { answer = window.Ask({"carol@example.org", "", "xmpp.example.org"}, problem); });
        ASSERT_FALSE(script.TimedOut());
        EXPECT_FALSE(answer.has_value());
        EXPECT_TRUE(FieldOf(window, "AccountPassword")->Text().isEmpty());
    }
}

TEST_P(AccountWindows, AKnownPasswordIsFilledAndEnterOutsideTheFieldsConfirms) {
    OnlineWindows w;
    w.settings.french = GetParam();
    AccountWindow window(w.system);
    std::optional<AccountDetails> answer;
    UiScript script(w.system);
    script.Then([&] {
        EXPECT_EQ(FieldOf(window, "AccountPassword")->Text(), QStringLiteral("kept"));
        // Ask was given an empty problem, so no line may show.
        EXPECT_TRUE(LineOf(window, "AccountProblem").isEmpty());
        PressKey(&window, Qt::Key_Enter);
    });
    script.Run([&] { answer = window.Ask({"dave@example.org", "kept", ""}, {}); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->address, "dave@example.org");
    EXPECT_EQ(answer->password, "kept");
}

// The last argument names each run, so a failure ends in "/French" or "/English" instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Languages, AccountWindows, ::testing::Values(true, false),
                         [](const auto& tested) { return tested.param ? "French" : "English"; });

}  // namespace
}  // namespace orbellis
