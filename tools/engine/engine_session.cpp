// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine_session.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>

#include "perft.h"
#include "program_state.h"

namespace orbellis {

namespace {

// Deeper counts run for minutes; nobody waits that long at a prompt.
constexpr int kMaxPerftDepth = 8;

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t begin = line.find_first_not_of(" \t\r\n", at);
        if (begin == std::string_view::npos) {
            break;
        }
        std::size_t end = line.find_first_of(" \t\r\n", begin);
        if (end == std::string_view::npos) {
            end = line.size();
        }
        words.push_back(line.substr(begin, end - begin));
        at = end;
    }
    return words;
}

// A whole word that is a number within [low, high], or nothing.
std::optional<int> Number(std::string_view word, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

EngineSession::EngineSession(std::ostream& out) : out_(out) {
    NewGame(2);
}

void EngineSession::NewGame(int players) {
    PlayerCount = static_cast<std::uint8_t>(players);
    game_ = std::make_unique<Game>([this](const std::string& text) { out_ << "warning: " << text << '\n'; });
    LayoutPointCircles(game_->board);
}

void EngineSession::Error(const std::string& reason) {
    out_ << "error: " << reason << '\n';
}

void EngineSession::Ok() {
    out_ << "ok\n";
}

bool EngineSession::Execute(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) {
        Error("empty line");
        return true;
    }
    const std::string_view command = words.front();
    const std::vector<std::string_view> args(words.begin() + 1, words.end());
    if (command == "quit") {
        if (!args.empty()) {
            Error("quit takes no argument");
            return true;
        }
        Ok();
        return false;
    }
    using Handler = void (EngineSession::*)(const std::vector<std::string_view>&);
    struct Entry {
        std::string_view name;
        Handler handler;
    };
    static constexpr Entry kCommands[] = {
        {"players", &EngineSession::OnPlayers}, {"start", &EngineSession::OnStart},
        {"place", &EngineSession::OnPlace},     {"remove", &EngineSession::OnRemove},
        {"turn", &EngineSession::OnTurn},       {"moves", &EngineSession::OnMoves},
        {"play", &EngineSession::OnPlay},       {"cannotmove", &EngineSession::OnCannotMove},
        {"winner", &EngineSession::OnWinner},   {"board", &EngineSession::OnBoard},
        {"perft", &EngineSession::OnPerft},
    };
    for (const Entry& entry : kCommands) {
        if (entry.name == command) {
            (this->*entry.handler)(args);
            return true;
        }
    }
    Error("unknown command '" + std::string(command) + "'");
    return true;
}

void EngineSession::OnPlayers(const std::vector<std::string_view>& args) {
    const auto count = args.size() == 1 ? Number(args[0], 2, 4) : std::nullopt;
    if (!count) {
        Error("players takes a count from 2 to 4");
        return;
    }
    NewGame(*count);
    Ok();
}

void EngineSession::OnStart(const std::vector<std::string_view>& args) {
    if (!args.empty()) {
        Error("start takes no argument");
        return;
    }
    NewGame(PlayerCount);
    game_->Start();
    Ok();
}

void EngineSession::OnPlace(const std::vector<std::string_view>& args) {
    if (args.size() != 4) {
        Error("place takes a colour, a planet, a row and a column");
        return;
    }
    const auto colour = Number(args[0], 1, PlayerCount);
    const auto index = Number(args[1], 1, PlanetsPerPlayer({}));
    const auto row = Number(args[2], 1, kBoardSize);
    const auto col = Number(args[3], 1, kBoardSize);
    if (!colour || !index) {
        Error("no such planet in a game of " + std::to_string(PlayerCount) + " players");
        return;
    }
    if (!row || !col) {
        Error("rows and columns go from 1 to 8");
        return;
    }
    const PlanetRef there = game_->board.PlanetAt({*row, *col});
    if (there && there != PlanetRef{*colour, *index}) {
        Error("point " + std::string(args[2]) + " " + std::string(args[3]) + " is taken");
        return;
    }
    game_->board.PutPlanet(*colour, *index, {*row, *col});
    game_->board.Planet(*colour, *index).Visible = true;
    // Setting up a position is not playing it: nobody has won it yet.
    game_->Winner = 0;
    Ok();
}

