// SPDX-License-Identifier: GPL-3.0-or-later
// One game from its choice to its end: the game of the rules, who sits at each colour, where it started and
// when, the language it is played in, and its saving. The game in play is saved after every change and when
// it is left; once it has ended it is kept among the finished games, once. Windows show a session and
// play its moves; they do not decide what is saved.
#pragma once

#include <string>
#include <vector>

#include "rules/game.h"
#include "session/game_archive.h"
#include "session/game_record.h"
#include "session/seat.h"

namespace orbellis {

class GameSession {
public:
    // No game yet.
    GameSession() = default;
    // A new game of seats.size() players (2 to 4) from the start position, begun now; saved in `archive`,
    // when there is one.
    GameSession(std::vector<Seat> seats, std::string language, GameArchive* archive, WarningSink sink);
    // A game read back from its record, going on as it was left.
    GameSession(const GameRecord& record, const Game& game, GameArchive* archive, WarningSink sink);

    Game& GetGame() { return game_; }
    const Game& GetGame() const { return game_; }
    int Players() const { return game_.Players(); }
    const std::vector<Seat>& Seats() const { return seats_; }
    // The seat of a colour that plays (1 to Players()); a person for any other.
    const Seat& SeatOf(int colour) const;
    // Some colour is played by presses on this screen.
    bool SomeonePresses() const;
    // Another plays a colour from now on (a friend's seat handed to a computer); saved with the next move.
    void SetSeat(int colour, Seat seat);
    // "fr" or "en"; a game resumed in the other language is saved in that one from then on.
    const std::string& Language() const { return language_; }
    void SetLanguage(std::string language) { language_ = std::move(language); }
    const Position& Start() const { return start_; }

    // Won, or nobody can move any more.
    bool Ended() const { return game_.Winner() != 0 || game_.NobodyCanMove(); }
    GameRecord Record() const;

    // How a save went: saved, not saved because another Orbellis keeps the game in play, or failed.
    enum class Saving { Saved, KeptByAnother, Failed };
    struct SaveOutcome {
        Saving saving = Saving::Saved;
        std::string reason;
    };
    // A move was played or taken back: the game in play is saved, and the game kept once it has ended.
    SaveOutcome Changed();
    // The game is left: saved when a move has been played, so that a game left before its first move leaves
    // the game saved before it as it was.
    void Left();
    // Whether this session's game in play can be saved at all (no other Orbellis keeps it).
    bool Saves() const;

private:
    Game game_;
    std::vector<Seat> seats_;
    Position start_;
    std::string language_;
    std::string started_;
    GameArchive* archive_ = nullptr;
    bool keptFinished_ = false;
};

}  // namespace orbellis
