// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "platform/arrow_pair.h"
#include "platform/entry_field.h"
#include "platform/picture.h"
#include "tests/shell/shell_windows.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::ClickAt;
using testing::PressAt;
using testing::PressKey;
using testing::ShellWindows;
using testing::UiScript;

// Points in the window's own coordinates, the two arrows lying 20 pixels apart. A press on the
// upper one adds a player, on the lower one takes one away.
const QPoint kUpperArrow(152, 150);
const QPoint kLowerArrow(152, 170);
// The miniature of two, three and four players.
const char* const kMiniatures[] = {"c2p0", "c3p0", "c4p0"};

// A missing label and a hidden one both give an empty string, which fails against any expected
// text. A widget counts as visible only while its window is shown too, so this must be called with
// the window open.
QString LabelText(const GameOptionsWindow& window) {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("LabelEquipe"));
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

// The name of the one miniature on show, or what went wrong.
std::string MiniatureShown(const GameOptionsWindow& window) {
    // All the visible names are gathered instead of stopping at the first, so two miniatures left
    // on show read "c2p0 and c3p0" and fail the comparison.
    std::string shown;
    for (const char* name : kMiniatures) {
        const auto* miniature = window.findChild<Picture*>(QString::fromLatin1(name));
        if (miniature != nullptr && miniature->isVisible()) {
            shown += shown.empty() ? name : std::string(" and ") + name;
        }
    }
    return shown.empty() ? "no miniature" : shown;
}

// twoPlayers is the complete label, with its three leading spaces, as it must read at the first
// opening. word is the noun alone, from which the labels for later counts are built.
struct Language {
    bool french;
    const char* twoPlayers;
    const char* word;
};

class GameOptions : public ::testing::TestWithParam<Language> {};

TEST_P(GameOptions, TheArrowsKeepTwoToFourPlayersAndTheirOwnPositionAcrossOpenings) {
    const Language& language = GetParam();
    enum class ArrowAction { Up, Down, BackToMenuAndReopen };
    // An action together with the state expected once it is done.
    struct Step {
        ArrowAction action;
        int players;
        int arrowEvents;  // counted from the first opening
    };
    // The arrows' position and the number of players are two separate things. Four presses up give
    // four events, but the count stops at 4 after the second. Reopening sets the count back to 2
    // and leaves the arrows raised, so the next press down is an event, the fifth, while the count
    // is already at its lowest.
    const Step steps[] = {
        {ArrowAction::Down, 2, 0},  // the arrows are at their lowest position: no event at all
        {ArrowAction::Up, 3, 1},   {ArrowAction::Up, 4, 2},
        {ArrowAction::Up, 4, 3},  // the event comes, the count stays
        {ArrowAction::Up, 4, 4},   {ArrowAction::BackToMenuAndReopen, 2, 4},
        {ArrowAction::Down, 2, 5},  // the arrows remembered their position, so the event comes
        {ArrowAction::Up, 3, 6},   {ArrowAction::BackToMenuAndReopen, 2, 6},
        {ArrowAction::Up, 3, 7},
    };
    ShellWindows w;
    w.settings.french = language.french;
    // The arrows are found by object name, so renaming that object ends the test here.
    auto* arrows = w.gameOptions.findChild<ArrowPair*>(QStringLiteral("UpDown"));
    ASSERT_NE(arrows, nullptr);
    // The spy lives as long as the test and is not cleared on reopening, which is why the steps
    // give running totals.
    QSignalSpy arrowEvents(arrows, &ArrowPair::clicked);

    UiScript script(w.system);
    script.Then([&] {
        EXPECT_EQ(w.settings.playerCount, 2);
        EXPECT_EQ(LabelText(w.gameOptions), QString::fromUtf8(language.twoPlayers));
        EXPECT_EQ(MiniatureShown(w.gameOptions), "c2p0");
    });
    // The queued functions run later, inside Run, when this loop is long over. Captured through a
    // reference, step still means the element of steps, which lives until the test ends. With a
    // copy for each turn they would refer to something gone.
    for (const Step& step : steps) {
        script.Then([&] {
            switch (step.action) {
                case ArrowAction::Up:
                    PressAt(&w.gameOptions, kUpperArrow);
                    break;
                case ArrowAction::Down:
                    PressAt(&w.gameOptions, kLowerArrow);
                    break;
                case ArrowAction::BackToMenuAndReopen:
                    ClickAt(&w.gameOptions, QPoint(600, 440));
                    break;
            }
        });
        // Reopening is a step of its own, so the window has had time to close after the click and
        // can be checked as hidden first.
        if (step.action == ArrowAction::BackToMenuAndReopen) {
            script.Then([&] {
                EXPECT_FALSE(w.gameOptions.isVisible());
                w.gameOptions.ShowModal();
            });
        }
        script.Then([&] {
            // The distance to the start of the array gives the step's index. This holds because
            // step refers to the element itself.
            const std::string where = "after step " + std::to_string(&step - steps);
            EXPECT_EQ(w.settings.playerCount, step.players) << where;
            EXPECT_EQ(arrowEvents.count(), step.arrowEvents) << where;
            EXPECT_EQ(LabelText(w.gameOptions),
                      QStringLiteral("   %1 %2").arg(step.players).arg(language.word))
                << where;
            // The names start at two players: a count of 3 gives index 1, "c3p0". Counts outside 2
            // to 4 have no entry.
            EXPECT_EQ(MiniatureShown(w.gameOptions), kMiniatures[step.players - 2]) << where;
        });
    }
    script.Then([&] { w.system.RequestQuit(); });
    script.Run([&] { w.gameOptions.ShowModal(); });
    // Checks placed in a step that was not reached cannot fail by themselves, so the script must
    // also have finished, and in time.
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GameOptions,
                         ::testing::Values(Language{true, "   2 joueurs", "joueurs"},
                                           Language{false, "   2 players", "players"}),
                         [](const ::testing::TestParamInfo<Language>& tested) {
                             // The name becomes part of the test's name, where letters and digits
                             // are allowed but no spaces.
                             return std::string(tested.param.french ? "French" : "English");
                         });

