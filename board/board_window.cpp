// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_window.h"

#include <algorithm>

#include "board_messages.h"
#include "fonts.h"
#include "game_setup.h"
#include "label.h"
#include "planet_colours.h"
#include "program_state.h"

namespace orbellis {

namespace {

const QColor kPointSilver(192, 192, 192);

}  // namespace

TFPlateau::TFPlateau(WindowSystem& system)
    : Form(system, QStringLiteral("Jouer à ORBELLIS")),
      game_(system.Warnings()),
      view_(0, system.Warnings()) {
    setFont(SansFont(11, false));
    // Each zone is tested on its own, in this order; the button is not looked at.
    background_ = new ZonedBackground(*this, QStringLiteral(":/pictures/plateau_fond_fr.jpg"),
                                      QStringLiteral(":/pictures/plateau_fond_en.jpg"),
                                      {{kCancelZone, [this] { Cancel(); }},
                                       {kDestinationsZone, [this] { controller_->DestinationsZone(); }},
                                       {kCentresZone, [this] { controller_->CentresZone(); }},
                                       {kQuitZone, [this] {
                                            leaving_ = true;
                                            Close();
                                        }}});
    background_->SetPressHandler(
        [this](QPoint position) { HandlePress([this, position] { background_->Press(position); }); });
    const QRect layoutPlace(504, 226, 100, 100);
    for (int count : {3, 4, 2}) {
        layouts_[count] =
            new Picture(this, QStringLiteral(":/pictures/layout_c%1.bmp").arg(count), layoutPlace);
    }
    const QFont captionFont = InformalFont(13, true);
    voirCentre_ =
        MakeLabel(this, QStringLiteral("Voir les centres"), QRect(510, 130, 98, 17), captionFont, Qt::white);
    voirDestination_ = MakeLabel(this, QStringLiteral("Voir les destinations"), QRect(510, 172, 129, 15),
                                 captionFont, Qt::white);
    annuler_ =
        MakeLabel(this, QStringLiteral("Annuler le coup"), QRect(510, 371, 114, 15), captionFont, Qt::white);
    for (QWidget* hidden : std::initializer_list<QWidget*>{layouts_[2], layouts_[3], layouts_[4], voirCentre_,
                                                           voirDestination_, annuler_}) {
        hidden->hide();
    }

    panel1_ = new QWidget(this);
    panel1_->setGeometry(QRect(kPanelOrigin, QSize(450, 450)));
    panel1_->setAutoFillBackground(true);
    QPalette black = panel1_->palette();
    black.setColor(QPalette::Window, Qt::black);
    panel1_->setPalette(black);
    // The board keeps the arrow; only the current player's planets show the hand.
    panel1_->setCursor(Qt::ArrowCursor);
    plateauBleu_ = new Picture(panel1_, QStringLiteral(":/pictures/plateau_bleu.jpg"), QRect(0, 0, 450, 450));

    auto press = [this](CircleShape* circle, Qt::MouseButton, Qt::KeyboardModifiers modifiers) {
        HandlePress([this, circle, modifiers] {
            // While the computer is to move, the board is its own.
            if (ComputerToMove()) {
                return;
            }
            if (const auto onBoard = PressOn(circle, modifiers)) {
                controller_->Press(*onBoard);
            }
        });
    };
    // The point circles first, so that the planets stand above them and catch the presses on their points.
    for (int k = 1; k <= kPointCircleCount; ++k) {
        auto* point = new CircleShape(panel1_, 25, kPointSilver, 0);
        point->SetOutline(Qt::black, 0);
        point->ClearFill();
        connect(point, &CircleShape::pressed, this, press);
        pointCircles_[k] = point;
    }
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            CircleShape* planet = MakePlanetCircle(panel1_, static_cast<PlanetLook>(colour), colour, index);
            connect(planet, &CircleShape::pressed, this, press);
            connect(planet, &CircleShape::hovered, this, [this](CircleShape* circle) { pionmove(circle); });
            planetCircles_[colour][index] = planet;
        }
    }

    fenetreMessage_ =
        new MessagePanel(this, QRect(470, 24, 163, 89), SansFont(12, true), MessagePanel::Frame::Flat);
    fenetreMessage_->setCursor(Qt::ArrowCursor);

    stage_ = std::make_unique<PlanetStage>(view_, system, planetCircles_, BoardStageSettings());
    controller_ = std::make_unique<TurnController>(game_, *stage_, system, *fenetreMessage_, pointCircles_);
    thinking_ = std::make_unique<ComputerThinking>(
        ComputerThinking::MoveChooser{},
        [this](int search, std::optional<std::string> move) { ComputerFound(search, move); });
    controller_->SetGameChanged([this] {
        KeepGame();
        NextTurn();
    });
    controller_->SetComputerPlays([this](int player) { return SeatLevel(player) != 0; });
}

