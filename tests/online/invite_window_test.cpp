// SPDX-License-Identifier: GPL-3.0-or-later
// The invite window gives back the address the player typed, trimmed, by each way of confirming; refuses what
// is not an address with a line and stays; gives nothing when the player goes back; and starts empty each
// time.
#include <gtest/gtest.h>

#include <QLabel>
#include <functional>

#include "online/invite_window.h"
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

// Exercises the window that asks whom to invite: scripted steps type or set an address while Ask
// is running, then confirm or go back, and the test compares the optional string that Ask
// returned. Small helpers find the field and the notice by object name and click the centre of a
// zone. The tests that confirm, refuse or go back run once in each language; those of the pointer
// and of the key list are plain tests. One test asks twice on the same window, to show that
// nothing is left from the first time.
EntryField* AddressOf(InviteWindow& window) {
    return window.findChild<EntryField*>(QStringLiteral("InviteAddress"));
}

// Empty when the label is missing, hidden or blank. Use it from a step: once the window is closed
// its labels are not visible, and the notice would seem to be put away.
QString NoticeOf(InviteWindow& window) {
    const auto* line = window.findChild<QLabel*>(QStringLiteral("InviteNotice"));
    return line != nullptr && line->isVisible() ? line->text() : QString();
}

// The focus is on a widget inside the entry field, so the field is looked for among its ancestors.
// With no focus at all the answer is false.
bool AddressHasKeyboard(InviteWindow& window) {
    return window.focusWidget() != nullptr && AddressOf(window)->isAncestorOf(window.focusWidget());
}

void ClickCentreOf(InviteWindow& window, const HotZone& zone) {
    ClickAt(&window, {zone.cx, zone.cy});
}

class InviteWindows : public ::testing::TestWithParam<bool> {};

TEST_P(InviteWindows, TheTypedAddressComesBackTrimmedByEachWayOfConfirming) {
    const bool french = GetParam();
    // Four ways that must give the same answer. Enter is sent once to the focused field and once
    // to the window itself, since the two arrive at different widgets.
    const struct Way {
        const char* name;
        std::function<void(InviteWindow&)> confirm;
    } ways[] = {
        {"Enter in the field", [](InviteWindow& w) { PressFieldKey(&w, Qt::Key_Return); }},
        {"keypad Enter in the field", [](InviteWindow& w) { PressFieldKey(&w, Qt::Key_Enter); }},
        {"Enter on the window", [](InviteWindow& w) { PressKey(&w, Qt::Key_Return); }},
        {"OK ball", [](InviteWindow& w) { ClickCentreOf(w, InviteWindow::kOkZone); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        OnlineWindows w;
        w.settings.french = french;
        InviteWindow window(w.system);
        std::optional<std::string> answer;
        UiScript script(w.system);
        script
            .Then([&] {
                // The picture of the player's language, and the field ready for typing.
                EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("InviterF"))->isVisible(), french);
                // Checked both ways round, so that showing both pictures, or neither, fails in
                // either language.
                EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("InviterGB"))->isVisible(), !french);
                EXPECT_TRUE(AddressHasKeyboard(window));
                Type(&window, "  Carol.Smith@example.org ");
                way.confirm(window);
            })
            .Then([&] { EXPECT_FALSE(window.IsModalOpen()); });
        script.Run([&] { answer = window.Ask(); });
        ASSERT_FALSE(script.TimedOut());
        // Comparing with a whole optional makes an empty answer a plain failure, with no need to
        // read through it.
        EXPECT_EQ(answer, std::optional<std::string>("Carol.Smith@example.org"));
    }
}

TEST_P(InviteWindows, WhatIsNotAnAddressIsSaidAndTheWindowStays) {
    const bool french = GetParam();
    OnlineWindows w;
    w.settings.french = french;
    InviteWindow window(w.system);
    const QString says = french ? QStringLiteral("Une adresse s'écrit nom@domaine")
                                : QStringLiteral("An address is written name@domain");
    // In order: nothing, spaces only, no at sign, no domain, no name, a space inside the domain,
    // and markup in the name.
    const char* const refused[] = {
        "", "   ", "bob", "bob@", "@example.org", "bob@exa mple.org", "<b>bob</b>@example.org"};
    std::optional<std::string> answer;
    UiScript script(w.system);
    for (const char* address : refused) {
        // The pointer is taken by value, because the step runs inside Run, after the loop variable
        // is gone.
        script.Then([&, address] {
            SCOPED_TRACE(address);
            AddressOf(window)->SetText(QString::fromUtf8(address));
            // Holds for the first case because nothing has been refused yet, and for the later
            // ones because the step before typed a character.
            EXPECT_TRUE(NoticeOf(window).isEmpty());
            ClickCentreOf(window, InviteWindow::kOkZone);
            EXPECT_TRUE(window.IsModalOpen());
            EXPECT_TRUE(NoticeOf(window).startsWith(says)) << NoticeOf(window).toStdString();
            // What was typed stays, to be put right, and the keyboard is back on it.
            EXPECT_EQ(AddressOf(window)->Text(), QString::fromUtf8(address));
            // The click on the ball must not leave the keyboard elsewhere: the "x" typed below has
            // to reach the field for the notice to go.
            EXPECT_TRUE(AddressHasKeyboard(window));
            // Typing again puts the line away.
            Type(&window, "x");
            EXPECT_TRUE(NoticeOf(window).isEmpty());
        });
    }
    // The text is replaced whole, so the "x" from the last refused case is not part of this
    // address.
    script.Then([&] {
        AddressOf(window)->SetText(QStringLiteral("dave@example.net"));
        PressFieldKey(&window, Qt::Key_Return);
    });
    script.Run([&] { answer = window.Ask(); });
    ASSERT_FALSE(script.TimedOut());
    EXPECT_EQ(answer, std::optional<std::string>("dave@example.net"));
}

