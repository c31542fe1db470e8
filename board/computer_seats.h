// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players of a game's seats: each thinks on a worker thread at its seat's level.
#pragma once

#include <memory>

#include "board/computer_thinking.h"
#include "board/seat_players.h"

namespace orbellis {

class ComputerSeats : public SeatPlayers {
public:
    // `chooser` plays a level; none: the computers never move.
    explicit ComputerSeats(ComputerThinking::MoveChooser chooser = {});

    void SetChooser(ComputerThinking::MoveChooser chooser) { thinking_->SetChooser(std::move(chooser)); }

    void SetMoveFound(MoveFound found) override { found_ = std::move(found); }
    int Ask(const GameSession& session, int minimumMs) override;
    void Stop() override { thinking_->Stop(); }
    bool Busy() const override { return thinking_->Thinking(); }
    int Latest() const override { return thinking_->Latest(); }
    Bilingual TurnLine(const GameSession& session, int colour) const override;
    Bilingual VictoryLine(const GameSession& session, int colour) const override;

private:
    MoveFound found_;
    std::unique_ptr<ComputerThinking> thinking_;
};

}  // namespace orbellis