void TFPlateau::ShowLayout(int playerCount) {
    for (int count = 2; count <= 4; ++count) {
        layouts_[count]->setVisible(count == playerCount);
    }
    if (playerCount >= 2 && playerCount <= 4) {
        layouts_[playerCount]->repaint();
    }
}

void TFPlateau::SetCaptions() {
    if (FrenchMode) {
        voirCentre_->setText(QStringLiteral("Voir les centres"));
        voirDestination_->setText(QStringLiteral("Voir les destinations"));
        annuler_->setText(QStringLiteral("Annuler le coup"));
    } else {
        voirCentre_->setText(QStringLiteral("See the centres"));
        voirDestination_->setText(QStringLiteral("See the destinations"));
        annuler_->setText(QStringLiteral("Cancel"));
    }
    // The first caption grows with its text; the others keep their width.
    voirCentre_->resize(std::max(98, voirCentre_->sizeHint().width()), voirCentre_->height());
}

void TFPlateau::FormActivate() {
    leaving_ = false;
    ForgetKeys();
    pendingPresses_.clear();
    SetCaptions();
    background_->Show();
    for (QLabel* caption : {voirCentre_, voirDestination_, annuler_}) {
        caption->show();
        caption->repaint();
    }

    // Whatever a game before this one left, the board starts bare and every planet looks as created.
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            view_.Planet(colour, index).Visible = false;
            stage_->ResetOutline(colour, index);
            stage_->RestoreFill(colour, index);
            stage_->Mirror(colour, index);
        }
    }
    LayoutPointCircles(view_);
    for (int k = 1; k <= kPointCircleCount; ++k) {
        CircleShape* point = pointCircles_[k];
        point->move(view_.PointCircles[k].Left, view_.PointCircles[k].Top);
        point->ClearFill();
        point->show();
    }
    finishedKept_ = false;
    saveFailureSaid_ = false;
    if (resume_) {
        GoOnWithResumedGame();
    } else {
        StartNewGame();
    }
    controller_->NewGame();
    NextTurn();
}

int TFPlateau::SeatLevel(int colour) const {
    return colour >= 1 && colour <= static_cast<int>(seats_.size())
               ? seats_[static_cast<std::size_t>(colour - 1)].level
               : 0;
}

void TFPlateau::NextTurn() {
    thinking_->Stop();
    hintSearch_ = 0;
    if (!IsModalOpen() || leaving_ || game_.Winner() != 0 || game_.NobodyCanMove() || !ComputerToMove()) {
        return;
    }
    thinking_->Start(game_, SeatLevel(game_.CurrentPlayer()), computerPaceMs_);
}

void TFPlateau::ComputerFound(int search, const std::optional<std::string>& move) {
    // Played in its turn, as a press would be; a move found for a game that has changed since is dropped.
    HandlePress([this, search, move] {
        if (search != thinking_->Latest() || !move) {
            return;
        }
        if (search == hintSearch_) {
            hintSearch_ = 0;
            FlashHint(*move);
            return;
        }
        if (ComputerToMove() && game_.Winner() == 0) {
            controller_->PlayPath(*move);
        }
    });
}

void TFPlateau::Cancel() {
    const bool computers =
        std::any_of(seats_.begin(), seats_.end(), [](const Seat& seat) { return seat.IsComputer(); });
    if (!computers) {
        controller_->UndoLastMove();
        return;
    }
    thinking_->Stop();
    hintSearch_ = 0;
    controller_->TakeBackToAPerson();
}

void TFPlateau::ShowHint() {
    if (ComputerToMove() || thinking_->Thinking() || game_.NobodyCanMove() || !IsModalOpen()) {
        return;
    }
    hintSearch_ = thinking_->Start(game_, kHintLevel, 0);
}

void TFPlateau::FlashHint(const std::string& move) {
    const auto first = FirstStep(move, game_.Sink());
    const auto last = LastStep(move, game_.Sink());
    if (!first || !last || !game_.IsLegal(move)) {
        return;
    }
    controller_->ShowMessage(board_messages::Hint());
    CircleShape* planet = planetCircles_[first->MoverColour][first->MoverIndex];
    const Point destination = StepArrival(*last);
    const std::optional<int> k = view_.PointCircleAt(destination);
    CircleShape* hitPlanet = stage_->CircleAt(destination);
    CircleShape* target = hitPlanet != nullptr ? hitPlanet : (k ? pointCircles_[*k] : nullptr);
    for (int flash = 0; flash < 2; ++flash) {
        if (flash > 0) {
            System().Pause(400);
        }
        for (CircleShape* circle : {planet, target}) {
            if (circle != nullptr) {
                circle->SetFill(kDestinationPurple);
                circle->repaint();
            }
        }
        System().Pause(500);
        stage_->RestoreFill(first->MoverColour, first->MoverIndex);
        if (hitPlanet != nullptr) {
            const PlanetRef hit = view_.PlanetAt(destination);
            stage_->RestoreFill(hit.colour, hit.index);
        } else if (target != nullptr) {
            target->ClearFill();
            target->repaint();
        }
    }
    controller_->ShowTurnPrompt(game_.CurrentPlayer());
}

