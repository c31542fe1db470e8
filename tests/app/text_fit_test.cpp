// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window fits its panel or label, in both languages, laid out as the window paints
// it: the same font, area, margins, alignment and wrapping, at the density of the screen the suite runs
// on (the suite runs once as it is and once scaled, where the toolkit sets text without hinting).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <functional>
#include <string>

#include "board/board_messages.h"
#include "board/planet_colours.h"
#include "platform/message_panel.h"
#include "scripted/demo_script.h"
#include "scripted/tutorial_pages.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

// Measures each text with a painter, without drawing it, and compares the box it needs with the
// room its panel or label has. Most tests open a window modally through InEachLanguage, and their
// steps bring up one text after another and measure each while the window is open. The resolution
// notice is instead caught during a run of the program. The fixture's settings choose the language
// and its counter adds up the measurements, so that a test can also prove that it measured as many
// texts as it meant to.
class TextFit : public ::testing::Test, protected ProgramRun {
protected:
    void ExpectFits(const std::string& where, const QWidget& widget, const QRect& area, int flags,
                    const QString& text) {
        // One pixel is enough: the image only lends the painter its font metrics and density, and
        // nothing is painted on it.
        QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is opened on the image, so that the text is measured at the
        // widget's density.
        device.setDevicePixelRatio(widget.devicePixelRatioF());
        QPainter painter(&device);
        painter.setFont(widget.font());
        // The box may come out larger than the area, and that is how an overflow shows: wrapped
        // text grows in height, while an unwrapped line or a single long word grows in width.
        const QRect needed = painter.boundingRect(area, flags, text);
        // Counted before the check, so a text that does not fit still counts as measured.
        ++checked;
        EXPECT_TRUE(needed.width() <= area.width() && needed.height() <= area.height())
            << where << (settings.french ? " in French" : " in English") << ": \"" << text.toStdString()
            << "\" needs " << needed.width() << " x " << needed.height() << ", has " << area.width() << " x "
            << area.height();
    }

    // Area and flags are asked of the panel itself, and the text is measured in its displayed
    // form, not as it was set.
    void ExpectPanelFits(const std::string& where, const MessagePanel& panel) {
        ExpectFits(where, panel, panel.TextArea(), panel.TextFlags(), MessagePanel::Displayed(panel.Text()));
    }

    void ExpectLabelFits(const std::string& where, const QLabel& label) {
        // A label keeps word wrap apart from its alignment, so the flag is added here; without it
        // a wrapping label would be measured as one long line.
        const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        ExpectFits(where, label, label.contentsRect(), flags, label.text());
        // Text that fits its label can still be cut off, since a parent clips its children. The
        // label must therefore have a parent, and its geometry is in that parent's coordinates.
        EXPECT_TRUE(label.parentWidget()->rect().contains(label.geometry()))
            << where << " runs off its window";
    }

    // Runs `steps` in `window`, opened as a modal window, in English and then in French.
    void InEachLanguage(Form& window, const std::function<void()>& steps) {
        // The language is set before the window opens. The setting stays French after the loop.
        for (const bool french : {false, true}) {
            settings.french = french;
            UiScript script(system);
            script.Then([&] {
                // A fatal failure inside the steps returns only from them, so the window is still
                // closed and the modal call still ends.
                steps();
                window.Close();
            });
            script.Run([&] { window.ShowModal(); });
            ASSERT_FALSE(script.TimedOut());
        }
    }

    int checked = 0;
};

TEST_F(TextFit, EveryTextOfTheRulesTutorial) {
    InEachLanguage(windows.tutorial, [&] {
        MessagePanel& panel = windows.tutorial.Messages();
        ExpectPanelFits("tutorial start", panel);
        // One press more than there are pages, so the text shown after a press on Next at the last
        // page is measured too.
        for (int k = 1; k <= kTutorialPageCount + 1; ++k) {
            PressAt(&windows.tutorial, Centre(kTutorialNext));
            ExpectPanelFits("tutorial page " + std::to_string(windows.tutorial.TutorialPage()), panel);
        }
        for (int k = 1; k <= kTutorialPageCount + 1; ++k) {
            PressAt(&windows.tutorial, Centre(kTutorialPrevious));
            ExpectPanelFits("tutorial back to page " + std::to_string(windows.tutorial.TutorialPage()),
                            panel);
        }
    });
    // In each language, the start text and one text for each press forward and back: ten pages
    // would give 2 * (1 + 2 * 11) = 46.
    EXPECT_EQ(checked, 2 * (1 + 2 * (kTutorialPageCount + 1)));
}

TEST_F(TextFit, EveryTextOfTheDemonstration) {
    InEachLanguage(windows.demo, [&] {
        MessagePanel& panel = windows.demo.Messages();
        ExpectPanelFits("demonstration start", panel);
        PressAt(&windows.demo, Centre(kDemoPrevious));
        ExpectPanelFits("demonstration before the first move", panel);
        for (int k = 1; k <= kDemoMoveCount + 1; ++k) {
            PressAt(&windows.demo, Centre(kDemoNext));
            ExpectPanelFits("demonstration move " + std::to_string(windows.demo.DemoMoveNumber()), panel);
        }
    });
}

