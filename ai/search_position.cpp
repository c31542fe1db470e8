// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_position.h"

namespace orbellis::ai {

namespace {

constexpr std::uint64_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

struct KeyTable {
    // [colour][row * 10 + column], and one key for each player to move (0 for nobody).
    std::array<std::array<std::uint64_t, (kBoardSize + 2) * (kBoardSize + 2)>, kColourCount + 1> planet{};
    std::array<std::uint64_t, kColourCount + 1> toMove{};
};

// Made at compile time: the keys are the same in every run, and no thread ever writes them.
constexpr KeyTable MakeKeys() {
    KeyTable keys;
    std::uint64_t state = 0x4f7262656c6c6973ULL;
    for (auto& colour : keys.planet) {
        for (auto& key : colour) {
            key = SplitMix(state);
        }
    }
    for (auto& key : keys.toMove) {
        key = SplitMix(state);
    }
    return keys;
}

constexpr KeyTable kKeys = MakeKeys();

std::uint64_t PlanetKey(int colour, Point p) {
    return kKeys
        .planet[static_cast<std::size_t>(colour)][static_cast<std::size_t>(p.row * (kBoardSize + 2) + p.col)];
}

bool OnBoard(Point p) {
    return p.row >= 1 && p.row <= kBoardSize && p.col >= 1 && p.col <= kBoardSize;
}

int Digit(std::string_view text, std::size_t at) {
    return text[at] - '0';
}

}  // namespace

SearchPosition::SearchPosition(const Position& position)
    : players_(position.players),
      planets_(orbellis::PlanetsPerPlayer(position.players)),
      toMove_(position.toMove),
      board_(position.players) {
    PlacePosition(board_, position);
    for (auto& row : cells_) {
        row.fill(-1);
    }
    for (int row = 1; row <= kBoardSize; ++row) {
        for (int col = 1; col <= kBoardSize; ++col) {
            cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = 0;
        }
    }
    for (const PlacedPlanet& planet : position.planets) {
        Put(planet.colour, planet.index, planet.point);
    }
}

PositionKey KeyOf(const Position& position) {
    PositionKey key = kKeys.toMove[static_cast<std::size_t>(position.toMove)];
    for (const PlacedPlanet& planet : position.planets) {
        key ^= PlanetKey(planet.colour, planet.point);
    }
    return key;
}

PositionKey SearchPosition::KeyWith(int toMove) const {
    return placementKey_ ^ kKeys.toMove[static_cast<std::size_t>(toMove)];
}

void SearchPosition::MarkChanged(int colour, Point p) {
    changed_ |= 1u << colour;
    for (const Point& d : DirectionTable) {
        const int there = At({p.row + d.row, p.col + d.col});
        if (there > 0) {
            changed_ |= 1u << there;
        }
    }
}

void SearchPosition::Lift(int colour, int index) {
    const Point p = points_[colour][index];
    MarkChanged(colour, p);
    cells_[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)] = 0;
    placementKey_ ^= PlanetKey(colour, p);
    held_[static_cast<std::size_t>(colour)] &= ~PointBit(p);
    held_[0] &= ~PointBit(p);
}

void SearchPosition::Put(int colour, int index, Point p) {
    MarkChanged(colour, p);
    points_[colour][index] = p;
    cells_[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)] = colour;
    placementKey_ ^= PlanetKey(colour, p);
    held_[static_cast<std::size_t>(colour)] |= PointBit(p);
    held_[0] |= PointBit(p);
    board_.PutPlanet(colour, index, p);
    gridStale_ = true;
}

void SearchPosition::RefreshGrid() {
    if (gridStale_) {
        board_.RebuildGrid();
        gridStale_ = false;
    }
}

void SearchPosition::CandidatesOf(int colour, MovePathList& out) {
    out.clear();
    RefreshGrid();
    for (int index = 1; index <= planets_; ++index) {
        if (OnBoard(points_[colour][index])) {
            search_.BuildMoveList(colour, index);
            const MovePathList& paths = search_.Moves(colour, index);
            out.insert(out.end(), paths.begin(), paths.end());
        }
    }
}

bool SearchPosition::CanMove(int colour) {
    RefreshGrid();
    for (int index = 1; index <= planets_; ++index) {
        if (OnBoard(points_[colour][index])) {
            search_.BuildMoveList(colour, index);
            if (!search_.Moves(colour, index).empty()) {
                return true;
            }
        }
    }
    return false;
}

PathEffect SearchPosition::EffectOf(std::string_view path) {
    // Program-made paths only: whole steps of digits, read without the warnings of the step reader.
    const std::size_t last = path.size() - kStepTextLength;
    Tarrivee step;
    step.MoverColour = Digit(path, last);
    step.MoverIndex = Digit(path, last + 1);
    step.StartRow = Digit(path, last + 2);
    step.StartCol = Digit(path, last + 3);
    step.CentreRow = Digit(path, last + 4);
    step.CentreCol = Digit(path, last + 5);
    step.Sense = Digit(path, last + 6) == 1 ? 1 : -1;
    step.EjectedColour = Digit(path, last + 7);
    step.EjectedIndex = Digit(path, last + 8);
    PathEffect effect;
    effect.mover = {step.MoverColour, step.MoverIndex};
    effect.from = {Digit(path, 2), Digit(path, 3)};
    effect.arrival = StepArrival(step);
    if (step.Ejects()) {
        effect.ejected = {step.EjectedColour, step.EjectedIndex};
        effect.landing = StepLanding(step);
    }
    return effect;
}

void SearchPosition::Apply(const PathEffect& e) {
    Lift(e.mover.colour, e.mover.index);
    if (e.ejected && e.ejected != e.mover) {
        Lift(e.ejected.colour, e.ejected.index);
    }
    if (e.ejected) {
        if (e.ejected != e.mover) {
            Put(e.mover.colour, e.mover.index, e.arrival);
        }
        Put(e.ejected.colour, e.ejected.index, e.landing);
    } else {
        Put(e.mover.colour, e.mover.index, e.arrival);
    }
}

void SearchPosition::Undo(const PathEffect& e) {
    if (e.ejected) {
        Lift(e.ejected.colour, e.ejected.index);
        if (e.ejected != e.mover) {
            Lift(e.mover.colour, e.mover.index);
            Put(e.ejected.colour, e.ejected.index, e.arrival);
        }
    } else {
        Lift(e.mover.colour, e.mover.index);
    }
    Put(e.mover.colour, e.mover.index, e.from);
}

int SearchPosition::Winner() const {
    for (int colour = 1; colour <= players_; ++colour) {
        bool home = true;
        for (int index = 1; index <= planets_ && home; ++index) {
            const Point p = points_[colour][index];
            home = OnBoard(p) && GoalDistance(colour, p) == 0;
        }
        if (home) {
            return colour;
        }
    }
    return 0;
}

int SearchPosition::NextToMove(int mover, MovePathList& moves) {
    const int next = orbellis::NextPlayer(mover, players_);
    CandidatesOf(next, moves);
    if (!moves.empty()) {
        return next;
    }
    CandidatesOf(mover, moves);
    if (!moves.empty()) {
        return mover;
    }
    for (int player = orbellis::NextPlayer(next, players_); player != mover;
         player = orbellis::NextPlayer(player, players_)) {
        CandidatesOf(player, moves);
        if (!moves.empty()) {
            return player;
        }
    }
    return 0;
}

}  // namespace orbellis::ai
