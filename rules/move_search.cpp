// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/move_search.h"

namespace orbellis {

namespace {

Point Offset(Point p, Point d) {
    return {p.row + d.row, p.col + d.col};
}

int Turn(int direction, int sense) {
    return sense == 1 ? NextDirection(direction) : PreviousDirection(direction);
}

std::size_t Cell(Point p) {
    return static_cast<std::size_t>(p.row * (kBoardSize + 2) + p.col);
}

// Centres are planets, so on the board: one bit per point.
std::uint64_t CentreBit(Point p) {
    return std::uint64_t{1} << ((p.row - 1) * kBoardSize + (p.col - 1));
}

std::size_t CollisionSlot(Point destination, Point landing) {
    const Point side{landing.row - destination.row, landing.col - destination.col};
    std::size_t direction = 0;
    while (direction < 3 && DirectionTable[direction] != side) {
        ++direction;
    }
    return Cell(destination) * 4 + direction;
}

}  // namespace

void MoveSearch::ComputeMoves(int colour, int index) {
    board_->RebuildGrid();
    BuildMoveList(colour, index);
}

void MoveSearch::BuildMoveList(int colour, int index) {
    pathStack_.clear();
    // Emptied in place: the list keeps its room for the next search of the planet.
    moveLists_[colour][index].clear();
    // Only the places the last search listed hold a length: clearing them clears all.
    for (const CandidateKey& key : keys_) {
        ListedLength(key) = 0;
    }
    keys_.clear();
    usedCentres_ = 0;
    searchStart_ = board_->PlanetPoint(colour, index);
    for (int direction = 0; direction < 4; ++direction) {
        const Point centre = Offset(searchStart_, DirectionTable[direction]);
        if (centre.row < 0 || centre.row > kBoardSize + 1 || centre.col < 0 || centre.col > kBoardSize + 1 ||
            board_->Grid(centre) <= 0) {
            continue;
        }
        for (int sense : {1, -1}) {
            pathStack_.clear();
            currentPath_.clear();
            ExploreOrbit(direction, colour, index, searchStart_, centre, sense);
        }
    }
}

void MoveSearch::ExploreOrbit(int direction, int colour, int index, Point start, Point centre, int sense) {
    int orbit = NextDirection(NextDirection(direction));  // from the centre to the start point
    int turns = 0;
    Point arrival;
    MoveStep step;
    const std::uint64_t outerCentres = usedCentres_;
    usedCentres_ |= CentreBit(centre);
    do {
        ++turns;
        orbit = Turn(orbit, sense);
        arrival = Offset(centre, DirectionTable[orbit]);
        step = MoveStep{colour, index, start.row, start.col, centre.row, centre.col, sense, 0, 0};
        start = arrival;
        if (board_->Grid(arrival) == 0) {
            AppendStep(step);
            RecordPlainMove(moveLists_[colour][index], arrival);
            ChangeOrbit(arrival, centre, orbit, sense, colour, index);
        }
    } while (board_->Grid(arrival) == 0 && turns < 3);

    if (board_->Grid(arrival) > 0 && CanEject(arrival, orbit, sense)) {
        RecordCollisionMove(moveLists_[colour][index], step);
    }
    usedCentres_ = outerCentres;
}

void MoveSearch::ChangeOrbit(Point arrival, Point centre, int orbitDirection, int sense, int colour,
                             int index) {
    const Point mirror{2 * arrival.row - centre.row, 2 * arrival.col - centre.col};
    if (board_->Grid(mirror) > 0 && !PathUsesCentre(mirror)) {
        pathStack_.push_back(currentPath_.size());
        ExploreOrbit(orbitDirection, colour, index, arrival, mirror, -sense);
        currentPath_.resize(pathStack_.back());
        pathStack_.pop_back();
    }
}

bool MoveSearch::CanEject(Point arrival, int orbitDirection, int sense) const {
    const Point landing = Offset(arrival, DirectionTable[Turn(orbitDirection, sense)]);
    return board_->Grid(landing) == 0;
}

bool MoveSearch::PathUsesCentre(Point centre) const {
    // ChangeOrbit asks only while a step around the present centre is in the path, so the orbits
    // under way and the steps of the path name the same centres.
    return (usedCentres_ & CentreBit(centre)) != 0;
}

void MoveSearch::AppendStep(const MoveStep& step) {
    const auto fields = StepDigits(step);
    // The search writes a step at every point it reaches; the digits go straight into the path.
    char text[kStepTextLength];
    for (int k = 0; k < kStepTextLength; ++k) {
        const int field = fields[static_cast<std::size_t>(k)];
        if (field < 0 || field > 9) {
            std::string checked;
            StepToText(step, checked, board_->Sink());
            currentPath_ += checked;
            return;
        }
        text[k] = static_cast<char>('0' + field);
    }
    currentPath_.append(text, kStepTextLength);
}

std::size_t& MoveSearch::ListedLength(const CandidateKey& key) {
    return key.collision ? collisionLength_[CollisionSlot(key.destination, key.landing)]
                         : plainLength_[Cell(key.destination)];
}

void MoveSearch::Record(MovePathList& list, const CandidateKey& key) {
    std::size_t& listedLength = ListedLength(key);
    // Keep the shortest path to each place; of two equal ones, the first found.
    if (listedLength != 0 && listedLength <= currentPath_.size()) {
        return;
    }
    if (listedLength != 0) {
        // A plain move matches any entry arriving at its point; a collision only a collision with the
        // same destination and landing point.
        for (std::size_t i = 0; i < keys_.size(); ++i) {
            const CandidateKey& listed = keys_[i];
            const bool same = key.collision ? listed.collision && listed.destination == key.destination &&
                                                  listed.landing == key.landing
                                            : listed.destination == key.destination;
            if (same) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    list.push_back(currentPath_);
    keys_.push_back(key);
    listedLength = currentPath_.size();
}

void MoveSearch::RecordPlainMove(MovePathList& list, Point arrival) {
    Record(list, {arrival, {}, false});
}

void MoveSearch::RecordCollisionMove(MovePathList& list, MoveStep step) {
    const PlanetRef hit = board_->PlanetAt(StepArrival(step));
    step.EjectedColour = hit.colour;
    step.EjectedIndex = hit.index;
    AppendStep(step);
    Record(list, {StepArrival(step), StepLanding(step), true});
}

}  // namespace orbellis