TEST(GameOptions, AGameShowsTheChosenLayoutAndLeavesTheWindowBackAtTwoPlayers) {
    ShellWindows w;
    UiScript script(w.system);
    // One press on the upper arrow makes three players, then a right press at (320, 390) starts
    // the game.
    script.Then([&] { PressAt(&w.gameOptions, kUpperArrow); })
        .Then([&] { PressAt(&w.gameOptions, QPoint(320, 390), Qt::RightButton); })
        .Then([&] {
            // The game runs with the count chosen before it.
            EXPECT_EQ(w.system.Top(), &w.board);
            // The list must hold a single 3: the layout is shown once, and for the number chosen.
            EXPECT_EQ(w.layoutsShown, std::vector<int>{3});
            EXPECT_EQ(w.settings.playerCount, 3);
            // Leaves the board, which must bring the options window back to the top.
            ClickAt(&w.board, QPoint(600, 440));
        })
        .Then([&] {
            EXPECT_EQ(w.system.Top(), &w.gameOptions);
            EXPECT_EQ(w.settings.playerCount, 2);
            EXPECT_EQ(LabelText(w.gameOptions), QStringLiteral("   2 players"));
            EXPECT_EQ(MiniatureShown(w.gameOptions), "c2p0");
            w.system.RequestQuit();
        });
    script.Run([&] { w.gameOptions.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());
}

// "(hidden)" stands for a missing or hidden label, so it cannot be mistaken for a label with no
// text.
QString SeatShown(const GameOptionsWindow& window, int colour) {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("SeatLabel%1").arg(colour));
    return label != nullptr && label->isVisible() ? label->text() : QStringLiteral("(hidden)");
}