// A kept game's header names every seat, the result and the move: the widest are four computers, a long
// game, and each result.
TEST_F(TextFit, EveryHeaderOfAKeptGame) {
    Game game;
    game.Start(4);
    const Position start = game.GetPosition();
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(game.Play(game.LegalMoves().front()).played);
    }
    GameRecord record =
        RecordOf(game, start, std::vector<Seat>(4, Seat::Computer(5)), "en", "2026-12-17T09:15:00Z");
    windows.demo.OpenOnRecord(record);
    InEachLanguage(windows.demo, [&] {
        MessagePanel& panel = windows.demo.Messages();
        ExpectPanelFits("kept game start", panel);
        PressKey(&windows.demo, Qt::Key_End);
        ExpectPanelFits("kept game end", panel);
        struct Ending {
            RecordResult result;
            int winner;
        };
        for (const Ending ending : {Ending{RecordResult::Unfinished, 0}, Ending{RecordResult::Draw, 0},
                                    Ending{RecordResult::Won, kWhite}, Ending{RecordResult::Won, kBlack},
                                    Ending{RecordResult::Won, kBlue}, Ending{RecordResult::Won, kRed}}) {
            // A copy for each ending, so the result, winner and padded move list never reach the
            // record that is opened again below.
            GameRecord shown = record;
            shown.result = ending.result;
            shown.winner = ending.winner;
            // A game of a thousand moves, seen at its last.
            shown.moves.resize(1000);
            const Bilingual header = KeptGameHeader(shown, 1000);
            ShowMessageText(panel, settings.french, header.french, header.english, 50);
            ExpectPanelFits("kept game header", panel);
        }
        // Handed over again before the window closes, so the French pass also begins on the kept
        // game.
        windows.demo.OpenOnRecord(record);
    });
    // Two languages, each with the start, the end and six endings: 16.
    EXPECT_EQ(checked, 2 * 8);
}

TEST_F(TextFit, EveryTextOfTheBoardWindow) {
    settings.playerCount = 2;
    InEachLanguage(windows.board, [&] {
        BoardWindow& board = windows.board;
        ExpectLabelFits("board caption centres", TestAccess::CentresCaption(board));
        ExpectLabelFits("board caption destinations", TestAccess::DestinationsCaption(board));
        ExpectLabelFits("board caption cancel", TestAccess::CancelCaption(board));
        MessagePanel& panel = TestAccess::Messages(board);
        ExpectPanelFits("board start", panel);
        for (const Bilingual& message : board_messages::All()) {
            ShowMessageText(panel, settings.french, message.french, message.english,
                            TurnController::kCentreLimit);
            ExpectPanelFits("board message", panel);
        }
        // The one line that is added to what the panel says: after the longest messages it says it to.
        for (const Bilingual& said :
             {board_messages::TurnPrompt(kWhite), board_messages::Draw(),
              board_messages::CannotPlay({kBlack}, board_messages::TurnPrompt(kWhite))}) {
            for (const Bilingual& added : {board_messages::CannotSave(), board_messages::SavedByAnother()}) {
                // Shown afresh for each addition, as the second would otherwise be appended to the
                // first.
                ShowMessageText(panel, settings.french, said.french, said.english,
                                TurnController::kCentreLimit);
                TestAccess::Controller(board).AddToMessage(added);
                ExpectPanelFits("board message and what is added to it", panel);
            }
        }
    });
}

TEST_F(TextFit, EveryPlayerCountOfTheOptions) {
    InEachLanguage(windows.gameOptions, [&] {
        // Found by its object name, which must stay the same for this test to reach it.
        const auto* count = windows.gameOptions.findChild<QLabel*>(QStringLiteral("LabelEquipe"));
        ASSERT_NE(count, nullptr);
        ExpectLabelFits("options count 2", *count);
        PressAt(&windows.gameOptions, kOptionsUp);
        ExpectLabelFits("options count 3", *count);
        PressAt(&windows.gameOptions, kOptionsUp);
        ExpectLabelFits("options count 4", *count);
    });
}

TEST_F(TextFit, BothTextsOfTheResolutionNotice) {
    UiScript script(system);
    script.Then([&] {
        // The notice is still being made: its creation runs the start chain.
        for (QWidget* page : system.StageWindow()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (auto* notice = dynamic_cast<ResolutionNotice*>(page)) {
                ExpectLabelFits("notice, French", notice->LabelFr());
                ExpectLabelFits("notice, English", notice->LabelGB());
            }
        }
        system.RequestQuit();
    });
    script.Run([&] { program.RunSession(); });
    EXPECT_FALSE(script.TimedOut());
    // Both languages stand on the notice at once, so one run is enough. The count also fails the
    // test if the loop met no notice and measured nothing.
    EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace orbellis::testing
