// SPDX-License-Identifier: GPL-3.0-or-later
// The invitation says who invites in the player's language; its keys and its balls accept or decline; an
// address made to deceive is shown as plain characters.
#include <gtest/gtest.h>

#include <QLabel>

#include "online/invitation_window.h"
#include "tests/online/online_fixture.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::ClickAt;
using testing::MoveTo;
using testing::OnlineWindows;
using testing::PressKey;
using testing::Readable;
using testing::UiScript;

// Opens the invitation window from inside a script, reads its sentence, then answers by key or by
// ball and checks what Ask returned. This helper gives the sentence without its zero-width spaces,
// so that tests compare what a player reads, and gives an empty string if the label is missing or
// hidden. Each case has its own window system and window, so nothing carries over from one answer
// to the next. Each script has to end by answering, since Ask returns once the window is closed.
QString Said(InvitationWindow& window) {
    const auto* text = window.findChild<QLabel*>(QStringLiteral("InvitationText"));
    return text != nullptr && text->isVisible() ? Readable(text->text()) : QString();
}

TEST(InvitationWindows, EachKeyAndBallGivesItsAnswerInBothLanguages) {
    // Each case holds a name for the failure message, the action that answers, and what Ask must
    // then return. The first four accept and the last three decline.
    const struct Case {
        const char* name;
        std::function<void(InvitationWindow&)> answer;
        bool accepted;
    } cases[] = {
        {"A", [](InvitationWindow& w) { PressKey(&w, Qt::Key_A); }, true},
        {"Enter", [](InvitationWindow& w) { PressKey(&w, Qt::Key_Return); }, true},
        {"keypad Enter", [](InvitationWindow& w) { PressKey(&w, Qt::Key_Enter); }, true},
        {"accept ball",
         [](InvitationWindow& w) {
             ClickAt(&w, {InvitationWindow::kAcceptZone.cx, InvitationWindow::kAcceptZone.cy});
         },
         true},
        {"D", [](InvitationWindow& w) { PressKey(&w, Qt::Key_D); }, false},
        {"Escape", [](InvitationWindow& w) { PressKey(&w, Qt::Key_Escape); }, false},
        {"decline ball",
         [](InvitationWindow& w) {
             ClickAt(&w, {InvitationWindow::kDeclineZone.cx, InvitationWindow::kDeclineZone.cy});
         },
         false},
    };
    for (const bool french : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (french ? " French" : " English"));
            OnlineWindows w;
            w.settings.french = french;
            InvitationWindow window(w.system);
            // Starts as the opposite of what is expected, so the test fails if Ask never gives its
            // answer.
            bool accepted = !c.accepted;
            UiScript script(w.system);
            script.Then([&] {
                EXPECT_EQ(Said(window),
                          french ? QStringLiteral("alice@example.org vous invite à une partie d'Orbellis.")
                                 : QStringLiteral("alice@example.org invites you to a game of Orbellis."));
                // Keys that mean nothing here leave it open.
                PressKey(&window, Qt::Key_R);
                // A alone accepts, but A held with Ctrl must not: the modifiers count as well as
                // the key.
                PressKey(&window, Qt::Key_A, Qt::ControlModifier);
                EXPECT_TRUE(window.IsModalOpen());
                // A press between the balls answers nothing.
                ClickAt(&window, {320, 360});
                EXPECT_TRUE(window.IsModalOpen());
                // Comes last in the step, since it closes the window and the checks above need it
                // open.
                c.answer(window);
            });
            script.Run([&] { accepted = window.Ask("alice@example.org"); });
            ASSERT_FALSE(script.TimedOut());
            EXPECT_FALSE(window.IsModalOpen());
            EXPECT_EQ(accepted, c.accepted);
        }
    }
}

TEST(InvitationWindows, TheHandShowsOverEachBallOnly) {
    OnlineWindows w;
    InvitationWindow window(w.system);
    UiScript script(w.system);
    script.Then([&] {
        // Points on and off each ball. Three pixels past the accept ball's radius is already
        // outside, while 30 pixels above the decline ball's centre is still inside.
        const struct {
            QPoint at;
            Qt::CursorShape shape;
        } points[] = {
            {{InvitationWindow::kAcceptZone.cx, InvitationWindow::kAcceptZone.cy}, Qt::PointingHandCursor},
            {{InvitationWindow::kAcceptZone.cx + InvitationWindow::kAcceptZone.r + 3, 360}, Qt::ArrowCursor},
            {{InvitationWindow::kDeclineZone.cx, InvitationWindow::kDeclineZone.cy - 30},
             Qt::PointingHandCursor},
            {{320, 200}, Qt::ArrowCursor},
        };
        for (const auto& point : points) {
            MoveTo(&window, point.at);
            // The coordinates are printed on failure, because the loop would not otherwise tell
            // which point was wrong.
            EXPECT_EQ(window.cursor().shape(), point.shape) << point.at.x() << "," << point.at.y();
        }
        // Closes the window so that Ask can return; the answer itself does not matter here.
        PressKey(&window, Qt::Key_Escape);
    });
    script.Run([&] { window.Ask("bob@example.net"); });
    EXPECT_FALSE(script.TimedOut());
}

TEST(InvitationWindows, AnAddressFromTheNetworkIsShownAsPlainCharacters) {
    // What is sent and what must be shown. Tags stay as they are, the override mark is dropped
    // with nothing in its place, and the newline becomes a space. The long address has 400 + 12 =
    // 412 characters and is cut to 119 and an ellipsis, 120 in all.
    const struct Case {
        std::string inviter;
        QString shown;  // what stands where the address goes
    } cases[] = {
        // Markup is shown as its characters.
        {"<img src=x>@example.org", QStringLiteral("<img src=x>@example.org")},
        // A right-to-left override would show "gro.elpmaxe" reversed; a newline would start a false second
        // line.
        {"eve@example.org\u202Egro.live", QStringLiteral("eve@example.orggro.live")},
        {"mallory@example.org\ninvites you too", QStringLiteral("mallory@example.org invites you too")},
        // Far too long: cut, with an ellipsis, and the rest of the line still there.
        {std::string(400, 'x') + "@example.org", QString(119, QLatin1Char('x')) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        OnlineWindows w;
        InvitationWindow window(w.system);
        UiScript script(w.system);
        script.Then([&] {
            const auto* text = window.findChild<QLabel*>(QStringLiteral("InvitationText"));
            ASSERT_NE(text, nullptr);
            // Checked apart from the text, which reads the same in a label that draws markup.
            EXPECT_EQ(text->textFormat(), Qt::PlainText);
            // The expected sentence is built with the window's own Invitation, so this compares
            // what stands for the address. The wording itself is pinned by the test of the keys
            // and balls.
            EXPECT_EQ(Said(window), InvitationWindow::Invitation(c.shown, false));
            PressKey(&window, Qt::Key_D);
        });
        // D declines, so Ask must return false whatever the address looked like.
        script.Run([&] { EXPECT_FALSE(window.Ask(c.inviter)); });
        EXPECT_FALSE(script.TimedOut());
    }
}

}  // namespace
}  // namespace orbellis
