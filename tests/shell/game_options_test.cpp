// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "arrow_pair.h"
#include "picture.h"
#include "shell_windows.h"
#include "ui_script.h"

namespace orbellis {
namespace {

using testing::ClickAt;
using testing::PressAt;
using testing::ShellWindows;
using testing::UiScript;

const QPoint kUpperArrow(152, 150);
const QPoint kLowerArrow(152, 170);
// The miniature of two, three and four players.
const char* const kMiniatures[] = {"c2p0", "c3p0", "c4p0"};

QString LabelText(const TFMenuJouer& window) {
    const auto* label = window.findChild<QLabel*>(QStringLiteral("LabelEquipe"));
    return label != nullptr && label->isVisible() ? label->text() : QString();
}

// The name of the one miniature on show, or what went wrong.
std::string MiniatureShown(const TFMenuJouer& window) {
    std::string shown;
    for (const char* name : kMiniatures) {
        const auto* miniature = window.findChild<Picture*>(QString::fromLatin1(name));
        if (miniature != nullptr && miniature->isVisible()) {
            shown += shown.empty() ? name : std::string(" and ") + name;
        }
    }
    return shown.empty() ? "no miniature" : shown;
}

struct Language {
    bool french;
    const char* twoPlayers;
    const char* word;
};

class GameOptions : public ::testing::TestWithParam<Language> {};

TEST_P(GameOptions, TheArrowsKeepTwoToFourPlayersAndTheirOwnPositionAcrossOpenings) {
    const Language& language = GetParam();
    enum class Action { Up, Down, BackToMenuAndReopen };
    struct Step {
        Action action;
        int players;
        int arrowEvents;  // counted from the first opening
    };
    const Step steps[] = {
        {Action::Down, 2, 0},  // the arrows are at their lowest position: no event at all
        {Action::Up, 3, 1},   {Action::Up, 4, 2},
        {Action::Up, 4, 3},  // the event comes, the count stays
        {Action::Up, 4, 4},   {Action::BackToMenuAndReopen, 2, 4},
        {Action::Down, 2, 5},  // the arrows remembered their position, so the event comes
        {Action::Up, 3, 6},   {Action::BackToMenuAndReopen, 2, 6},
        {Action::Up, 3, 7},
    };
    ShellWindows w;
    FrenchMode = language.french;
    auto* arrows = w.FMenuJouer.findChild<ArrowPair*>(QStringLiteral("UpDown"));
    ASSERT_NE(arrows, nullptr);
    QSignalSpy arrowEvents(arrows, &ArrowPair::clicked);

    UiScript script(w.system);
    script.Then([&] {
        EXPECT_EQ(PlayerCount, 2);
        EXPECT_EQ(LabelText(w.FMenuJouer), QString::fromUtf8(language.twoPlayers));
        EXPECT_EQ(MiniatureShown(w.FMenuJouer), "c2p0");
    });
    for (const Step& step : steps) {
        script.Then([&] {
            switch (step.action) {
                case Action::Up:
                    PressAt(&w.FMenuJouer, kUpperArrow);
                    break;
                case Action::Down:
                    PressAt(&w.FMenuJouer, kLowerArrow);
                    break;
                case Action::BackToMenuAndReopen:
                    ClickAt(&w.FMenuJouer, QPoint(600, 440));
                    break;
            }
        });
        if (step.action == Action::BackToMenuAndReopen) {
            script.Then([&] {
                EXPECT_FALSE(w.FMenuJouer.isVisible());
                w.FMenuJouer.ShowModal();
            });
        }
        script.Then([&] {
            const std::string where = "after step " + std::to_string(&step - steps);
            EXPECT_EQ(PlayerCount, step.players) << where;
            EXPECT_EQ(arrowEvents.count(), step.arrowEvents) << where;
            EXPECT_EQ(LabelText(w.FMenuJouer),
                      QStringLiteral("   %1 %2").arg(step.players).arg(language.word))
                << where;
            EXPECT_EQ(MiniatureShown(w.FMenuJouer), kMiniatures[step.players - 2]) << where;
        });
    }
    script.Then([&] { w.system.RequestQuit(); });
    script.Run([&] { w.FMenuJouer.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GameOptions,
                         ::testing::Values(Language{true, "   2 joueurs", "joueurs"},
                                           Language{false, "   2 players", "players"}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.french ? "French" : "English");
                         });

TEST(GameOptions, AGameShowsTheChosenLayoutAndLeavesTheWindowBackAtTwoPlayers) {
    ShellWindows w;
    UiScript script(w.system);
    script.Then([&] { PressAt(&w.FMenuJouer, kUpperArrow); })
        .Then([&] { PressAt(&w.FMenuJouer, QPoint(320, 390), Qt::RightButton); })
        .Then([&] {
            // The game runs with the count chosen before it.
            EXPECT_EQ(w.system.Top(), &w.FPlateau);
            EXPECT_EQ(w.layoutsShown, std::vector<int>{3});
            EXPECT_EQ(PlayerCount, 3);
            ClickAt(&w.FPlateau, QPoint(600, 440));
        })
        .Then([&] {
            EXPECT_EQ(w.system.Top(), &w.FMenuJouer);
            EXPECT_EQ(PlayerCount, 2);
            EXPECT_EQ(LabelText(w.FMenuJouer), QStringLiteral("   2 players"));
            EXPECT_EQ(MiniatureShown(w.FMenuJouer), "c2p0");
            w.system.RequestQuit();
        });
    script.Run([&] { w.FMenuJouer.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(script.Finished());
}

}  // namespace
}  // namespace orbellis
