// SPDX-License-Identifier: GPL-3.0-or-later
// The players of the colours that no press on this screen plays: the computer players, and any other kind of
// seat a game may have. When such a colour's turn comes the board asks them for its move; the move comes back
// on the window's thread, tagged with the request it answers, and the board plays it as a person's. The
// board knows no more of a seat than whether presses play it: what the panel says of the others comes from
// here too.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bilingual.h"
#include "platform/form.h"
#include "session/game_session.h"

namespace orbellis {

class SeatPlayers {
public:
    // Runs on the window's thread with the move found for the request numbered `request` (nothing when
    // the colour has none).
    using MoveFound = std::function<void(int request, std::optional<std::string> move)>;

    virtual ~SeatPlayers() = default;

    // Where the moves found go; set once by the board.
    virtual void SetMoveFound(MoveFound found) = 0;
    // Asks for the move of the colour to move in `session`, handed back no sooner than `minimumMs` after the
    // request, so that people can follow. Returns the request's number; any earlier request is dropped.
    virtual int Ask(const GameSession& session, int minimumMs) = 0;
    // Drops the request under way: nothing it finds is handed back.
    virtual void Stop() = 0;
    virtual bool Busy() const = 0;
    // The number of the latest request; a move found for any other is stale.
    virtual int Latest() const = 0;

    // What the panel says while `colour` is to play, and once it has won.
    virtual Bilingual TurnLine(const GameSession& session, int colour) const = 0;
    virtual Bilingual VictoryLine(const GameSession& session, int colour) const = 0;

    // A move has been played on the board, whoever chose it.
    virtual void Played(const GameSession& /*session*/, std::string_view /*move*/) {}
    // Whether Cancel may take moves back, and Play again start the same seats afresh: not when other machines
    // share the game.
    virtual bool AllowsCancel() const { return true; }
    virtual bool AllowsPlayAgain() const { return true; }
    // Keys of their own on the board (F1 lists them after the board's), and a key pressed: true when taken.
    virtual std::vector<KeyHelpLine> Keys() const { return {}; }
    virtual bool KeyPressed(int /*key*/) { return false; }
};

}  // namespace orbellis
