// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include <optional>
#include <utility>

#include "game_setup.h"
#include "program_state.h"

namespace orbellis {

void Game::Start(const PlanetPlaced& placed) {
    LayoutPointCircles(board);
    CurrentPlayer = 1;
    Winner = 0;
    PlaceStartingPlanets(board, placed);
}

bool Game::CannotMove(int colour) {
    std::size_t total = 0;
    const int planets = PlanetsPerPlayer(board.Sink());
    for (int index = 1; index <= planets; ++index) {
        search.ComputeMoves(colour, index);
        total += search.Moves(colour, index).size();
    }
    return total == 0;
}

bool Game::CheckVictory() {
    const int planets = PlanetsPerPlayer(board.Sink());
    auto allOnRow = [&](int colour, int row) {
        for (int index = 1; index <= planets; ++index) {
            if (board.Mapping().TopToRow(board.Planet(colour, index).Top) != row) {
                return false;
            }
        }
        return true;
    };
    auto allOnColumn = [&](int colour, int col) {
        for (int index = 1; index <= planets; ++index) {
            if (board.Mapping().LeftToCol(board.Planet(colour, index).Left) != col) {
                return false;
            }
        }
        return true;
    };
    if (allOnRow(kWhite, kBoardSize)) {
        Winner = kWhite;
    } else if (allOnColumn(kBlack, kBoardSize)) {
        Winner = kBlack;
    } else if (board.Planet(kBlue, 1).Visible && allOnRow(kBlue, 1)) {
        Winner = kBlue;
    } else if (board.Planet(kRed, 1).Visible && allOnColumn(kRed, 1)) {
        Winner = kRed;
    } else {
        return false;
    }
    return true;
}

namespace {

bool NamesAPlanet(int colour, int index) {
    return colour >= 1 && colour <= kColourCount && index >= 1 && index <= kMaxPlanets;
}

// The first and last steps of a path, when the path is whole steps naming planets of the table.
std::optional<std::pair<Tarrivee, Tarrivee>> PathEnds(std::string_view path, const WarningSink& sink) {
    if (path.empty() || path.size() % kStepTextLength != 0) {
        Warn(sink, "pb longueur chaine-> arrivee");
        return std::nullopt;
    }
    const auto first = FirstStep(path, sink);
    const auto last = LastStep(path, sink);
    if (!first || !last || !NamesAPlanet(first->MoverColour, first->MoverIndex) ||
        !NamesAPlanet(last->MoverColour, last->MoverIndex) ||
        (last->Ejects() && !NamesAPlanet(last->EjectedColour, last->EjectedIndex))) {
        return std::nullopt;
    }
    return std::pair(*first, *last);
}

}  // namespace

bool ApplyMovePath(Board& board, std::string_view path) {
    const auto ends = PathEnds(path, board.Sink());
    if (!ends) {
        return false;
    }
    const auto& [first, last] = *ends;
    // The mover takes the hit point first: a mover that came home and hit itself goes on to the landing
    // point.
    board.PutPlanet(first.MoverColour, first.MoverIndex, StepArrival(last));
    if (last.Ejects()) {
        board.PutPlanet(last.EjectedColour, last.EjectedIndex, StepLanding(last));
    }
    return true;
}

bool RestoreFromPath(Board& board, std::string_view path) {
    const auto ends = PathEnds(path, board.Sink());
    if (!ends) {
        return false;
    }
    const auto& [first, last] = *ends;
    // The hit planet takes the mover's place before the mover leaves it.
    if (last.Ejects()) {
        PlanetRecord& ejected = board.Planet(last.EjectedColour, last.EjectedIndex);
        const PlanetRecord& mover = board.Planet(last.MoverColour, last.MoverIndex);
        ejected.Top = mover.Top;
        ejected.Left = mover.Left;
    }
    board.PutPlanet(first.MoverColour, first.MoverIndex, first.Start());
    return true;
}

Game::TurnPass Game::PassTurn() {
    const int next = NextPlayer(CurrentPlayer);
    CurrentPlayer = next;
    if (CannotMove(next)) {
        CurrentPlayer = PreviousPlayer(next);
        return {next};
    }
    return {};
}

bool Game::IsConsistent() const {
    bool seen[kBoardSize + 1][kBoardSize + 1] = {};
    const int planets = PlanetsPerPlayer({});
    for (int colour = 1; colour <= PlayerCount && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            const PlanetRecord& planet = board.Planet(colour, index);
            if (!planet.Visible) {
                continue;
            }
            const Point p = board.PlanetPoint(colour, index);
            const bool onPoint = planet.Top == board.Mapping().RowToTop(p.row) &&
                                 planet.Left == board.Mapping().ColToLeft(p.col);
            if (!onPoint || p.row < 1 || p.row > kBoardSize || p.col < 1 || p.col > kBoardSize ||
                seen[p.row][p.col]) {
                return false;
            }
            seen[p.row][p.col] = true;
        }
    }
    return true;
}

}  // namespace orbellis
