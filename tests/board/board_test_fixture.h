// SPDX-License-Identifier: GPL-3.0-or-later
// The board window under test: opened as a modal window on a virtual clock, pressed at window
// coordinates, with positions drawn as the rules' tests draw them (board_fixture.h).
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_window.h"
#include "tests/rules/board_fixture.h"
#include "tests/support/board_test_access.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {

using Rows = fixture::Rows;

// A French/English pair, as the board shows it.
struct Texts {
    QString fr;
    QString en;
    QString In(bool french) const { return french ? fr : en; }
};

inline std::string ToText(const QString& text) {
    return text.toStdString();
}

class BoardWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.playerCount = 2;
        settings.animationDelayMs = 20;
        system.SetWarningHandler([this](const std::string& text) { warnings.push_back(text); });
        board = std::make_unique<BoardWindow>(system);
    }

    void TearDown() override { board.reset(); }

    // Opens the board (a new game), runs `body` inside it, then leaves through the quit zone.
    void Play(const std::function<void()>& body) {
        UiScript script(system);
        script.Then(body).Then([this] {
            if (board->IsModalOpen()) {
                PressZone(BoardWindow::kQuitZone);
            }
        });
        script.Run([this] { board->ShowModal(); });
        ASSERT_FALSE(script.TimedOut());
    }

    Game& game() { return board->GetGame(); }
    TurnController& controller() { return TestAccess::Controller(*board); }
    QString Message() { return TestAccess::Messages(*board).Text(); }

    // The game in the drawn position, with the player to move as it was (or `toMove`): as if it had just
    // started there, with nothing selected and nothing to undo.
    void Arrange(const Rows& rows, int toMove = 0) {
        const Position position =
            fixture::Drawn(rows, game().Players(), toMove != 0 ? toMove : game().CurrentPlayer());
        ASSERT_EQ(board->SetPosition(position), "");
    }

    // The same position with `player` to move, as if the game had just started there.
    void GiveTurnTo(int player) {
        Position position = game().GetPosition();
        position.toMove = player;
        ASSERT_EQ(board->SetPosition(position), "");
    }

    // The centre of a control in window coordinates.
    QPoint CentreOf(QWidget* control) { return control->mapTo(board.get(), control->rect().center()); }

    void PressPlanet(int colour, int index, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PressAt(board.get(), CentreOf(TestAccess::PlanetCircle(*board, colour, index)), button, modifiers);
    }
    // A press on a point: the planet standing there catches it, else the point circle.
    void PressPoint(Point p, Qt::MouseButton button = Qt::LeftButton) {
        const int k = (p.col - 1) * kBoardSize + p.row;
        PressAt(board.get(), CentreOf(TestAccess::PointCircle(*board, k)), button);
    }
    void PressZone(const HotZone& zone) { PressAt(board.get(), QPoint(zone.cx, zone.cy)); }

    // A whole move as a player makes it: the planet, then its destination.
    void Move(int colour, int index, Point destination) {
        PressPlanet(colour, index);
        PressPoint(destination);
    }

    Point PointOf(int colour, int index) { return game().GetBoard().PlanetPoint(colour, index); }

    // The planet circles stand where the game has the planets, exactly on points.
    void ExpectCirclesOnRecords() {
        for (int colour = 1; colour <= kColourCount; ++colour) {
            for (int index = 1; index <= kMaxPlanets; ++index) {
                const Board& rules = game().GetBoard();
                CircleShape* circle = TestAccess::PlanetCircle(*board, colour, index);
                EXPECT_EQ(circle->isVisible(), rules.IsOnBoard(colour, index)) << colour << "/" << index;
                if (rules.IsOnBoard(colour, index)) {
                    const Point p = rules.PlanetPoint(colour, index);
                    EXPECT_EQ(circle->pos(), QPoint(PointToPixel(p.col), PointToPixel(p.row)))
                        << colour << "/" << index;
                }
            }
        }
    }

    // Every planet where it stood in `before`, on the board or off it.
    void ExpectPlacesAsBefore(const PlanetPoints& before) {
        for (int colour = 1; colour <= kColourCount; ++colour) {
            for (int index = 1; index <= kMaxPlanets; ++index) {
                EXPECT_EQ(game().GetBoard().PlanetPoint(colour, index), before[colour][index])
                    << colour << "/" << index;
            }
        }
    }

    void ExpectMessage(const Texts& texts) {
        const QString shown = texts.In(settings.french);
        EXPECT_EQ(ToText(Message()), ToText(shown));
        const Qt::Alignment alignment =
            shown.size() <= TurnController::kCentreLimit ? Qt::AlignHCenter : Qt::AlignLeft;
        EXPECT_EQ(TestAccess::Messages(*board).TextAlignment(), alignment) << ToText(shown);
    }

    VirtualClock clock;
    Settings settings;
    WindowSystem system{clock, settings};
    std::vector<std::string> warnings;
    std::unique_ptr<BoardWindow> board;
};

// The same tests in French and in English.
class BothLanguages : public BoardWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        settings.french = GetParam();
    }
};

inline std::string LanguageName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "French" : "English";
}

// The messages of the board.
inline Texts TurnPrompt(const QString& fr, const QString& en) {
    return {QStringLiteral("Joueur ") + fr + QStringLiteral(" à vous."),
            en + QStringLiteral(" player: your turn.")};
}
inline const Texts kWhiteTurn = TurnPrompt(QStringLiteral("blanc"), QStringLiteral("White"));
inline const Texts kBlackTurn = TurnPrompt(QStringLiteral("noir"), QStringLiteral("Black"));
inline const Texts kSelected{
    QStringLiteral(
        "Choisissez maintenant votre destination.\r\n\r\nPour déselectionner : recliquer sur la planète."),
    QStringLiteral("Select now your destination.\r\n\r\nTo deselect your planet: clic again on it.")};
inline const Texts kCannotMove{QStringLiteral("Cette planète ne peut pas se déplacer."),
                               QStringLiteral("This planet cannot be moved.")};
inline const Texts kRefused{QStringLiteral("Destination impossible."),
                            QStringLiteral("This is not a possible destination.")};
inline const Texts kChooseLanding{QStringLiteral("Choisissez le point de destination de la planète éjectée."),
                                  QStringLiteral("Select the destination point of the ejected planet.")};
inline const Texts kChooseOffered{QStringLiteral("Choisissez une destination proposée."),
                                  QStringLiteral("Select a highlighted point.")};
inline const Texts kCentresShown{QStringLiteral("Ce sont les centres possibles."),
                                 QStringLiteral("These are the possible centres.")};
inline const Texts kDestinationsShown{QStringLiteral("Ce sont les destinations possibles."),
                                      QStringLiteral("These are the possible destinations.")};
inline const Texts kWhiteWon{
    QStringLiteral("Bravo joueur blanc vous avez gagné !!!\r\n\r\ncliquez sur Quitter"),
    QStringLiteral("Well done, White player: you WON !!!\r\n\r\nclic on QUIT")};
inline Texts PlayAgain(const QString& fr, const QString& en) {
    return {QStringLiteral("Joueur ") + fr + QStringLiteral(" vous pouvez rejouer votre coup."),
            en + QStringLiteral(" player: you can play again.")};
}

}  // namespace orbellis::testing
