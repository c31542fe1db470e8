// SPDX-License-Identifier: GPL-3.0-or-later
// The board window TFPlateau: where a game is played. It owns the game of the rules, the circles
// that show its planets and points, the message panel and the painted buttons of its background.
#pragma once

#include <QLabel>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "circle_shape.h"
#include "computer_thinking.h"
#include "form.h"
#include "game.h"
#include "game_record.h"
#include "hot_zone.h"
#include "message_panel.h"
#include "picture.h"
#include "planet_stage.h"
#include "turn_controller.h"
#include "zoned_background.h"

namespace orbellis {

class TFPlateau : public Form {
    Q_OBJECT
public:
    // The window is made once at program start, hidden (its FormCreate).
    explicit TFPlateau(WindowSystem& system);

    // Offset of the board panel in the window; the circles' positions are inside it.
    static constexpr QPoint kPanelOrigin{0, 30};
    static constexpr HotZone kCancelZone{490, 380, 13};
    static constexpr HotZone kDestinationsZone{490, 180, 13};
    static constexpr HotZone kCentresZone{490, 140, 13};
    static constexpr HotZone kQuitZone{600, 440, 30};

    // The game options menu shows the player layout of the chosen count before opening the board.
    void ShowLayout(int playerCount);

    // Where the game is kept as it goes: the game in play after every move, every move taken back and when
    // the board closes, and a finished game once. Each gives the reason when it could not keep the game.
    struct GameKeeper {
        std::function<std::string(const GameRecord&)> saveCurrent;
        std::function<std::string(const GameRecord&)> keepFinished;
    };
    void SetGameKeeper(GameKeeper keeper) { keeper_ = std::move(keeper); }
    // The next opening goes on with this game, as it was left, instead of starting a new one.
    void ResumeAtNextOpening(const GameRecord& record, const Game& game);
    // The game as a record: where it started, who plays each colour, its moves and how it stands.
    GameRecord Record() const;

    // How the computer players choose their moves (see ComputerThinking); none: they never move.
    void SetMoveChooser(ComputerThinking::MoveChooser chooser) { thinking_->SetChooser(std::move(chooser)); }
    // The least time between a computer's turn and its move, so that people can follow (half a second).
    void SetComputerPace(int ms) { computerPaceMs_ = ms; }
    // 0 for a colour a person plays, else the computer's level.
    int SeatLevel(int colour) const;
    bool ComputerToMove() const { return SeatLevel(game_.CurrentPlayer()) != 0; }
    bool ComputerThinks() const { return thinking_->Thinking(); }
    // The move that level 3 would play for the person to move, shown without playing it: the planet and its
    // destination flash twice.
    void ShowHint();
    // The level the hint plays at.
    static constexpr int kHintLevel = 3;

    Game& GetGame() { return game_; }
    // Puts the game of the open board in a position, as if it had just started there: nothing selected,
    // nothing to undo, the turn prompt of the player to move. The reason when the position is refused.
    std::string SetPosition(const Position& position);
    // The planets as the circles show them: the game's position, or a move on its way there.
    const Board& View() const { return view_; }
    PlanetStage& Stage() { return *stage_; }
    TurnController& Controller() { return *controller_; }
    MessagePanel& FenetreMessage() { return *fenetreMessage_; }
    CircleShape* PlanetCircle(int colour, int index) const { return planetCircles_[colour][index]; }
    // case1 .. case64.
    CircleShape* PointCircle(int k) const { return pointCircles_[k]; }
    Picture& FondF() { return background_->French(); }
    Picture& FondGB() { return background_->English(); }
    // c2, c3 or c4.
    Picture& Layout(int playerCount) { return *layouts_[playerCount]; }
    QLabel& VoirCentre() { return *voirCentre_; }
    QLabel& VoirDestination() { return *voirDestination_; }
    QLabel& Annuler() { return *annuler_; }
    QWidget& Panel1() { return *panel1_; }
    // The quit zone has been pressed; the window closes once the press has been handled.
    bool Leaving() const { return leaving_; }

protected:
    void FormActivate() override;
    void FormDeactivate() override;

public:
    // The keyboard (board_keys.cpp). A second Escape within this time leaves the game.
    static constexpr int kEscapeAgainMs = 2000;
    // The ring the arrow keys move over the points, hidden until the first arrow key of a game; Enter or
    // Space presses where it stands.
    CircleShape* Ring() const { return ring_; }
    std::optional<Point> RingPoint() const { return ringPoint_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A new game: the ring hidden, no Escape under way.
    void ForgetKeys();
    void MoveRing(int rows, int cols);
    void PutRingOn(Point point);
    // The press the mouse makes on the ring's point, through the same signal.
    void PressAtRing(Qt::KeyboardModifiers modifiers);
    void EscapePressed();

    CircleShape* ring_ = nullptr;
    std::optional<Point> ringPoint_;
    std::optional<std::int64_t> escapeAt_;

private:
    void pionmove(CircleShape* planet);
    // What a press on a circle is on the board: the planet standing there, or the point; nothing for a
    // planet that is not in the game.
    std::optional<BoardPress> PressOn(const CircleShape* circle, Qt::KeyboardModifiers modifiers) const;
    // Presses are handled one at a time, each against the state the one before it left.
    void HandlePress(std::function<void()> press);
    void SetCaptions();
    // A move was played or taken back: the game in play is saved, and kept for good once finished.
    void KeepGame();
    void StartNewGame();
    void GoOnWithResumedGame();
    // A turn has come: a computer's starts its thinking; a won game or one nobody can move in stops them all.
    void NextTurn();
    void ComputerFound(int search, const std::optional<std::string>& move);
    void FlashHint(const std::string& move);
    void Cancel();

    Game game_;
    Board view_;
    std::array<CircleShape*, kPointCircleCount + 1> pointCircles_{};
    PlanetStage::CircleTable planetCircles_{};
    ZonedBackground* background_ = nullptr;
    std::array<Picture*, 5> layouts_{};
    QLabel* voirCentre_ = nullptr;
    QLabel* voirDestination_ = nullptr;
    QLabel* annuler_ = nullptr;
    QWidget* panel1_ = nullptr;
    Picture* plateauBleu_ = nullptr;
    MessagePanel* fenetreMessage_ = nullptr;
    // Made once the circles exist.
    std::unique_ptr<PlanetStage> stage_;
    std::unique_ptr<TurnController> controller_;

    // What a record of this game holds besides the moves.
    Position startPosition_;
    std::vector<Seat> seats_;
    std::string started_;
    std::optional<std::pair<GameRecord, Game>> resume_;
    GameKeeper keeper_;
    std::unique_ptr<ComputerThinking> thinking_;
    int computerPaceMs_ = 500;
    // The search under way is for a hint, not for a computer's move.
    int hintSearch_ = 0;
    bool finishedKept_ = false;
    bool saveFailureSaid_ = false;

    std::deque<std::function<void()>> pendingPresses_;
    bool handlingPress_ = false;
    bool leaving_ = false;
};

}  // namespace orbellis