TEST(GameOptions, SeatsStepBothWaysByPressesAndKeysAndAreRemembered) {
    ShellWindows w;
    int settingsKept = 0;
    // Counts how often the window asks for the settings to be kept, in place of writing them.
    w.system.SetSettingsKeeper([&](const Settings&) { ++settingsKept; });
    const HotZone white = GameOptionsWindow::SeatZone(1);
    // The zone's centre is the ball, and 60 pixels to its right lies the label. Both must answer
    // to a press.
    const QPoint whiteLabel(white.cx + 60, white.cy);
    UiScript script(w.system);
    script
        .Then([&] {
            // Forwards on the ball and on the label, backwards with the right button.
            PressAt(&w.gameOptions, {white.cx, white.cy});
            PressAt(&w.gameOptions, whiteLabel);
            // One press on the ball and one on the label: Player, Computer 1, Computer 2.
            EXPECT_EQ(SeatShown(w.gameOptions, 1), QStringLiteral("Computer 2"));
            PressAt(&w.gameOptions, whiteLabel, Qt::RightButton);
            PressAt(&w.gameOptions, whiteLabel, Qt::RightButton);
            EXPECT_EQ(SeatShown(w.gameOptions, 1), QStringLiteral("Player"));
            // From a person back to a friend afar, then to the strongest computer.
            PressAt(&w.gameOptions, whiteLabel, Qt::RightButton);
            EXPECT_EQ(SeatShown(w.gameOptions, 1), QStringLiteral("Remote"));
            PressAt(&w.gameOptions, whiteLabel, Qt::RightButton);
            // The seats form a ring of seven: Player, Computer 1 to 5, Remote. Going backwards
            // from Player therefore meets Remote first and Computer 5 next.
            EXPECT_EQ(SeatShown(w.gameOptions, 1), QStringLiteral("Computer 5"));
            // Keys: 2 steps Black forwards, Shift+2 (as the keyboard sends it) backwards; 3 is no seat yet.
            PressKey(&w.gameOptions, Qt::Key_2);
            PressKey(&w.gameOptions, Qt::Key_2);
            PressKey(&w.gameOptions, Qt::Key_At, Qt::ShiftModifier);
            // Two steps forwards reach Computer 2 and one backwards gives Computer 1. Shift
            // changes the key that arrives from 2 to @, so the window must know it under that
            // name.
            EXPECT_EQ(SeatShown(w.gameOptions, 2), QStringLiteral("Computer 1"));
            PressKey(&w.gameOptions, Qt::Key_3);
            // With two players the third seat is not in play, so its key must leave the setting
            // alone.
            EXPECT_EQ(w.settings.SeatOf(3), Seat::Person());
            // At least one call is required; how many steps are kept together is left open.
            EXPECT_GE(settingsKept, 1);
            PressKey(&w.gameOptions, Qt::Key_Return);
        })
        .Then([&] {
            ASSERT_EQ(w.newGames.size(), 1u);
            // The seats come in colour order, White first, with no entries for colours that do not
            // play.
            EXPECT_EQ(w.newGames[0], (std::vector<Seat>{Seat::Computer(5), Seat::Computer(1)}));
            ClickAt(&w.board, QPoint(600, 440));
        })
        .Then([&] {
            // Back from the game, the seats are still the ones chosen.
            EXPECT_EQ(SeatShown(w.gameOptions, 1), QStringLiteral("Computer 5"));
            EXPECT_EQ(SeatShown(w.gameOptions, 2), QStringLiteral("Computer 1"));
            w.system.RequestQuit();
        });
    script.Run([&] { w.gameOptions.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

// A saved three-player game after `moves` moves, Black played by the computer at level 3.
RecordReading SavedGame(int moves) {
    Game game;
    game.Start(3);
    // Taken before the first move, because the record replays its moves from here.
    const Position start = game.GetPosition();
    for (int k = 0; k < moves; ++k) {
        EXPECT_TRUE(game.Play(game.LegalMoves().front()).played);
    }
    // The game goes through the written text and back, so the windows receive what reading a real
    // record gives, both record and replayed game.
    return ReadRecord(WriteRecord(RecordOf(game, start, {Seat::Person(), Seat::Computer(3), Seat::Person()},
                                           "en", "2026-12-17T09:00:00Z")));
}

TEST(GameOptions, TheResumeBallSaysWhatItResumesAndResumesExactlyThat) {
    for (const bool french : {true, false}) {
        SCOPED_TRACE(french ? "French" : "English");
        // New windows for each language, so nothing resumed or shown in the first round counts in
        // the second.
        ShellWindows w;
        w.settings.french = french;
        w.savedGame = SavedGame(14);
        ASSERT_TRUE(w.savedGame->record);
        UiScript script(w.system);
        script
            .Then([&] {
                const auto* label = w.gameOptions.findChild<QLabel*>(QStringLiteral("ResumeLabel"));
                // Inside a step a failed ASSERT leaves that step alone, not the whole test, but it
                // does prevent the use of a null label.
                ASSERT_NE(label, nullptr);
                EXPECT_TRUE(label->isVisible());
                EXPECT_EQ(label->text(), french ? QStringLiteral("Reprendre : 3 joueurs, coup 14")
                                                : QStringLiteral("Resume: 3 players, move 14"));
                // The saved game's seats are the ones shown.
                EXPECT_EQ(SeatShown(w.gameOptions, 2),
                          french ? QStringLiteral("Ordinateur 3") : QStringLiteral("Computer 3"));
                PressKey(&w.gameOptions, Qt::Key_R);
            })
            .Then([&] {
                ASSERT_EQ(w.resumedGames.size(), 1u);
                // Equal moves and seats show that the saved game itself was handed on, not a new
                // one for the same number of players.
                EXPECT_EQ(w.resumedGames[0].moves, w.savedGame->record->moves);
                EXPECT_EQ(w.resumedGames[0].seats, w.savedGame->record->seats);
                // The layout is for three although no arrow was pressed: the number comes from the
                // saved game.
                EXPECT_EQ(w.layoutsShown, std::vector<int>{3});
                w.system.RequestQuit();
            });
        script.Run([&] { w.gameOptions.ShowModal(); });
        EXPECT_FALSE(script.TimedOut());
    }
}

// Showing a saved game's seats does not change the seats the player chose: they stay kept as they were,
// on disk too, until the player changes one or starts a game.
TEST(GameOptions, ASavedGamesSeatsAreShownWithoutChangingTheChoiceKept) {
    ShellWindows w;
    w.savedGame = SavedGame(5);
    ASSERT_TRUE(w.savedGame->record);
    // The player's own choice for Black must differ from the saved game's Computer 3, or the
    // checks could not tell which of the two is kept.
    w.settings.SeatOf(2) = Seat::Person();
    int kept = 0;
    w.system.SetSettingsKeeper([&](const Settings&) { ++kept; });
    UiScript script(w.system);
    script
        .Then([&] {
            EXPECT_EQ(SeatShown(w.gameOptions, 2), QStringLiteral("Computer 3"));
            EXPECT_EQ(w.settings.SeatOf(2), Seat::Person());
            // Up to three players and back: the seats shown stay the saved game's, the kept ones the player's.
            PressKey(&w.gameOptions, Qt::Key_Up);
            PressKey(&w.gameOptions, Qt::Key_Down);
            EXPECT_EQ(w.settings.SeatOf(2), Seat::Person());
            // Looking at the seats and changing the number of players must not ask for the
            // settings to be kept.
            EXPECT_EQ(kept, 0);
            // A seat the player steps: what is shown becomes the choice.
            PressKey(&w.gameOptions, Qt::Key_1);
            EXPECT_EQ(w.settings.SeatOf(1), Seat::Computer(1));
            // Black was not stepped, yet its shown seat becomes the choice together with White's.
            // One step takes over the seats on show, and they are kept in a single call.
            EXPECT_EQ(w.settings.SeatOf(2), Seat::Computer(3));
            EXPECT_EQ(kept, 1);
            w.system.RequestQuit();
        });
    script.Run([&] { w.gameOptions.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

TEST(GameOptions, ASavedGameGoneBeforeResumeIsSaidAndNothingStarts) {
    ShellWindows w;
    w.savedGame = SavedGame(4);
    UiScript script(w.system);
    script.Then([&] {
        // The saved game goes away while the window is open and already offers it, so the press on
        // the ball is the moment its absence is noticed.
        w.savedStillThere = false;
        PressAt(&w.gameOptions, {GameOptionsWindow::kResumeZone.cx, GameOptionsWindow::kResumeZone.cy});
        EXPECT_TRUE(w.resumedGames.empty());
        EXPECT_TRUE(w.newGames.empty());
        EXPECT_EQ(w.system.Top(), &w.gameOptions);
        const auto* notice = w.gameOptions.findChild<QLabel*>(QStringLiteral("OptionsNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_EQ(notice->text(),
                  QStringLiteral("The saved game can no longer be read: nothing is started."));
        // The window also lets go of its own copy, so it no longer holds a game that cannot be
        // resumed.
        EXPECT_FALSE(w.gameOptions.SavedGame().has_value());
        w.system.RequestQuit();
    });
    script.Run([&] { w.gameOptions.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

// A seat past Computer 5 is a friend afar: its field takes the address, GO asks for a game across machines
// only with an address that reads, and what went wrong is said in the window.
TEST(GameOptions, ARemoteSeatTakesItsFriendsAddressAndGoesAcrossMachines) {
    ShellWindows w;
    UiScript script(w.system);
    // Finds the field anew by its colour number at each call, and gives null when there is none.
    auto field = [&](int colour) {
        return w.gameOptions.findChild<EntryField*>(QStringLiteral("AddressField%1").arg(colour));
    };
    script.Then([&] {
        ASSERT_NE(field(2), nullptr);
        // The field exists from the opening on and is merely hidden, so showing it is a matter of
        // the seat's kind.
        EXPECT_FALSE(field(2)->isVisible());
        // Six steps lead from Player through Computer 1 to 5 to Remote.
        for (int step = 0; step < 6; ++step) {
            PressKey(&w.gameOptions, Qt::Key_2);
        }
        EXPECT_EQ(SeatShown(w.gameOptions, 2), QStringLiteral("Remote"));
        EXPECT_TRUE(field(2)->isVisible());
        // No address yet: nothing starts, and the window says why.
        PressKey(&w.gameOptions, Qt::Key_Return);
        // Return is refused for lack of an address. Neither kind of game may begin, and the notice
        // must show an example of what to type.
        EXPECT_TRUE(w.gamesAcrossMachines.empty());
        EXPECT_TRUE(w.newGames.empty());
        const auto* notice = w.gameOptions.findChild<QLabel*>(QStringLiteral("OptionsNotice"));
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(notice->text().contains(QStringLiteral("alice@example.org")));
        // The blanks around the address are deliberate: the seat asked for below has none, so they
        // must be stripped.
        field(2)->SetText(QStringLiteral(" bob@example.org "));
        // The answer the attempt will get, in French and in English. It is set before Return
        // because the window shows it at once.
        w.acrossMachinesAnswer = {QStringLiteral("La partie n'a pas pu être créée"),
                                  QStringLiteral("The game could not be made")};
        PressKey(&w.gameOptions, Qt::Key_Return);
        // The request was made once even though it failed, and the failure must not fall back to a
        // game on this machine.
        ASSERT_EQ(w.gamesAcrossMachines.size(), 1u);
        EXPECT_EQ(w.gamesAcrossMachines[0],
                  (std::vector<Seat>{Seat::Person(), Seat::Remote("bob@example.org")}));
        EXPECT_TRUE(w.newGames.empty());
        // The same label as before now carries the new reason in place of the one about the
        // missing address.
        EXPECT_EQ(notice->text(), QStringLiteral("The game could not be made"));
        // Kept with the seats, and gone with the seat.
        EXPECT_EQ(w.settings.SeatOf(2), Seat::Remote("bob@example.org"));
        // The seventh step closes the ring and returns Black to Player, which hides the address
        // field.
        PressKey(&w.gameOptions, Qt::Key_2);
        EXPECT_FALSE(field(2)->isVisible());
        EXPECT_EQ(SeatShown(w.gameOptions, 2), QStringLiteral("Player"));
        w.system.RequestQuit();
    });
    script.Run([&] { w.gameOptions.ShowModal(); });
}

}  // namespace
}  // namespace orbellis
