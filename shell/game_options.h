// SPDX-License-Identifier: GPL-3.0-or-later
// FMenuJouer: the number of players, chosen with two arrows beside a miniature of the start
// layout, who plays each colour (a person or the computer at a level), then GO to the board window, or back
// to the main menu; and, when a game was left unfinished, a ball to go on with it.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "arrow_pair.h"
#include "form.h"
#include "zoned_background.h"

class QLabel;

namespace orbellis {

class Picture;

class TFMenuJouer : public Form {
public:
    // The game left unfinished, as the board keeps it.
    struct SavedGame {
        // Whether one can be resumed (looking for it sets aside a saved game that does not read).
        std::function<bool()> available;
        // Readies the board to go on with it: its player count.
        std::function<int()> prepare;
    };

    // `showLayout` shows the board window's start-layout picture for a number of players.
    TFMenuJouer(WindowSystem& system, Form& plateau, std::function<void(int playerCount)> showLayout,
                SavedGame savedGame = {});

    static constexpr HotZone kResumeZone{475, 280, 24};
    // The seat of colour 1..4: its ball, which a press changes to the next choice.
    static HotZone SeatZone(int colour) { return {152, 213 + 33 * (colour - 1), 14}; }
    // "Joueur" / "Player", "Ordinateur 1" .. "Computer 5".
    static QString SeatText(int level);

protected:
    void FormActivate() override;
    // Up and Down: the arrows; Enter: GO; Escape: back to the menu.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpDownClick(ArrowPair::Arrow arrow);
    void WritePlayerCount();
    void ShowMiniature();
    // The seats of the colours that play, with who plays each.
    void ShowSeats();
    void NextSeatChoice(int colour);
    void Resume();

    Form& plateau_;
    std::function<void(int)> showLayout_;
    ZonedBackground* background_;
    Picture* c4p0_;
    Picture* c2p0_;
    Picture* c3p0_;
    QLabel* labelEquipe_;
    ArrowPair* upDown_;
    SavedGame savedGame_;
    std::array<Picture*, 5> seatBalls_{};
    std::array<QLabel*, 5> seatLabels_{};
    std::array<Picture*, 2> resume_{};  // French, English
    bool resumable_ = false;
};

}  // namespace orbellis
