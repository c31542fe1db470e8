// SPDX-License-Identifier: GPL-3.0-or-later
// The game's dialogue with the players on the board window: selecting a planet, choosing its
// destination and the landing point of a planet it hits, playing the move, passing the turn,
// announcing the winner; with the one-move undo and the flashes of the move aids. It speaks in board
// terms: a press reaches it as a point or a planet, and a move chosen elsewhere enters as a path.
#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/planet_stage.h"
#include "platform/bilingual.h"
#include "platform/circle_shape.h"
#include "platform/message_panel.h"
#include "platform/task.h"
#include "platform/window_system.h"
#include "rules/board_model.h"
#include "rules/game.h"

namespace orbellis {

// A press on the board: on a planet standing on its point, or on an empty point's circle.
struct BoardPress {
    Point point;
    PlanetRef planet;  // empty for a press on a point
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class TurnController {
public:
    // 0: nothing selected; 1: a planet of the current player is selected; 2: the landing point of the
    // planet that the chosen move hits is to be picked.
    enum : int { kNothingSelected = 0, kPlanetSelected = 1, kEjectionChoice = 2 };

    // Messages shown short enough are centred in the panel.
    static constexpr int kCentreLimit = 20;

    // `stage` shows the game: its board is the window's view of the game's board.
    TurnController(Game& game, PlanetStage& stage, WindowSystem& system, MessagePanel& panel,
                   const PointCircleTable& pointCircles);

    // A new game has been set up: nothing selected, nothing to undo, White's turn prompt.
    void NewGame();
    // The board is left: nothing stays selected.
    void EndGame();

    // What waits on the clock (a move's animation, a flash) is a task: the window's thread goes on meanwhile,
    // and whoever holds the task lets nothing else touch the board until it is done.

    // A press of any button on a point or a planet; only Shift and Ctrl are read, and only by a press
    // that selects a planet.
    Task Press(BoardPress press);
    // Whether a path is a candidate of the player to move, which PlayPath plays.
    bool CanPlay(std::string_view path) const;
    // Plays a candidate path of the player to move as if it had been chosen by presses: whatever was
    // selected is let go, the move is animated and the turn passes. Nothing is done for any other path.
    Task PlayPath(std::string path);

    // The cancel zone: the last move taken back at once.
    void UndoLastMove();
    // The see-the-centres and see-the-destinations zones.
    Task CentresZone();
    Task DestinationsZone();

    // Shift and Ctrl on a selection: three flashes, 500 ms on and 400 ms off.
    Task ShowCentres();
    Task ShowDestinations();
    // One painting pass over the selected planet's candidate paths.
    void HighlightCentres();
    void RestoreCentres();
    void HighlightDestinations();
    void RestoreDestinations();

    // One message in the language of the game; short ones centred.
    void ShowMessage(const Bilingual& message);
    void ShowTurnPrompt(int player);
    // Adds a line to what the panel says.
    void AddToMessage(const Bilingual& line);

    // Runs after every move played and every move taken back, once the board shows it.
    void SetGameChanged(std::function<void()> changed) { gameChanged_ = std::move(changed); }
    // Which colours presses on this screen play (all of them unless told otherwise), and what the panel says
    // of the others: on their turn, and when one has won.
    void SetPressesPlay(std::function<bool(int player)> pressesPlay) {
        pressesPlay_ = std::move(pressesPlay);
    }
    void SetSeatLines(std::function<Bilingual(int player)> turnLine,
                      std::function<Bilingual(int player)> victoryLine) {
        seatTurnLine_ = std::move(turnLine);
        seatVictoryLine_ = std::move(victoryLine);
    }
    bool PressesPlay(int player) const { return !pressesPlay_ || pressesPlay_(player); }
    // What the player to move is told when his turn comes: his prompt, or what his seat says.
    Bilingual TurnLine(int player) const;
    // The news of a win: a person's victory as the board has always said it, or what the winner's seat says.
    Bilingual VictoryLine(int winner) const;
    // Cancel in a game with players that presses do not play: moves are taken back until a person is to
    // move (one move when a person played last); a further press goes further back.
    void TakeBackToAPerson();
    // Cancel in a game that no press plays: exactly the last move is taken back, and the panel says that the
    // computers wait.
    void TakeBackOneMove();

    int SelectionState() const { return selectionState_; }
    int SelectedIndex() const { return selectedIndex_; }
    const std::vector<std::string>& CandidateList() const { return candidateList_; }
    // The move the cancel zone would take back; empty when there is none.
    const std::string& LastMove() const { return lastMove_; }

private:
    enum class Match { SingleCandidate, Refused, EjectionChoice };

    Task PressWithNothingSelected(BoardPress press);
    Task PressWithPlanetSelected(BoardPress press);
    Task PressOnEjectionChoice(BoardPress press);
    Match MatchDestination(Point destination);
    // The path's ejected planet lands on that point.
    bool LandsOn(const std::string& path, Point point) const;
    // The two landing points of an ejection choice flash four times.
    Task FlashEjectionChoices();
    Task PlayChosenPath();
    void Deselect();
    // The position of the game shown on the circles, after a move played or taken back.
    void ShowGamePosition();
    // Takes the last move back exactly, and more while a colour that presses do not play is to move when
    // asked: what Cancel does with and without a person seated.
    void TakeBackExactly(bool untilAPersonMoves);

    const MovePathList& SelectedMoves() const;
    // Runs for the last step of each candidate path of the selected planet, in list order.
    void ForEachLastStep(const std::function<void(const MoveStep&)>& visit) const;
    CircleShape* PointCircle(Point point) const;
    // Flashes the centres or the destinations three times.
    Task Flash(void (TurnController::*highlight)(), void (TurnController::*restore)(), int onMs, int offMs);
    Sleep Wait(int ms) { return Sleep(system_.GetClock(), ms, &panel_); }

    Game& game_;
    PlanetStage& stage_;
    WindowSystem& system_;
    MessagePanel& panel_;
    const PointCircleTable& pointCircles_;

    int selectionState_ = kNothingSelected;
    int selectedIndex_ = 0;
    std::vector<std::string> candidateList_;
    std::array<CircleShape*, 2> ejectionChoices_{};
    std::string lastMove_;
    std::function<void()> gameChanged_;
    std::function<bool(int)> pressesPlay_;
    std::function<Bilingual(int)> seatTurnLine_;
    std::function<Bilingual(int)> seatVictoryLine_;
};

}  // namespace orbellis
