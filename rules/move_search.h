// SPDX-License-Identifier: GPL-3.0-or-later
// The search for every point a planet can reach in one move, each with the shortest path found to it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/board_model.h"
#include "rules/move_step.h"

namespace orbellis {

using MovePathList = std::vector<std::string>;

class MoveSearch {
public:
    explicit MoveSearch(Board& board) : board_(&board) {}

    // Rebuilds the grid from the planets, then lists the candidates of one planet.
    void ComputeMoves(int colour, int index);
    // The list of the last search for a planet (empty before its first search).
    const MovePathList& Moves(int colour, int index) const { return moveLists_[colour][index]; }
    void ClearMoves(int colour, int index) { moveLists_[colour][index].clear(); }

    // Lists the candidates of one planet on the grid as it was last built.
    void BuildMoveList(int colour, int index);
    // A hit planet on `arrival` can be pushed one point further along the way only onto an empty point.
    bool CanEject(Point arrival, int orbitDirection, int sense) const;

private:
    // Tests spoil a list to see what the windows make of a faulty one (tests/support/test_access.h).
    friend struct TestAccess;

    void ExploreOrbit(int direction, int colour, int index, Point start, Point centre, int sense);
    void ChangeOrbit(Point arrival, Point centre, int orbitDirection, int sense, int colour, int index);

    // What decides whether two candidates go to the same place, kept beside each entry of the list
    // being built so that recording a path needs no reading back of the texts already listed.
    struct CandidateKey {
        Point destination;
        Point landing;
        bool collision = false;
    };

    void AppendStep(const MoveStep& step);
    std::size_t& ListedLength(const CandidateKey& key);
    void Record(MovePathList& list, const CandidateKey& key);
    void RecordPlainMove(MovePathList& list, Point arrival);
    void RecordCollisionMove(MovePathList& list, MoveStep step);
    bool PathUsesCentre(Point centre) const;

    Board* board_;
    std::array<std::array<MovePathList, kMaxPlanets + 1>, kColourCount + 1> moveLists_{};
    std::string currentPath_;
    // Lengths of currentPath_ saved at each orbit change under way: the deeper orbit only appends to it.
    std::vector<std::size_t> pathStack_;
    std::vector<CandidateKey> keys_;
    // Length of the listed path to each place (0: none yet): most paths found are no shorter and are
    // dropped at a glance. Plain moves by destination; collisions by destination and landing side.
    std::array<std::size_t, (kBoardSize + 2) * (kBoardSize + 2)> plainLength_{};
    std::array<std::size_t, (kBoardSize + 2) * (kBoardSize + 2) * 4> collisionLength_{};
    // The centres of the orbits under way, which are exactly the centres of the steps of currentPath_.
    std::uint64_t usedCentres_ = 0;
    Point searchStart_;
};

}  // namespace orbellis
