// SPDX-License-Identifier: GPL-3.0-or-later
// The text protocol of orbellis-engine: one command a line, one answer for each.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game.h"

namespace orbellis {

class EngineSession {
public:
    // Starts with two players, an empty board and White to move.
    explicit EngineSession(std::ostream& out);

    // Answers one command line. False once the session is asked to end.
    bool Execute(std::string_view line);

private:
    void NewGame(int players);
    void Error(const std::string& reason);
    void Ok();

    void OnPlayers(const std::vector<std::string_view>& args);
    void OnStart(const std::vector<std::string_view>& args);
    void OnPlace(const std::vector<std::string_view>& args);
    void OnRemove(const std::vector<std::string_view>& args);
    void OnTurn(const std::vector<std::string_view>& args);
    void OnMoves(const std::vector<std::string_view>& args);
    void OnPlay(const std::vector<std::string_view>& args);
    void OnCannotMove(const std::vector<std::string_view>& args);
    void OnWinner(const std::vector<std::string_view>& args);
    void OnBoard(const std::vector<std::string_view>& args);
    void OnPerft(const std::vector<std::string_view>& args);

    std::ostream& out_;
    std::unique_ptr<Game> game_;
};

// Reads commands until the end of the input or `quit`; the exit status of the engine.
int RunEngine(std::istream& in, std::ostream& out);

}  // namespace orbellis