void EngineSession::OnRemove(const std::vector<std::string_view>& args) {
    const auto colour = args.size() == 2 ? Number(args[0], 1, PlayerCount) : std::nullopt;
    const auto index = args.size() == 2 ? Number(args[1], 1, PlanetsPerPlayer({})) : std::nullopt;
    if (!colour || !index) {
        Error("remove takes a planet of the game: a colour and a planet number");
        return;
    }
    PlanetRecord& planet = game_->board.Planet(*colour, *index);
    planet.Visible = false;
    // Off every point too, so that no search or victory test finds it where it stood.
    planet.Top = 0;
    planet.Left = 0;
    game_->Winner = 0;
    Ok();
}

void EngineSession::OnTurn(const std::vector<std::string_view>& args) {
    const auto colour = args.size() == 1 ? Number(args[0], 1, PlayerCount) : std::nullopt;
    if (!colour) {
        Error("turn takes a colour from 1 to " + std::to_string(PlayerCount));
        return;
    }
    game_->CurrentPlayer = *colour;
    Ok();
}

void EngineSession::OnMoves(const std::vector<std::string_view>& args) {
    const auto colour = args.size() == 2 ? Number(args[0], 1, PlayerCount) : std::nullopt;
    const auto index = args.size() == 2 ? Number(args[1], 1, PlanetsPerPlayer({})) : std::nullopt;
    if (!colour || !index) {
        Error("moves takes a planet of the game: a colour and a planet number");
        return;
    }
    game_->search.ComputeMoves(*colour, *index);
    for (const std::string& path : game_->search.Moves(*colour, *index)) {
        out_ << path << '\n';
    }
    out_ << "end\n";
}

void EngineSession::OnPlay(const std::vector<std::string_view>& args) {
    if (args.size() != 1 || args[0].size() % kStepTextLength != 0 || !IsDigits(args[0])) {
        Error("play takes one path: whole steps of nine digits");
        return;
    }
    const std::string_view path = args[0];
    const Tarrivee first = *FirstStep(path, {});
    if (first.MoverColour != game_->CurrentPlayer) {
        Error("the path moves colour " + std::to_string(first.MoverColour) + " but colour " +
              std::to_string(game_->CurrentPlayer) + " is to move");
        return;
    }
    if (first.MoverIndex < 1 || first.MoverIndex > PlanetsPerPlayer({}) ||
        !game_->board.Planet(first.MoverColour, first.MoverIndex).Visible) {
        Error("the path moves no planet of the board");
        return;
    }
    game_->search.ComputeMoves(first.MoverColour, first.MoverIndex);
    const MovePathList& candidates = game_->search.Moves(first.MoverColour, first.MoverIndex);
    if (std::find(candidates.begin(), candidates.end(), path) == candidates.end()) {
        Error("not a candidate path of that planet in this position");
        return;
    }
    game_->ApplyMovePath(path);
    game_->PassTurn();
    Ok();
}

void EngineSession::OnCannotMove(const std::vector<std::string_view>& args) {
    const auto colour = args.size() == 1 ? Number(args[0], 1, PlayerCount) : std::nullopt;
    if (!colour) {
        Error("cannotmove takes a colour from 1 to " + std::to_string(PlayerCount));
        return;
    }
    out_ << (game_->CannotMove(*colour) ? "yes" : "no") << '\n';
}

void EngineSession::OnWinner(const std::vector<std::string_view>& args) {
    if (!args.empty()) {
        Error("winner takes no argument");
        return;
    }
    game_->CheckVictory();
    out_ << game_->Winner << '\n';
}

void EngineSession::OnBoard(const std::vector<std::string_view>& args) {
    if (!args.empty()) {
        Error("board takes no argument");
        return;
    }
    game_->board.RebuildBoardGrid();
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int col = 1; col <= kBoardSize; ++col) {
            const int cell = game_->board.Grid({row, col});
            out_ << (cell == 0 ? '.' : static_cast<char>('0' + cell));
        }
        out_ << '\n';
    }
}

void EngineSession::OnPerft(const std::vector<std::string_view>& args) {
    const auto depth = args.size() == 1 ? Number(args[0], 0, kMaxPerftDepth) : std::nullopt;
    if (!depth) {
        Error("perft takes a depth from 0 to " + std::to_string(kMaxPerftDepth));
        return;
    }
    out_ << orbellis::Perft(*game_, *depth) << '\n';
}

int RunEngine(std::istream& in, std::ostream& out) {
    EngineSession session(out);
    std::string line;
    while (std::getline(in, line)) {
        const bool goOn = session.Execute(line);
        out.flush();
        if (!goOn) {
            break;
        }
    }
    return 0;
}

}  // namespace orbellis