void TFPlateau::StartNewGame() {
    // The planets appear one by one.
    game_.Start(PlayerCount, [this](int, int) {
        stage_->ShowPosition(game_.GetBoard());
        System().Pause(50);
    });
    startPosition_ = game_.GetPosition();
    seats_.clear();
    for (int colour = 1; colour <= game_.Players(); ++colour) {
        seats_.push_back({SeatLevels[static_cast<std::size_t>(colour)]});
    }
    started_ = UniversalTimeNow();
}

void TFPlateau::GoOnWithResumedGame() {
    const auto& [record, game] = *resume_;
    game_ = Game(game, System().Warnings());
    startPosition_ = record.start;
    seats_ = record.seats;
    started_ = record.started;
    finishedKept_ = record.result != RecordResult::Unfinished;
    resume_.reset();
    stage_->ShowPosition(game_.GetBoard());
}

void TFPlateau::ResumeAtNextOpening(const GameRecord& record, const Game& game) {
    resume_.emplace(record, game);
}

GameRecord TFPlateau::Record() const {
    return RecordOf(game_, startPosition_, seats_, FrenchMode ? "fr" : "en", started_);
}

void TFPlateau::KeepGame() {
    const GameRecord record = Record();
    std::string failure = keeper_.saveCurrent ? keeper_.saveCurrent(record) : std::string();
    if (record.result != RecordResult::Unfinished && !finishedKept_ && keeper_.keepFinished) {
        finishedKept_ = true;
        const std::string kept = keeper_.keepFinished(record);
        if (failure.empty()) {
            failure = kept;
        }
    }
    // Once is enough: the players go on with their game either way.
    if (!failure.empty() && !saveFailureSaid_) {
        saveFailureSaid_ = true;
        controller_->AddToMessage(board_messages::CannotSave());
    }
}

std::string TFPlateau::SetPosition(const Position& position) {
    std::string error = game_.SetPosition(position);
    if (error.empty()) {
        stage_->ShowPosition(game_.GetBoard());
        controller_->NewGame();
    }
    return error;
}

std::optional<BoardPress> TFPlateau::PressOn(const CircleShape* circle,
                                             Qt::KeyboardModifiers modifiers) const {
    if (circle == nullptr) {
        return std::nullopt;
    }
    if (circle->Tag() == 0) {
        const PixelMapping& mapping = view_.Mapping();
        return BoardPress{
            {mapping.TopToRow(circle->Top()), mapping.LeftToCol(circle->Left())}, {}, modifiers};
    }
    // Only what is on the board can be pressed; a planet out of the game is not a press on the board.
    const PlanetRef planet{PlanetColourOf(circle->Tag()), PlanetIndexOf(circle->Tag())};
    if (!circle->isVisible() || !game_.GetBoard().Planet(planet.colour, planet.index).Visible) {
        return std::nullopt;
    }
    return BoardPress{game_.GetBoard().PlanetPoint(planet.colour, planet.index), planet, modifiers};
}

void TFPlateau::FormDeactivate() {
    // No thinking outlives the game it was for.
    thinking_->Stop();
    // A game left before its first move leaves the game saved before it as it was.
    if (!game_.History().empty() && keeper_.saveCurrent) {
        keeper_.saveCurrent(Record());
    }
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            view_.Planet(colour, index).Visible = false;
            stage_->Mirror(colour, index);
            stage_->ResetOutline(colour, index);
        }
    }
    controller_->EndGame();
    ShowLayout(0);
}

void TFPlateau::HandlePress(std::function<void()> press) {
    pendingPresses_.push_back(std::move(press));
    if (handlingPress_) {
        return;
    }
    handlingPress_ = true;
    while (!pendingPresses_.empty()) {
        std::function<void()> next = std::move(pendingPresses_.front());
        pendingPresses_.pop_front();
        // Presses that come after the quit press belong to no game.
        if (!leaving_) {
            next();
        }
    }
    handlingPress_ = false;
}

void TFPlateau::pionmove(CircleShape* planet) {
    const bool current = PlanetColourOf(planet->Tag()) == game_.CurrentPlayer();
    planet->setCursor(current ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace orbellis
