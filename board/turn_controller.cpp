// SPDX-License-Identifier: GPL-3.0-or-later
#include "turn_controller.h"

#include <cassert>

#include "planet_colours.h"

namespace orbellis {

TurnController::TurnController(Game& game, PlanetStage& stage, WindowSystem& system, MessagePanel& panel,
                               const PointCircleTable& pointCircles)
    : game_(game), stage_(stage), system_(system), panel_(panel), pointCircles_(pointCircles) {}

void TurnController::NewGame() {
    selectionState_ = kNothingSelected;
    candidateList_.clear();
    ejectionChoices_ = {};
    lastMove_.clear();
    ShowTurnPrompt(game_.CurrentPlayer);
}

void TurnController::EndGame() {
    selectionState_ = kNothingSelected;
    candidateList_.clear();
}

void TurnController::ShowMessage(const QString& french, const QString& english) {
    ShowMessageText(panel_, french, english, kCentreLimit);
}

void TurnController::ShowTurnPrompt(int player) {
    ShowMessage(QStringLiteral("Joueur ") + ColourNamesFr[player] + QStringLiteral(" à vous."),
                ColourNamesEn[player] + QStringLiteral(" player: your turn."));
}

Point TurnController::PointOf(const CircleShape* circle) const {
    const Board& board = game_.board;
    if (circle->Tag() > 0) {
        const PlanetRecord& planet =
            board.Planet(PlanetColourOf(circle->Tag()), PlanetIndexOf(circle->Tag()));
        return {board.Mapping().TopToRow(planet.Top), board.Mapping().LeftToCol(planet.Left)};
    }
    return {board.Mapping().TopToRow(circle->Top()), board.Mapping().LeftToCol(circle->Left())};
}

const MovePathList& TurnController::SelectedMoves() const {
    static const MovePathList kNone;
    if (selectedIndex_ < 1 || selectedIndex_ > kMaxPlanets) {
        return kNone;
    }
    return game_.search.Moves(game_.CurrentPlayer, selectedIndex_);
}

CircleShape* TurnController::PointCircle(Point point) const {
    const std::optional<int> k = game_.board.PointCircleAt(point);
    return k ? pointCircles_[*k] : nullptr;
}

void TurnController::CheckBoard() const {
    assert(game_.IsConsistent());
}

void TurnController::ObjetClick(CircleShape* circle, Qt::KeyboardModifiers modifiers) {
    // Only what is on the board can be pressed; a planet out of the game is not a press on the board.
    if (circle == nullptr || (circle->Tag() > 0 && !circle->isVisible())) {
        return;
    }
    switch (selectionState_) {
        case kNothingSelected:
            ClickWithNothingSelected(circle, modifiers);
            break;
        case kPlanetSelected:
            ClickWithPlanetSelected(circle);
            break;
        default:
            ClickOnEjectionChoice(circle);
            break;
    }
    // A won game goes on: the news comes back after every press as long as the winning position holds.
    if (game_.CheckVictory()) {
        const int w = game_.Winner;
        ShowMessage(QStringLiteral("Bravo joueur ") + ColourNamesFr[w] +
                        QStringLiteral(" vous avez gagné !!!\r\n\r\ncliquez sur Quitter"),
                    QStringLiteral("Well done, ") + ColourNamesEn[w] +
                        QStringLiteral(" player: you WON !!!\r\n\r\nclic on QUIT"));
    }
}

void TurnController::ClickWithNothingSelected(CircleShape* circle, Qt::KeyboardModifiers modifiers) {
    if (circle->Tag() == 0) {
        return;
    }
    const int colour = PlanetColourOf(circle->Tag());
    const int index = PlanetIndexOf(circle->Tag());
    if (colour != game_.CurrentPlayer) {
        ShowTurnPrompt(game_.CurrentPlayer);
        return;
    }
    game_.search.ComputeMoves(colour, index);
    if (game_.search.Moves(colour, index).empty()) {
        ShowMessage(QStringLiteral("Cette planète ne peut pas se déplacer."),
                    QStringLiteral("This planet cannot be moved."));
        return;
    }
    selectionState_ = kPlanetSelected;
    selectedIndex_ = index;
    // A thick outline marks the selection; on a black planet only a white one shows.
    stage_.SetOutline(colour, index, colour == kBlack ? QColor(Qt::white) : circle->OutlineColour(), 3);
    const QString selectedFr = QStringLiteral(
        "Choisissez maintenant votre destination.\r\n\r\nPour déselectionner : recliquer sur la planète.");
    const QString selectedEn =
        QStringLiteral("Select now your destination.\r\n\r\nTo deselect your planet: clic again on it.");
    ShowMessage(selectedFr, selectedEn);
    if (modifiers & Qt::ShiftModifier) {
        ShowMessage(QStringLiteral("Ce sont les centres possibles."),
                    QStringLiteral("These are the possible centres."));
        ShowCentres();
    }
    if (modifiers & Qt::ControlModifier) {
        ShowMessage(QStringLiteral("Ce sont les destinations possibles."),
                    QStringLiteral("These are the possible destinations."));
        ShowDestinations();
    }
    ShowMessage(selectedFr, selectedEn);
}

void TurnController::Deselect() {
    selectionState_ = kNothingSelected;
    stage_.ResetOutline(game_.CurrentPlayer, selectedIndex_);
}

void TurnController::ClickWithPlanetSelected(CircleShape* circle) {
    if (circle == stage_.Circle(game_.CurrentPlayer, selectedIndex_)) {
        Deselect();
        ShowTurnPrompt(game_.CurrentPlayer);
        return;
    }
    switch (MatchDestination(circle)) {
        case Match::SingleCandidate:
            PlayChosenPath();
            break;
        case Match::EjectionChoice:
            break;
        case Match::Refused:
            ShowMessage(QStringLiteral("Destination impossible."),
                        QStringLiteral("This is not a possible destination."));
            break;
    }
}

TurnController::Match TurnController::MatchDestination(CircleShape* circle) {
    const Point destination = PointOf(circle);
    const WarningSink& sink = game_.board.Sink();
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
    if (choice0 == choice1) {
        return Match::SingleCandidate;
    }
    ejectionChoices_ = {choice0, choice1};
    ShowMessage(QStringLiteral("Choisissez le point de destination de la planète éjectée."),
                QStringLiteral("Select the destination point of the ejected planet."));
    selectionState_ = kEjectionChoice;
    for (int flash = 0; flash < 4; ++flash) {
        for (CircleShape* choice : ejectionChoices_) {
            choice->SetFillSolid();
            choice->repaint();
        }
        system_.Pause(300);
        for (CircleShape* choice : ejectionChoices_) {
            choice->ClearFill();
            choice->repaint();
        }
        system_.Pause(200);
    }
    return Match::EjectionChoice;
}

void TurnController::ClickOnEjectionChoice(CircleShape* circle) {
    const Point point = PointOf(circle);
    const WarningSink& sink = game_.board.Sink();
    auto landsThere = [&](const std::string& path) {
        const auto last = LastStep(path, sink);
        return last && StepLanding(*last) == point;
    };
    for (int pass = 0; pass < 2 && !candidateList_.empty(); ++pass) {
        if (!landsThere(candidateList_.front())) {
            candidateList_.erase(candidateList_.begin());
        }
    }
    if (candidateList_.empty()) {
        ShowMessage(QStringLiteral("Choisissez une destination proposée."),
                    QStringLiteral("Select a highlighted point."));
        selectionState_ = kPlanetSelected;
        return;
    }
    for (CircleShape* choice : ejectionChoices_) {
        if (choice != nullptr) {
            choice->ClearFill();
            choice->repaint();
        }
    }
    PlayChosenPath();
}

void TurnController::PlayChosenPath() {
    if (candidateList_.empty()) {
        return;
    }
    const std::string path = candidateList_.front();
    ShowMessage(QString(), QString());
    stage_.PlayMovePath(path);
    if (const auto first = FirstStep(path, game_.board.Sink())) {
        stage_.ResetOutline(first->MoverColour, first->MoverIndex);
    }
    lastMove_ = path;
    candidateList_.clear();
    selectionState_ = kNothingSelected;
    CheckBoard();
    const Game::TurnPass pass = game_.PassTurn();
    if (pass.blockedPlayer != 0) {
        const int p = pass.blockedPlayer;
        const int m = game_.CurrentPlayer;
        ShowMessage(QStringLiteral("Le joueur ") + ColourNamesFr[p] + QStringLiteral(" ne peut pas jouer\n") +
                        QStringLiteral("Joueur ") + ColourNamesFr[m] + QStringLiteral(" à vous."),
                    ColourNamesEn[p] + QStringLiteral(" player cannot play :\n") + ColourNamesEn[m] +
                        QStringLiteral(" player: your turn."));
    } else {
        ShowTurnPrompt(game_.CurrentPlayer);
    }
}

}  // namespace orbellis
