// SPDX-License-Identifier: GPL-3.0-or-later
#include "move_search.h"

namespace orbellis {

namespace {

Point Offset(Point p, Point d) { return {p.row + d.row, p.col + d.col}; }

int Turn(int direction, int sense) { return sense == 1 ? NextDirection(direction) : PreviousDirection(direction); }

// Reading the last step of a path the search wrote itself; only digits are there.
Tarrivee LastStepOf(const std::string& path) { return *LastStep(path, {}); }

}  // namespace

void MoveSearch::ComputeMoves(int colour, int index) {
    board_.RebuildBoardGrid();
    BuildMoveList(colour, index);
}

void MoveSearch::BuildMoveList(int colour, int index) {
    PathStack.clear();
    MoveLists[colour][index] = MovePathList{};
    SearchStart = board_.PlanetPoint(colour, index);
    for (int direction = 0; direction < 4; ++direction) {
        const Point centre = Offset(SearchStart, DirectionTable[direction]);
        if (centre.row < 0 || centre.row > kBoardSize + 1 || centre.col < 0 || centre.col > kBoardSize + 1 ||
            board_.Grid(centre) <= 0) {
            continue;
        }
        for (int sense : {1, -1}) {
            PathStack.clear();
            CurrentPath.clear();
            ExploreOrbit(direction, colour, index, SearchStart, centre, sense);
        }
    }
}

void MoveSearch::ExploreOrbit(int direction, int colour, int index, Point start, Point centre, int sense) {
    int orbit = NextDirection(NextDirection(direction));  // from the centre to the start point
    int turns = 0;
    Point arrival;
    Tarrivee step;
    do {
        ++turns;
        orbit = Turn(orbit, sense);
        arrival = Offset(centre, DirectionTable[orbit]);
        step = Tarrivee{colour, index, start.row, start.col, centre.row, centre.col, sense, 0, 0};
        start = arrival;
        if (board_.Grid(arrival) == 0) {
            std::string text;
            StepToText(step, text, board_.Sink());
            CurrentPath += text;
            RecordPlainMove(MoveLists[colour][index], arrival);
            ChangeOrbit(arrival, centre, orbit, sense, colour, index);
        }
    } while (board_.Grid(arrival) == 0 && turns < 3);

    if (board_.Grid(arrival) > 0 && CanEject(arrival, orbit, sense)) {
        RecordCollisionMove(MoveLists[colour][index], step);
    }
}

void MoveSearch::ChangeOrbit(Point arrival, Point centre, int orbitDirection, int sense, int colour, int index) {
    const Point mirror{2 * arrival.row - centre.row, 2 * arrival.col - centre.col};
    if (board_.Grid(mirror) > 0 && !PathUsesCentre(mirror)) {
        PathStack.push_back(CurrentPath);
        ExploreOrbit(orbitDirection, colour, index, arrival, mirror, -sense);
        CurrentPath = PathStack.back();
        PathStack.pop_back();
    }
}

bool MoveSearch::CanEject(Point arrival, int orbitDirection, int sense) const {
    const Point landing = Offset(arrival, DirectionTable[Turn(orbitDirection, sense)]);
    return board_.Grid(landing) == 0;
}

bool MoveSearch::PathUsesCentre(Point centre) const {
    for (int k = 0; k < StepCount(CurrentPath); ++k) {
        const std::string_view step = StepText(CurrentPath, k);
        if (step[4] - '0' == centre.row && step[5] - '0' == centre.col) {
            return true;
        }
    }
    return false;
}

void MoveSearch::RecordPlainMove(MovePathList& list, Point arrival) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (StepArrival(LastStepOf(*it)) != arrival) {
            continue;
        }
        // Keep the shortest path to each point; of two equal ones, the first found.
        if (it->size() > CurrentPath.size()) {
            list.erase(it);
            list.push_back(CurrentPath);
        }
        return;
    }
    list.push_back(CurrentPath);
}

void MoveSearch::RecordCollisionMove(MovePathList& list, Tarrivee step) {
    const PlanetRef hit = board_.PlanetAt(StepArrival(step));
    step.EjectedColour = hit.colour;
    step.EjectedIndex = hit.index;
    std::string text;
    StepToText(step, text, board_.Sink());
    CurrentPath += text;

    const Point destination = StepArrival(step);
    const Point landing = StepLanding(step);
    for (auto it = list.begin(); it != list.end(); ++it) {
        const Tarrivee last = LastStepOf(*it);
        if (!last.Ejects() || StepArrival(last) != destination || StepLanding(last) != landing) {
            continue;
        }
        if (it->size() > CurrentPath.size()) {
            list.erase(it);
            list.push_back(CurrentPath);
        }
        return;
    }
    list.push_back(CurrentPath);
}

}  // namespace orbellis