// Each way back gets a new window that is asked twice: the first time is confirmed, the second
// abandoned. The two scripts are separate, one for each Ask.
TEST_P(InviteWindows, GoingBackGivesNothingAndTheNextAskStartsEmpty) {
    const bool french = GetParam();
    const struct Way {
        const char* name;
        std::function<void(InviteWindow&)> back;
    } ways[] = {
        {"Escape on the window", [](InviteWindow& w) { PressKey(&w, Qt::Key_Escape); }},
        {"Escape in the field", [](InviteWindow& w) { PressFieldKey(&w, Qt::Key_Escape); }},
        {"back ball", [](InviteWindow& w) { ClickCentreOf(w, InviteWindow::kBackZone); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        OnlineWindows w;
        w.settings.french = french;
        InviteWindow window(w.system);
        // A first invitation, confirmed, so that a stale answer would show.
        UiScript first(w.system);
        first.Then([&] {
            Type(&window, "erin@example.org");
            PressFieldKey(&window, Qt::Key_Return);
        });
        std::optional<std::string> answer;
        first.Run([&] { answer = window.Ask(); });
        ASSERT_FALSE(first.TimedOut());
        // Proves that the variable holds an address before the second Ask, which then has to empty
        // it. It stops the test otherwise, since the rest would show nothing.
        ASSERT_EQ(answer, std::optional<std::string>("erin@example.org"));

        UiScript script(w.system);
        script.Then([&] {
            EXPECT_TRUE(AddressOf(window)->Text().isEmpty());
            // A good address, abandoned.
            Type(&window, "frank@example.org");
            way.back(window);
        });
        script.Run([&] { answer = window.Ask(); });
        ASSERT_FALSE(script.TimedOut());
        EXPECT_FALSE(window.IsModalOpen());
        // The message is evaluated only when the check fails, which is when there is a value to
        // read.
        EXPECT_FALSE(answer.has_value()) << *answer;
    }
}

TEST(InviteWindowsPointer, TheHandShowsOverEachBallOnly) {
    OnlineWindows w;
    InviteWindow window(w.system);
    UiScript script(w.system);
    script.Then([&] {
        const HotZone ok = InviteWindow::kOkZone;
        const HotZone back = InviteWindow::kBackZone;
        // Each ball is tried at its centre, 3 pixels inside its edge and 3 pixels outside, and the
        // last point is far from both. The inner and outer points lie in different directions, so
        // a zone of the wrong size or place is likely to show.
        const struct {
            QPoint at;
            Qt::CursorShape shape;
        } points[] = {
            {{ok.cx, ok.cy}, Qt::PointingHandCursor},
            {{ok.cx, ok.cy - ok.r + 3}, Qt::PointingHandCursor},
            {{ok.cx + ok.r + 3, ok.cy}, Qt::ArrowCursor},
            {{back.cx, back.cy}, Qt::PointingHandCursor},
            {{back.cx - back.r + 3, back.cy}, Qt::PointingHandCursor},
            {{back.cx, back.cy - back.r - 3}, Qt::ArrowCursor},
            {{20, 20}, Qt::ArrowCursor},
        };
        for (const auto& point : points) {
            MoveTo(&window, point.at);
            EXPECT_EQ(window.cursor().shape(), point.shape) << point.at.x() << "," << point.at.y();
        }
        // A press beside the balls does nothing.
        ClickAt(&window, {ok.cx + ok.r + 3, ok.cy});
        // Looked at before Escape, which closes the window by design and would hide a wrong answer
        // to the click.
        EXPECT_TRUE(window.IsModalOpen());
        PressKey(&window, Qt::Key_Escape);
    });
    script.Run([&] { EXPECT_FALSE(window.Ask().has_value()); });
    EXPECT_FALSE(script.TimedOut());
}

TEST(InviteWindowsKeys, TheKeyListNamesEnterAndEscapeInBothLanguages) {
    OnlineWindows w;
    InviteWindow window(w.system);
    // The list is read without opening the window. Each line carries both languages and In picks
    // one, so the settings play no part.
    for (const bool french : {true, false}) {
        QStringList keys;
        for (const KeyHelpLine& line : window.KeyHelp()) {
            keys << line.keys.In(french);
        }
        // The whole list is compared, so a key added, removed or moved fails here.
        EXPECT_EQ(keys, french ? QStringList({QStringLiteral("Entrée"), QStringLiteral("Échap")})
                               : QStringList({QStringLiteral("Enter"), QStringLiteral("Escape")}));
    }
}

// Runs each parameterised test twice and names the runs by language.
INSTANTIATE_TEST_SUITE_P(Languages, InviteWindows, ::testing::Values(true, false),
                         [](const auto& tested) { return tested.param ? "French" : "English"; });

}  // namespace
}  // namespace orbellis
