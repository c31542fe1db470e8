// SPDX-License-Identifier: GPL-3.0-or-later
// The one-move undo and the flashes that show a selected planet's centres and destinations.
#include "board/board_messages.h"
#include "board/planet_colours.h"
#include "board/turn_controller.h"

namespace orbellis {

// Takes moves back and paints the aids for a selected planet. Both undo routes drop the selection,
// change the game, redraw the stage from its board, write a message and call gameChanged_, in that
// order. UndoLastMove depends on lastMove_, while TakeBackExactly depends on the game's history
// and can go back several moves. The aids walk the last steps of the selected planet's paths, and
// Flash alternates a painting pass with the pass that restores it.
void TurnController::UndoLastMove() {
    if (lastMove_.empty()) {
        return;
    }
    // Whatever was under way, a landing-point choice included, is dropped with the selection.
    Deselect();
    candidateList_.clear();
    // The planets jump back at once.
    game_.Undo();
    ShowGamePosition();
    ShowMessage(board_messages::PlayAgain(game_.CurrentPlayer()));
    // Emptying this makes a second call do nothing until another move is played.
    lastMove_.clear();
    if (gameChanged_) {
        gameChanged_();
    }
}

void TurnController::TakeBackToAPerson() {
    TakeBackExactly(true);
}

void TurnController::TakeBackOneMove() {
    TakeBackExactly(false);
}

void TurnController::TakeBackExactly(bool untilAPersonMoves) {
    if (game_.History().empty()) {
        return;
    }
    // Must come before TakeBack, which changes the current player that Deselect uses to find the
    // outline.
    Deselect();
    candidateList_.clear();
    for (CircleShape* choice : ejectionChoices_) {
        // The entries are null until a first landing-point choice has been offered.
        if (choice != nullptr) {
            choice->ClearFill();
            choice->repaint();
        }
    }
    // Exactly back: each move returns the turn to the one who made it.
    do {
        game_.TakeBack();
    } while (untilAPersonMoves && !game_.History().empty() && !PressesPlay(game_.CurrentPlayer()));
    ShowGamePosition();
    const int p = game_.CurrentPlayer();
    // The last case arises when the history runs out before a person's turn is reached.
    ShowMessage(!untilAPersonMoves ? board_messages::ComputersWaiting()
                : PressesPlay(p)   ? board_messages::PlayAgain(p)
                                   : TurnLine(p));
    // The move it named is gone from the game, so UndoLastMove must not act on it.
    lastMove_.clear();
    if (gameChanged_) {
        gameChanged_();
    }
}

// Paths that share a centre or destination visit it more than once, which is harmless because each
// visitor just sets the same fill again.
void TurnController::ForEachLastStep(const std::function<void(const MoveStep&)>& visit) const {
    for (const std::string& path : SelectedMoves()) {
        if (const auto last = LastStep(path, game_.Sink())) {
            visit(*last);
        }
    }
}

void TurnController::HighlightCentres() {
    ForEachLastStep([this](const MoveStep& last) {
        // The planet is looked up on the game's board, and a centre with no planet or no circle is
        // skipped.
        const PlanetRef centre = game_.GetBoard().PlanetAt(last.Centre());
        if (CircleShape* circle = centre ? stage_.Circle(centre.colour, centre.index) : nullptr) {
            circle->SetFill(kCentreGreen);
            circle->repaint();
        }
    });
}

// Nothing records what was painted: the same paths are walked again. The selection and the board
// must therefore stay unchanged between highlight and restore, or some circles would keep the
// highlight.
void TurnController::RestoreCentres() {
    ForEachLastStep([this](const MoveStep& last) {
        if (const PlanetRef centre = game_.GetBoard().PlanetAt(last.Centre())) {
            stage_.RestoreFill(centre.colour, centre.index);
        }
    });
}

void TurnController::HighlightDestinations() {
    ForEachLastStep([this](const MoveStep& last) {
        const Point destination = StepArrival(last);
        const PlanetRef planet = game_.GetBoard().PlanetAt(destination);
        // A planet on the destination shows it; an empty point shows as a purple disc.
        CircleShape* circle = planet ? stage_.Circle(planet.colour, planet.index) : PointCircle(destination);
        if (circle != nullptr) {
            circle->SetFill(kDestinationPurple);
            circle->repaint();
        }
    });
}

void TurnController::RestoreDestinations() {
    ForEachLastStep([this](const MoveStep& last) {
        const Point destination = StepArrival(last);
        if (const PlanetRef planet = game_.GetBoard().PlanetAt(destination)) {
            // A planet gets its own colour back, while the circle of an empty point goes back to
            // having no fill.
            stage_.RestoreFill(planet.colour, planet.index);
        } else if (CircleShape* circle = PointCircle(destination)) {
            circle->ClearFill();
            circle->repaint();
        }
    });
}

Task TurnController::Flash(void (TurnController::*highlight)(), void (TurnController::*restore)(), int onMs,
                           int offMs) {
    for (int flash = 0; flash < 3; ++flash) {
        // The pause falls between flashes and not after the last: with 500 on and 400 off, the
        // whole takes 3 x 500 + 2 x 400 = 2300 ms.
        if (flash > 0) {
            co_await Wait(offMs);
        }
        (this->*highlight)();
        co_await Wait(onMs);
        (this->*restore)();
    }
}

Task TurnController::ShowCentres() {
    return Flash(&TurnController::HighlightCentres, &TurnController::RestoreCentres, 500, 400);
}

Task TurnController::ShowDestinations() {
    return Flash(&TurnController::HighlightDestinations, &TurnController::RestoreDestinations, 500, 400);
}

Task TurnController::CentresZone() {
    // A pending landing-point choice is refused too, although a planet is selected then.
    if (selectionState_ != kPlanetSelected) {
        ShowMessage(board_messages::SelectFirstForCentres());
        // This is not a coroutine: the message is shown during the call, and the empty task leaves
        // the caller nothing to wait for.
        return {};
    }
    // The zone's flashes keep the same rhythm on and off.
    return Flash(&TurnController::HighlightCentres, &TurnController::RestoreCentres, 500, 500);
}

Task TurnController::DestinationsZone() {
    if (selectionState_ == kPlanetSelected) {
        return ShowDestinations();
    }
    ShowMessage(board_messages::SelectFirstForDestinations());
    return {};
}

}  // namespace orbellis
