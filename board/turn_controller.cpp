// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/turn_controller.h"

#include <cassert>

#include "board/board_messages.h"
#include "board/planet_colours.h"

namespace orbellis {

namespace messages = board_messages;

// Turns presses and ready-made paths into moves of the game, and shows the result on the stage and
// in the panel. Press branches on selectionState_: one press picks a planet, the next filters its
// paths by destination into candidateList_, and a further one is needed when two candidates end
// with different landing points. Presses and PlayPath meet in PlayChosenPath, which plays the
// front of candidateList_. The game, stage, system, panel and circle table are held by reference,
// so they must outlive the controller.
TurnController::TurnController(Game& game, PlanetStage& stage, WindowSystem& system, MessagePanel& panel,
                               const PointCircleTable& pointCircles)
    : game_(game), stage_(stage), system_(system), panel_(panel), pointCircles_(pointCircles) {}

// selectedIndex_ keeps its old value here; selectionState_ is what says whether a planet is
// selected.
void TurnController::NewGame() {
    selectionState_ = kNothingSelected;
    candidateList_.clear();
    ejectionChoices_ = {};
    lastMove_.clear();
    ShowTurnPrompt(game_.CurrentPlayer());
}

void TurnController::EndGame() {
    selectionState_ = kNothingSelected;
    candidateList_.clear();
}

void TurnController::ShowMessage(const Bilingual& message) {
    ShowMessageText(panel_, system_.French(), message.french, message.english, kCentreLimit);
}

void TurnController::AddToMessage(const Bilingual& line) {
    const QString shown = panel_.Text();
    // The panel's text is already in one language, so it goes in front of both versions: whichever
    // one ShowMessage picks, the earlier lines stay.
    const QString separator = shown.isEmpty() ? QString() : QStringLiteral("\r\n");
    ShowMessage({shown + separator + line.french, shown + separator + line.english});
}

// A seat's own line needs two things: a colour that presses do not play, and a callback set
// through SetSeatLines. Without the callback, the ordinary prompt stands in.
Bilingual TurnController::TurnLine(int player) const {
    return PressesPlay(player) || !seatTurnLine_ ? messages::TurnPrompt(player) : seatTurnLine_(player);
}

Bilingual TurnController::VictoryLine(int winner) const {
    return PressesPlay(winner) || !seatVictoryLine_ ? messages::Victory(winner) : seatVictoryLine_(winner);
}

void TurnController::ShowTurnPrompt(int player) {
    ShowMessage(TurnLine(player));
}

const MovePathList& TurnController::SelectedMoves() const {
    // The result is a reference, so the empty list is static: it has to outlive the call.
    static const MovePathList kNone;
    const int player = game_.CurrentPlayer();
    // The index starts at 0 and the player can be below 1, so both are checked before they reach
    // the game.
    if (player < 1 || selectedIndex_ < 1 || selectedIndex_ > kMaxPlanets) {
        return kNone;
    }
    return game_.Moves(player, selectedIndex_);
}

CircleShape* TurnController::PointCircle(Point point) const {
    // The window's own circles, found where they are drawn.
    const std::optional<int> k = PointCircleAt(pointCircles_, point, system_.Warnings());
    return k ? pointCircles_[*k] : nullptr;
}

// The result is checked after the handler's task is done, animation included, so the win or the
// draw is written last and covers the turn prompt from PlayChosenPath.
Task TurnController::Press(BoardPress press) {
    switch (selectionState_) {
        case kNothingSelected:
            co_await PressWithNothingSelected(press);
            break;
        case kPlanetSelected:
            co_await PressWithPlanetSelected(press);
            break;
        default:
            co_await PressOnEjectionChoice(press);
            break;
    }
    // The news of a win comes back after every press.
    if (game_.CheckVictory()) {
        ShowMessage(VictoryLine(game_.Winner()));
    } else if (game_.NobodyCanMove()) {
        ShowMessage(messages::Draw());
    }
}

Task TurnController::PressWithNothingSelected(BoardPress press) {
    const PlanetRef planet = press.planet;
    // A won game is over: nothing more is played on it.
    if (!planet || game_.NobodyCanMove() || game_.Winner() != 0) {
        co_return;
    }
    if (planet.colour != game_.CurrentPlayer()) {
        ShowTurnPrompt(game_.CurrentPlayer());
        co_return;
    }
    // Refusing here leaves selectionState_ at kNothingSelected, so the next press can pick another
    // planet.
    if (game_.ComputeMoves(planet.colour, planet.index).empty()) {
        ShowMessage(messages::CannotBeMoved());
        co_return;
    }
    selectionState_ = kPlanetSelected;
    // The index must be set before the aids below run, because they find their paths through
    // SelectedMoves.
    selectedIndex_ = planet.index;
    // A thick outline marks the selection; on a black planet only a white one shows.
    const CircleShape* circle = stage_.Circle(planet.colour, planet.index);
    const QColor outline = planet.colour == kBlack
                               ? QColor(Qt::white)
                               : (circle != nullptr ? circle->OutlineColour() : QColor(Qt::black));
    stage_.SetOutline(planet.colour, planet.index, outline, 3);
    ShowMessage(messages::PlanetSelected());
    // With Shift and Ctrl both held, the centres flash first and the destinations after them,
    // about 2.3 seconds each.
    if (press.modifiers & Qt::ShiftModifier) {
        ShowMessage(messages::CentresShown());
        co_await ShowCentres();
    }
    if (press.modifiers & Qt::ControlModifier) {
        ShowMessage(messages::DestinationsShown());
        co_await ShowDestinations();
    }
    // Puts the selection prompt back after the aids have written their own messages over it.
    ShowMessage(messages::PlanetSelected());
}

// Finds the outlined planet through the current player, so it must run before the game passes or
// returns the turn; afterwards it would reset a planet of another colour and leave the thick
// outline on this one.
void TurnController::Deselect() {
    selectionState_ = kNothingSelected;
    if (game_.CurrentPlayer() >= 1 && selectedIndex_ >= 1 && selectedIndex_ <= kMaxPlanets) {
        stage_.ResetOutline(game_.CurrentPlayer(), selectedIndex_);
    }
}

Task TurnController::PressWithPlanetSelected(BoardPress press) {
    // Pressing the selected planet again lets it go. A press on another planet goes on to be
    // matched by its point, since a destination may be occupied.
    if (press.planet == PlanetRef{game_.CurrentPlayer(), selectedIndex_}) {
        Deselect();
        ShowTurnPrompt(game_.CurrentPlayer());
        co_return;
    }
    switch (MatchDestination(press.point)) {
        case Match::SingleCandidate:
            co_await PlayChosenPath();
            break;
        case Match::EjectionChoice:
            co_await FlashEjectionChoices();
            break;
        // The selection is kept, so the player can try another destination straight away.
        case Match::Refused:
            ShowMessage(messages::RefusedDestination());
            break;
    }
}

// Collects the paths whose last step arrives at the destination and decides from their number.
// None is refused, one is ready to play, and two are compared by landing point. With more than two
// the list is emptied, since ejectionChoices_ holds just two circles.
TurnController::Match TurnController::MatchDestination(Point destination) {
    const WarningSink& sink = game_.Sink();
    candidateList_.clear();
    for (const std::string& path : SelectedMoves()) {
        const auto last = LastStep(path, sink);
        if (last && StepArrival(*last) == destination) {
            candidateList_.push_back(path);
        }
    }
    const std::size_t n = candidateList_.size();
    if (n == 0) {
        return Match::Refused;
    }
    if (n == 1) {
        return Match::SingleCandidate;
    }
    if (n > 2) {
        system_.ShowWarning("problèmes + de 2 possibilités de collision : " + std::to_string(n));
        candidateList_.clear();
        return Match::Refused;
    }
    const auto last0 = LastStep(candidateList_[0], sink);
    const auto last1 = LastStep(candidateList_[1], sink);
    CircleShape* choice0 = last0 ? PointCircle(StepLanding(*last0)) : nullptr;
    CircleShape* choice1 = last1 ? PointCircle(StepLanding(*last1)) : nullptr;
    if (choice0 == nullptr || choice1 == nullptr) {
        // A landing point without its circle cannot be offered; the lookup has already warned.
        candidateList_.clear();
        return Match::Refused;
    }
    // Both paths end with the same landing point, so there is nothing to ask. Both stay in the
    // list and the front one is played.
    if (choice0 == choice1) {
        return Match::SingleCandidate;
    }
    ejectionChoices_ = {choice0, choice1};
    ShowMessage(messages::ChooseEjectionPoint());
    // From here the next press is read as a landing point by PressOnEjectionChoice.
    selectionState_ = kEjectionChoice;
    return Match::EjectionChoice;
}

// Takes 4 x (300 + 200) = 2000 ms and ends with the circles cleared. The pointers need no null
// check, because MatchDestination refuses a choice with a missing circle.
Task TurnController::FlashEjectionChoices() {
    for (int flash = 0; flash < 4; ++flash) {
        for (CircleShape* choice : ejectionChoices_) {
            choice->SetFillSolid();
            choice->repaint();
        }
        co_await Wait(300);
        for (CircleShape* choice : ejectionChoices_) {
            choice->ClearFill();
            choice->repaint();
        }
        co_await Wait(200);
    }
}

// A path whose last step cannot be read counts as not landing there, so it drops out of the
// choice.
bool TurnController::LandsOn(const std::string& path, Point point) const {
    const auto last = LastStep(path, game_.Sink());
    return last && StepLanding(*last) == point;
}

Task TurnController::PressOnEjectionChoice(BoardPress press) {
    // Two passes are enough for two candidates A and B. A press on B's landing point drops A and
    // then keeps B; a press on A's keeps A in front both times; a press elsewhere drops both.
    for (int pass = 0; pass < 2 && !candidateList_.empty(); ++pass) {
        if (!LandsOn(candidateList_.front(), press.point)) {
            candidateList_.erase(candidateList_.begin());
        }
    }
    if (candidateList_.empty()) {
        ShowMessage(messages::RefusedEjectionPoint());
        // The planet stays selected, so a new press on a destination fills candidateList_ again.
        selectionState_ = kPlanetSelected;
        co_return;
    }
    for (CircleShape* choice : ejectionChoices_) {
        if (choice != nullptr) {
            choice->ClearFill();
            choice->repaint();
        }
    }
    co_await PlayChosenPath();
}

bool TurnController::CanPlay(std::string_view path) const {
    return game_.IsLegal(path);
}

Task TurnController::PlayPath(std::string path) {
    // Tested before anything is let go, so an illegal path leaves the current selection as it was.
    if (!game_.IsLegal(path)) {
        co_return;
    }
    // A move chosen elsewhere lets go of whatever the presses had under way.
    if (selectionState_ != kNothingSelected) {
        for (CircleShape* choice : ejectionChoices_) {
            // ejectionChoices_ keeps its pointers after a choice is over, so the state tells
            // whether they are still in use.
            if (selectionState_ == kEjectionChoice && choice != nullptr) {
                choice->ClearFill();
                choice->repaint();
            }
        }
        Deselect();
    }
    candidateList_ = {path};
    co_await PlayChosenPath();
    // As after every press: the news of a win replaces whatever the move said.
    if (game_.CheckVictory()) {
        ShowMessage(VictoryLine(game_.Winner()));
    }
}

void TurnController::ShowGamePosition() {
    stage_.ShowPosition(game_.GetBoard());
}

Task TurnController::PlayChosenPath() {
    if (candidateList_.empty()) {
        co_return;
    }
    // A copy, because candidateList_ is cleared below while the path is still needed.
    const std::string path = candidateList_.front();
    ShowMessage({});
    // The game decides; the circles then travel from where they stood to where the game has put them.
    const Game::MoveOutcome outcome = game_.Play(path);
    if (!outcome.played) {
        candidateList_.clear();
        co_return;
    }
    co_await stage_.AnimateMovePath(path, &panel_);
    assert(stage_.Shows(game_.GetBoard()));
    // Sets each circle from the board itself, so the final picture does not depend on the
    // animation frames.
    ShowGamePosition();
    // Play has already moved the turn on, so Deselect would look under the wrong player; the mover
    // is read from the path instead.
    if (const auto first = FirstStep(path, game_.Sink())) {
        stage_.ResetOutline(first->MoverColour, first->MoverIndex);
    }
    lastMove_ = path;
    candidateList_.clear();
    selectionState_ = kNothingSelected;
    // Tested first, because a turn prompt makes no sense when no colour can move.
    if (game_.NobodyCanMove()) {
        ShowMessage(messages::Draw());
    } else if (!outcome.passedOver.empty()) {
        ShowMessage(messages::CannotPlay(outcome.passedOver, TurnLine(game_.CurrentPlayer())));
    } else {
        ShowTurnPrompt(game_.CurrentPlayer());
    }
    // Runs last, so the callback finds the selection cleared and lastMove_ set. Press and PlayPath
    // announce a win after it returns.
    if (gameChanged_) {
        gameChanged_();
    }
}

}  // namespace orbellis
