// SPDX-License-Identifier: GPL-3.0-or-later
// F1 (or ?) shows over each window the keys of that window, in the language of the game; the next key or
// press closes it and does nothing else.
#include <gtest/gtest.h>

#include "platform/key_help.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

// Shows the keys over the window on top, checks they are its own in the language shown, and closes them.
void ExpectItsKeys(ProgramRun& run, Form& window, bool french, int showKey) {
    SCOPED_TRACE(window.objectName().toStdString());
    ASSERT_EQ(run.system.Top(), &window);
    PressKey(&window, showKey);
    auto* panel = qobject_cast<KeyHelpPanel*>(run.system.KeyHelp());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->parentWidget(), &window);
    const std::vector<KeyHelpLine> own = window.KeyHelp();
    const std::vector<KeyHelpLine> every = KeyHelpPanel::EveryWindowKeys();
    ASSERT_EQ(panel->Lines().size(), own.size() + every.size());
    for (std::size_t k = 0; k < panel->Lines().size(); ++k) {
        const KeyHelpLine& expected = k < own.size() ? own[k] : every[k - own.size()];
        EXPECT_EQ(panel->Lines()[k].keys.In(french), expected.keys.In(french));
        EXPECT_FALSE(expected.keys.In(french).isEmpty());
        EXPECT_FALSE(expected.action.In(french).isEmpty());
    }
    // Escape only closes the list: the window stays.
    PressKey(&window, Qt::Key_Escape);
    EXPECT_EQ(run.system.KeyHelp(), nullptr);
    EXPECT_EQ(run.system.Top(), &window);
}

TEST(KeyHelp, EveryWindowListsItsKeysAndTheNextKeyClosesThem) {
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french ? "French" : "English");
        ProgramRun run;
        TestAccess::Windows& w = run.windows;
        UiScript script(run.system);
        script.Then([&] { ExpectItsKeys(run, w.pictureBox, french, Qt::Key_F1); })
            .Then([&] {
                PressAt(&w.pictureBox, {320, 240});
            })
            .Then([&] {
                ExpectItsKeys(run, w.languageWindow, french, Qt::Key_Question);
                PressAt(&w.languageWindow, Centre(french ? kFrenchFlag : kEnglishFlag));
            })
            .Then([&] {
                ExpectItsKeys(run, w.mainMenu, french, Qt::Key_F1);
                PressAt(&w.mainMenu, Centre(kMenuOptions));
            })
            .Then([&] {
                ExpectItsKeys(run, w.gameOptions, french, Qt::Key_F1);
                PressAt(&w.gameOptions, Centre(kOptionsGo));
            })
            .Then([&] {
                ExpectItsKeys(run, w.board, french, Qt::Key_F1);
                // A press closes it too, and is not played on the board.
                PressKey(&w.board, Qt::Key_F1);
                ASSERT_NE(run.system.KeyHelp(), nullptr);
                PressAt(&w.board, Centre(BoardWindow::kQuitZone));
                EXPECT_EQ(run.system.KeyHelp(), nullptr);
                EXPECT_EQ(run.system.Top(), &w.board);
                PressAt(&w.board, Centre(BoardWindow::kQuitZone));
            })
            .Then([&] { PressAt(&w.gameOptions, Centre(kOptionsBack)); })
            .Then([&] { PressAt(&w.mainMenu, Centre(kMenuDemonstration)); })
            .Then([&] {
                ExpectItsKeys(run, w.demo, french, Qt::Key_F1);
                PressAt(&w.demo, Centre(kScriptedQuit));
            })
            .Then([&] { PressAt(&w.mainMenu, Centre(kMenuTutorial)); })
            .Then([&] {
                ExpectItsKeys(run, w.tutorial, french, Qt::Key_F1);
                PressAt(&w.tutorial, Centre(kScriptedQuit));
            })
            .Then([&] { PressAt(&w.mainMenu, Centre(kMenuEnd)); })
            .Then([&] {
                ExpectItsKeys(run, w.endMenu, french, Qt::Key_F1);
                PressAt(&w.endMenu, Centre(kEndQuit));
            });
        script.Run([&] { run.program.RunSession(); });
        ASSERT_FALSE(script.TimedOut());
        ExpectEndedCleanly(run.system, run.warnings);
    }
}

}  // namespace
}  // namespace orbellis::testing
