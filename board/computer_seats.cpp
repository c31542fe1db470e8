// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/computer_seats.h"

#include "board/board_messages.h"

namespace orbellis {

// Answers a computer's turn with one search at the level of the seat to move, and passes what it
// finds on through found_. That receiver is read only when a move arrives, so it can be set after
// construction; while none is set, the move is dropped.
ComputerSeats::ComputerSeats(ComputerThinking::MoveChooser chooser)
    : thinking_(std::make_unique<ComputerThinking>(std::move(chooser),
                                                   [this](int search, std::optional<std::string> move) {
                                                       if (found_) {
                                                           found_(search, std::move(move));
                                                       }
                                                   })) {}

int ComputerSeats::Ask(const GameSession& session, int minimumMs) {
    const Game& game = session.GetGame();
    // Start ends a search still under way before it begins this one, so a new question replaces
    // the last.
    return thinking_->Start(game, session.SeatOf(game.CurrentPlayer()).level, minimumMs);
}

Bilingual ComputerSeats::TurnLine(const GameSession& /*session*/, int colour) const {
    return board_messages::ComputerThinking(colour);
}

Bilingual ComputerSeats::VictoryLine(const GameSession& session, int colour) const {
    return board_messages::ComputerVictory(colour, session.SeatOf(colour).level);
}

}  // namespace orbellis
