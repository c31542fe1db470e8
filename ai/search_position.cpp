// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/search_position.h"

namespace orbellis::ai {

namespace {

// Keeps a board, a grid of colours, bit sets and a key in step while candidate paths are played
// and taken back. Lift and Put are the two primitives: each updates the grid, the key, the bit
// sets and the changed colours, and Apply and Undo are built from them. The board's own grid,
// which the move search reads, is rebuilt only when moves are next asked for. Undo needs the
// effect of the latest Apply not yet undone; neither touches the player to move, which the caller
// sets.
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
    // One state runs on through both loops; its step is odd and the mixing is reversible, so no
    // two keys are equal.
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

}  // namespace

SearchPosition::SearchPosition(const Position& position)
    : players_(position.players),
      planets_(orbellis::PlanetsPerPlayer(position.players)),
      toMove_(position.toMove),
      board_(position.players) {
    PlacePosition(board_, position);
    // The border keeps -1, so the neighbours of an edge point can be read without a range check.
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

// Builds from scratch what Put and Lift maintain step by step. XOR makes the order of the planets
// irrelevant, and the index is left out, so two planets of one colour may swap places.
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

// Bit n stands for colour n: a planet of colour 2 leaving a point beside one of colour 3 sets bits
// 2 and 3, adding 12 to an empty mask.
void SearchPosition::MarkChanged(int colour, Point p) {
    changed_ |= 1u << colour;
    for (const Point& d : DirectionTable) {
        const int there = At({p.row + d.row, p.col + d.col});
        if (there > 0) {
            changed_ |= 1u << there;
        }
    }
}

// The planet must be on the board, as (0, 0) has no bit. The board itself still gives the old
// point afterwards, so a Put of the same planet has to follow.
void SearchPosition::Lift(int colour, int index) {
    const Point p = board_.PlanetPoint(colour, index);
    MarkChanged(colour, p);
    cells_[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)] = 0;
    placementKey_ ^= PlanetKey(colour, p);
    held_[static_cast<std::size_t>(colour)] &= ~PointBit(p);
    held_[0] &= ~PointBit(p);
}

// The point must be empty by now: a planet still there would lose its cell but stay in the key.
void SearchPosition::Put(int colour, int index, Point p) {
    MarkChanged(colour, p);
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
        if (board_.IsOnBoard(colour, index)) {
            search_.BuildMoveList(colour, index);
            const MovePathList& paths = search_.Moves(colour, index);
            out.insert(out.end(), paths.begin(), paths.end());
        }
    }
}

bool SearchPosition::CanMove(int colour) {
    RefreshGrid();
    for (int index = 1; index <= planets_; ++index) {
        if (board_.IsOnBoard(colour, index)) {
            search_.BuildMoveList(colour, index);
            if (!search_.Moves(colour, index).empty()) {
                return true;
            }
        }
    }
    return false;
}

// Needs at least one whole step. Steps between the first and the last leave no trace, since only
// the start and the final outcome change the position.
PathEffect SearchPosition::EffectOf(std::string_view path) {
    // Program-made paths only: whole steps of digits, read without the warnings of the step reader.
    const MoveStep first = StepFromDigits(path.data());
    const MoveStep last = StepFromDigits(path.data() + (path.size() - kStepTextLength));
    PathEffect effect;
    effect.mover = {last.MoverColour, last.MoverIndex};
    effect.from = first.Start();
    effect.arrival = StepArrival(last);
    if (last.Ejects()) {
        effect.ejected = {last.EjectedColour, last.EjectedIndex};
        effect.landing = StepLanding(last);
    }
    return effect;
}

void SearchPosition::Apply(const PathEffect& e) {
    Lift(e.mover.colour, e.mover.index);
    // Both planets are lifted before either is put, because the mover takes the point of the one
    // it hit. A planet that hit itself is lifted once and goes straight to its landing.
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

// Lifts from the landing first, as it may be the very point the mover started from. The colours
// involved are marked as changed again, not restored to their earlier marks.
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

int SearchPosition::NextToMove(int mover, MovePathList& moves) {
    // Each player asked overwrites the list, so the test for a move also yields the moves to
    // search next.
    return orbellis::NextToMove(mover, players_, [&](int player) {
        CandidatesOf(player, moves);
        return !moves.empty();
    });
}

}  // namespace orbellis::ai
