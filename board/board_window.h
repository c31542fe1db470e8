// SPDX-License-Identifier: GPL-3.0-or-later
// The board window BoardWindow: where a game is played. It shows a game session (its game of the rules, its
// seats), with the circles of its planets and points, the message panel and the painted buttons of its
// background; the session decides what is saved, and the seat players move for the colours presses do not
// play.
#pragma once

#include <QLabel>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "board/board_pixels.h"
#include "board/computer_seats.h"
#include "board/computer_thinking.h"
#include "board/planet_stage.h"
#include "board/turn_controller.h"
#include "platform/action_queue.h"
#include "platform/circle_shape.h"
#include "platform/form.h"
#include "platform/hot_zone.h"
#include "platform/message_panel.h"
#include "platform/picture.h"
#include "platform/task.h"
#include "platform/zoned_background.h"
#include "rules/game.h"
#include "session/game_archive.h"
#include "session/game_record.h"
#include "session/game_session.h"

namespace orbellis {

class BoardWindow : public Form {
    Q_OBJECT
public:
    // The page is made once, hidden, when the pages beyond the picture box are made (its FormCreate).
    explicit BoardWindow(WindowSystem& system);
    ~BoardWindow() override;

    // Offset of the board panel in the window; the circles' positions are inside it.
    static constexpr QPoint kPanelOrigin{0, 30};
    static constexpr HotZone kCancelZone{490, 380, 13};
    static constexpr HotZone kDestinationsZone{490, 180, 13};
    static constexpr HotZone kCentresZone{490, 140, 13};
    static constexpr HotZone kQuitZone{600, 440, 30};
    // Shown once a game has ended, where the start layout stood: a new game with the same seats, and the
    // replay of the game just played.
    static constexpr HotZone kPlayAgainZone{490, 246, 13};
    static constexpr HotZone kWatchAgainZone{490, 290, 13};

    // The game options menu shows the player layout of the chosen count before opening the board.
    void ShowLayout(int playerCount);

    // What the next opening shows: a new game with these seats (one for each colour that plays, White
    // first), or a saved game, going on as it was left. Without either, the next opening starts a new game
    // with the player count and the seats of the settings.
    void OpenNewGame(std::vector<Seat> seats);
    void OpenSavedGame(const GameRecord& record, const Game& game);
    // In the open window: leaves the game shown (saved as any game left) for the one just asked for.
    void SwitchGame();
    // Told each time the window closes, once its game has been left.
    void SetOnClose(std::function<void()> closed) { onClose_ = std::move(closed); }
    // A line the panel adds once the next game asked for has begun (which colours are this player's).
    void SayWhenBegun(const Bilingual& line) { sayWhenBegun_ = line; }
    // Adds a line to what the panel says (a friend who left, a refused message), while a game shows.
    void Tell(const Bilingual& line);
    // Where games are saved as they go; none: nowhere.
    void SetArchive(GameArchive* archive) { archive_ = archive; }
    // Shows the replay of a recorded game over the board (Watch again); the board comes back as it was.
    void SetWatchAgain(std::function<void(const GameRecord&)> watch) { watchAgain_ = std::move(watch); }
    // A move is on its way across the board, or something flashes: presses, keys and whatever comes from the
    // players meanwhile wait their turn.
    bool Animating() const;

    // The game shown: its rules, its seats, its saving.
    GameSession& Session() { return session_; }
    const GameSession& Session() const { return session_; }
    Game& GetGame() { return session_.GetGame(); }
    GameRecord Record() const { return session_.Record(); }

    // Who plays the colours that presses do not play; by default the computer players of ComputerSeats.
    void SetSeatPlayers(std::unique_ptr<SeatPlayers> players);
    // How the computer players (and the hint) choose their moves (see ComputerThinking); none: they never
    // move.
    void SetMoveChooser(ComputerThinking::MoveChooser chooser);
    // The least time between a computer's turn and its move, so that people can follow (half a second).
    void SetComputerPace(int ms) { computerPaceMs_ = ms; }
    // The colour to move is played by something other than presses on this screen.
    bool ComputerToMove() const;
    bool ComputerThinks() const;
    // In a game that no press plays, Cancel leaves the computers waiting until a press on the board, Enter
    // or Space lets them go on.
    bool ComputersWaiting() const { return computersWaiting_; }
    // The move that level 3 would play for the person to move, shown without playing it: the planet and its
    // destination flash twice.
    void ShowHint();
    // The game has ended and the board offers to play again or watch the game again.
    bool OffersWhatNext() const { return offersWhatNext_; }
    void PlayAgain();
    void WatchAgain();

    // Puts the game of the open board in a position, as if it had just started there: nothing selected,
    // nothing to undo, the turn prompt of the player to move. The reason when the position is refused.
    std::string SetPosition(const Position& position);
    // The quit zone has been pressed; the window closes once the press has been handled.
    bool Leaving() const { return leaving_; }

