// SPDX-License-Identifier: GPL-3.0-or-later
// The board window's parts, for the tests that press on it and look at what it shows.
#pragma once

#include "board/board_window.h"
#include "tests/support/test_access.h"

namespace orbellis {

// Gives the board's own object rather than a copy, so a change made through the reference changes
// the board under test; stage_ must already be set, since it is dereferenced unchecked.
inline PlanetStage& TestAccess::Stage(BoardWindow& board) {
    return *board.stage_;
}
inline TurnController& TestAccess::Controller(BoardWindow& board) {
    return *board.controller_;
}
// True means the path passed CanPlay and was handed to HandlePress; the result of the controller's
// own PlayPath is not reported here.
inline bool TestAccess::PlayPath(BoardWindow& board, std::string_view path) {
    if (!board.controller_->CanPlay(path)) {
        return false;
    }
    // The lambda owns a string copy because a string_view would dangle if the move ran after the
    // caller's text had gone.
    board.HandlePress([&board, move = std::string(path)] { return board.controller_->PlayPath(move); });
    return true;
}
inline MessagePanel& TestAccess::Messages(BoardWindow& board) {
    return *board.messages_;
}
inline CircleShape* TestAccess::PlanetCircle(const BoardWindow& board, int colour, int index) {
    return board.planetCircles_[colour][index];
}
inline CircleShape* TestAccess::PointCircle(const BoardWindow& board, int k) {
    return board.pointCircles_[k];
}
inline Picture& TestAccess::FrenchBackground(BoardWindow& board) {
    return board.background_->French();
}
inline Picture& TestAccess::EnglishBackground(BoardWindow& board) {
    return board.background_->English();
}
// The player count is itself the index, so 2 picks layouts_[2]; that entry must hold a picture.
inline Picture& TestAccess::Layout(BoardWindow& board, int playerCount) {
    return *board.layouts_[playerCount];
}
inline QLabel& TestAccess::CentresCaption(BoardWindow& board) {
    return *board.centresCaption_;
}
inline QLabel& TestAccess::DestinationsCaption(BoardWindow& board) {
    return *board.destinationsCaption_;
}
inline QLabel& TestAccess::CancelCaption(BoardWindow& board) {
    return *board.cancelCaption_;
}
inline QWidget& TestAccess::BoardPanel(BoardWindow& board) {
    return *board.boardPanel_;
}
inline CircleShape* TestAccess::Ring(const BoardWindow& board) {
    return board.ring_;
}
// A copy taken now: ask again after each arrow key.
inline std::optional<Point> TestAccess::RingPoint(const BoardWindow& board) {
    return board.ringPoint_;
}

}  // namespace orbellis
