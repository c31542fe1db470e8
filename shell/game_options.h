// SPDX-License-Identifier: GPL-3.0-or-later
// gameOptions: the number of players, chosen with two arrows beside a miniature of the start
// layout, who plays each colour (a person or the computer at a level), then GO to the board window, or back
// to the main menu; and, when a game was left unfinished, a ball that says which game it goes on with.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/arrow_pair.h"
#include "platform/bilingual.h"
#include "platform/form.h"
#include "platform/zoned_background.h"
#include "session/game_record.h"
#include "session/seat.h"

class QLabel;

namespace orbellis {

class EntryField;
class Picture;

class GameOptionsWindow : public Form {
public:
    // How the window reaches the games it starts.
    struct Games {
        // Shows the board window's start-layout picture for a number of players.
        std::function<void(int playerCount)> showLayout;
        // What the board's next opening shows: a new game with these seats, or a saved game.
        std::function<void(std::vector<Seat> seats)> openNew;
        std::function<void(const GameRecord& record, const Game& game)> openSaved;
        // The game left unfinished, read from its file; none when there is none to go on with.
        std::function<std::optional<RecordReading>()> findSaved;
        // Whether the file still holds the game last found.
        std::function<bool()> savedUnchanged;
        // A game with friends on other machines: logs in, invites them and plays it on the board. Why it did
        // not start, when it did not (empty when the player went back).
        std::function<Bilingual(std::vector<Seat> seats)> playAcrossMachines;
        // Logs in (asking for the account), so that friends' invitations reach this player; what to say.
        std::function<Bilingual()> logIn;
    };

    GameOptionsWindow(WindowSystem& system, Form& board, Games games = {});

    static constexpr HotZone kResumeZone{475, 280, 24};
    // The seat of colour 1..4: its ball; a press on it or on its label changes it to the next choice, a right
    // press to the one before.
    static HotZone SeatZone(int colour) { return {152, 213 + 33 * (colour - 1), 14}; }
    // What the seat's label says: "Joueur" / "Player", "Ordinateur 1" .. "Computer 5", "À distance" /
    // "Remote".
    static QString SeatCaption(const Seat& seat, bool french);
    // Where a remote seat's friend's address is written, right of its caption.
    static QRect AddressPlace(int colour) { return {264, 213 + 33 * (colour - 1) - 11, 150, 22}; }
    // The game the resume ball goes on with, as it was found when the window opened.
    const std::optional<RecordReading>& SavedGame() const { return saved_; }

    std::vector<KeyHelpLine> KeyHelp() const override;

protected:
    void FormActivate() override;
    // Up and Down: the arrows; 1 to 4: the seats (Shift: backwards); R: resume; L: log in to play with
    // friends afar; Enter: GO; Escape: back to the menu.
    void keyPressEvent(QKeyEvent* event) override;

private:
    class SeatRow;

    void UpDownClick(ArrowPair::Arrow arrow);
    void WritePlayerCount();
    void ShowMiniature();
    // The seats of the colours that play, with who plays each.
    void ShowSeats();
    void StepSeat(int colour, bool forwards);
    // The resume ball and what it says, while a saved game is offered.
    void ShowResume();
    // Shows the address fields of the remote seats that play; `focus` puts the keyboard in the colour's.
    void ShowAddressFields(int focus = 0);
    void Tell(const QString& french, const QString& english);
    void Go();
    void Resume();
    std::vector<Seat> SeatsOf(int players) const;
    Seat& ShownSeat(int colour) { return shownSeats_[static_cast<std::size_t>(colour - 1)]; }
    // The seats shown become the player's choice, kept for the next run: when the player changes one,
    // and when a game starts with them.
    void KeepShownSeats();

    Form& board_;
    Games games_;
    ZonedBackground* background_;
    Picture* c4p0_;
    Picture* c2p0_;
    Picture* c3p0_;
    QLabel* labelEquipe_;
    ArrowPair* upDown_;
    std::array<Picture*, 5> seatBalls_{};
    std::array<QLabel*, 5> seatLabels_{};
    std::array<SeatRow*, 5> seatRows_{};
    std::array<EntryField*, 5> addressFields_{};
    Picture* resumeBall_;
    QLabel* resumeLabel_;
    QLabel* notice_;
    std::optional<RecordReading> saved_;
    // Who plays each colour as the page shows it: the player's choice, or the saved game's while its resume
    // ball is offered. Only what the player does here changes the choice kept.
    std::array<Seat, kColourCount> shownSeats_{};
};

}  // namespace orbellis