    std::vector<KeyHelpLine> KeyHelp() const override;
    // The seats of the game shown have changed (a friend's colour handed to a computer): its turn is asked
    // again.
    void SeatsChanged();

protected:
    // Opened: the game asked for begins.
    void FormActivate() override;
    void FormUncovered() override;
    void FormDeactivate() override;

public:
    // The keyboard (board_keys.cpp). A second Escape within this time leaves the game.
    static constexpr int kEscapeAgainMs = 2000;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Tests reach the circles, captions, pictures and parts of the board through it
    // (tests/support/board_test_access.h).
    friend struct TestAccess;

    static std::vector<KeyHelpLine> BoardKeys();
    // A new game: the ring hidden, no Escape under way.
    void ForgetKeys();
    void MoveRing(int rows, int cols);
    void PutRingOn(Point point);
    // The press the mouse makes on the ring's point, through the same signal.
    void PressAtRing(Qt::KeyboardModifiers modifiers);
    void EscapePressed();

    // The ring the arrow keys move over the points, hidden until the first arrow key of a game; Enter or
    // Space presses where it stands.
    CircleShape* ring_ = nullptr;
    std::optional<Point> ringPoint_;
    std::optional<std::int64_t> escapeAt_;

private:
    // What the next activation does.
    enum class Opening { SettingsGame, NewGame, SavedGame, Again };

    void ShowPlanetCursor(CircleShape* planet);
    // What a press on a circle is on the board: the planet standing there, or the point; nothing for a
    // planet that is not in the game.
    std::optional<BoardPress> PressOn(const CircleShape* circle, Qt::KeyboardModifiers modifiers) const;
    // Presses are handled one at a time, each against the state the one before it left, and none while
    // the one before still waits on the clock (its task); so is everything else that touches the board.
    void HandlePress(std::function<Task()> press);
    void SetCaptions();
    // The background and captions in the language of the moment.
    void ShowFurniture();
    // Puts the board as a new game finds it: every planet off, every point circle in place.
    void ClearBoard();
    // Starts the session of the opening asked for and shows it.
    Task Begin(Opening opening);
    Task PlayAgainNow();
    // A move was played or taken back: the session saves the game; the board says once when it cannot.
    void GameChanged();
    // A turn has come: a computer's starts its thinking; a won game or one nobody can move in stops them all.
    void NextTurn();
    void SeatMoveFound(int request, const std::optional<std::string>& move);
    void HintFound(int search, const std::optional<std::string>& move);
    Task FlashHint(std::string move);
    void Cancel();
    // Lets the computers of a game that no press plays go on after a Cancel.
    void LetComputersGoOn();
    // The balls that follow a game's end, shown in place of the start layout while the game stands ended.
    void ShowWhatNext();
    void OfferWhatNext(bool offer);

    GameSession session_;
    Opening opening_ = Opening::SettingsGame;
    std::vector<Seat> seatsAsked_;
    std::optional<std::pair<GameRecord, Game>> savedAsked_;
    GameArchive* archive_ = nullptr;
    std::function<void(const GameRecord&)> watchAgain_;

    // case1 .. case64.
    PointCircleTable pointCircles_{};
    PlanetStage::CircleTable planetCircles_{};
    ZonedBackground* background_ = nullptr;
    // c2, c3 or c4.
    std::array<Picture*, 5> layouts_{};
    QLabel* centresCaption_ = nullptr;
    QLabel* destinationsCaption_ = nullptr;
    QLabel* cancelCaption_ = nullptr;
    std::array<Picture*, 2> whatNextBalls_{};
    QLabel* playAgainCaption_ = nullptr;
    QLabel* watchAgainCaption_ = nullptr;
    QWidget* boardPanel_ = nullptr;
    Picture* boardPicture_ = nullptr;
    MessagePanel* messages_ = nullptr;
    // Made once the circles exist. The stage: the planets as the circles show them, the game's position
    // or a move on its way there.
    std::unique_ptr<PlanetStage> stage_;
    std::unique_ptr<TurnController> controller_;

    std::unique_ptr<SeatPlayers> seatPlayers_;
    // The default seat players, while no others are set: the chooser goes to them too.
    ComputerSeats* computerSeats_ = nullptr;
    std::unique_ptr<ComputerThinking> hintThinking_;
    int computerPaceMs_ = 500;
    std::function<void()> onClose_;
    std::optional<Bilingual> sayWhenBegun_;
    // The moves of the history the seat players have been told of.
    std::size_t movesSeen_ = 0;
    bool computersWaiting_ = false;
    bool offersWhatNext_ = false;
    int playersShownInLayout_ = 0;
    bool saveFailureSaid_ = false;

    ActionQueue presses_;
    // What a zone of the background set off, taken up by the press that hit it.
    Task zoneTask_;
    bool leaving_ = false;
};

}  // namespace orbellis
