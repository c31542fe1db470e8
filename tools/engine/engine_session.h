// SPDX-License-Identifier: GPL-3.0-or-later
// The text protocol of orbellis-engine: one command a line, one answer for each. docs/engine.md describes it.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game.h"

namespace orbellis::net {
class RoomLink;
}

namespace orbellis {

class EngineSession {
public:
    // Starts with two players, an empty board and White to move.
    explicit EngineSession(std::ostream& out);
    ~EngineSession();
    EngineSession(const EngineSession&) = delete;
    EngineSession& operator=(const EngineSession&) = delete;

    // Answers one command line. False once the session is asked to end.
    bool Execute(std::string_view line);

    // Every command with its arguments and what it does, one a line, as `help` lists them.
    static std::vector<std::string> CommandList();

private:
    using Args = std::vector<std::string_view>;
    using Handler = void (EngineSession::*)(const Args&);
    struct Command {
        std::string_view name;
        std::string_view arguments;
        std::string_view meaning;
        Handler handler;  // null for quit, which ends the session
    };
    // One table for answering and for `help`, so that the two never disagree.
    static const std::vector<Command>& Commands();

    void NewGame(int players);
    void Error(const std::string& reason);
    void Ok();
    // Sets a position changed by hand: the moves played no longer lead to it.
    void SetUp(const Position& position);

    void OnHelp(const Args& args);
    void OnPlayers(const Args& args);
    void OnStart(const Args& args);
    void OnPosition(const Args& args);
    void OnPlace(const Args& args);
    void OnRemove(const Args& args);
    void OnTurn(const Args& args);
    void OnMoves(const Args& args);
    void OnLegal(const Args& args);
    void OnPlay(const Args& args);
    void OnUndo(const Args& args);
    void OnHistory(const Args& args);
    void OnCannotMove(const Args& args);
    void OnWinner(const Args& args);
    void OnBoard(const Args& args);
    void OnPerft(const Args& args);
    void OnDivide(const Args& args);
    void OnLoad(const Args& args);
    void OnSave(const Args& args);
    void OnGo(const Args& args);
    void OnAnalyse(const Args& args);
    void OnSeed(const Args& args);
    void OnNet(const Args& args);
    void NetLogin(const Args& args);
    void NetWait(const Args& args);
    // True (and said) when the command would change a game that a room shares.
    bool SharedGameRefuses(std::string_view command);

    std::ostream& out_;
    Game game_;
    // The seed of the computer's choices (`seed N`).
    std::uint64_t seed_ = 1;
    // Where the moves of the history start from, and when: what a saved record holds besides the moves.
    Position start_;
    std::string started_;
    // The line after the command and its one separating blank, while the command runs: a file name as
    // written.
    std::string_view rest_;
    // The game room this engine plays in over the network, once logged in.
    std::unique_ptr<net::RoomLink> link_;
};

// Reads commands until the end of the input or `quit`; the exit status of the engine: 0, or 1 when the
// commands cannot be read or the answers cannot be written (said in one line on `err`).
int RunEngine(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace orbellis
