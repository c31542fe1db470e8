// SPDX-License-Identifier: GPL-3.0-or-later
// The seat players of a game shared with other machines: a friend's colour is played by the moves that arrive
// from the room, a computer seat of this machine by its computer, and every move made here (a press or this
// machine's computer) goes to the room. Such a game has no Cancel: the others have seen the move.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "board/computer_seats.h"
#include "board/seat_players.h"

namespace orbellis {

namespace net {
class RoomLink;
}

// The moves the room has sent, in order, until the board asks for them. The window's thread fills and empties
// it; it outlives the seat players that read it.
class MoveInbox {
public:
    void Arrived(std::string path);
    bool Empty() const { return moves_.empty(); }
    std::string Take();
    void Clear() { moves_.clear(); }
    // Told of every arrival.
    void SetOnArrival(std::function<void()> arrival) { onArrival_ = std::move(arrival); }

private:
    std::deque<std::string> moves_;
    std::function<void()> onArrival_;
};

class RemoteSeats : public SeatPlayers {
public:
    RemoteSeats(net::RoomLink& link, std::shared_ptr<MoveInbox> inbox, ComputerThinking::MoveChooser chooser);
    ~RemoteSeats() override;

    void SetMoveFound(MoveFound found) override { found_ = std::move(found); }
    int Ask(const GameSession& session, int minimumMs) override;
    void Stop() override;
    bool Busy() const override { return waitingForFriend_ || computers_.Busy(); }
    int Latest() const override { return latest_; }
    Bilingual TurnLine(const GameSession& session, int colour) const override;
    Bilingual VictoryLine(const GameSession& session, int colour) const override;
    void Played(const GameSession& session, std::string_view move) override;
    bool AllowsCancel() const override { return false; }
    bool AllowsPlayAgain() const override { return false; }
    std::vector<KeyHelpLine> Keys() const override;
    bool KeyPressed(int key) override { return onKey_ && onKey_(key); }
    // What this game's own keys do (C: a friend's seat to the computer); true when one was taken.
    void SetOnKey(std::function<bool(int key)> onKey) { onKey_ = std::move(onKey); }

private:
    // Hands the friend's move to the board, once it is both asked for and arrived.
    void Deliver();

    net::RoomLink& link_;
    std::shared_ptr<MoveInbox> inbox_;
    ComputerSeats computers_;
    MoveFound found_;
    int latest_ = 0;
    int computerRequest_ = -1;
    bool waitingForFriend_ = false;
    bool deliveryPosted_ = false;
    std::function<bool(int)> onKey_;
    // Expires with this object: a hand-over still queued then does nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace orbellis
