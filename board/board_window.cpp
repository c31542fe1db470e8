// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_window.h"

#include <algorithm>

#include "ai/computer_player.h"
#include "board/board_messages.h"
#include "board/planet_colours.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "rules/game_setup.h"

namespace orbellis {

// Every level a seat may name is one the computer players play.
static_assert(kLowestSeatLevel == ai::kLowestLevel && kHighestSeatLevel == ai::kHighestLevel);

namespace {

const QColor kPointSilver(192, 192, 192);

// The planets appear one by one at this pace, whatever the animation speed.
constexpr int kPlacementPauseMs = 50;

}  // namespace

BoardWindow::BoardWindow(WindowSystem& system)
    : Form(system, QStringLiteral("Jouer à ORBELLIS")), presses_(system.GetClock(), this) {
    // Presses that come after the quit press belong to no game.
    presses_.DropWhile([this] { return leaving_; });
    setFont(SansFont(11, false));
    // Each zone is tested on its own, in this order; the button is not looked at.
    background_ = new ZonedBackground(
        *this, QStringLiteral(":/pictures/plateau_fond_fr.jpg"),
        QStringLiteral(":/pictures/plateau_fond_en.jpg"),
        {{kCancelZone, [this] { Cancel(); }},
         {kDestinationsZone, [this] { zoneTask_ = controller_->DestinationsZone(); }},
         {kCentresZone, [this] { zoneTask_ = controller_->CentresZone(); }},
         {kQuitZone,
          [this] {
              leaving_ = true;
              Close();
          }},
         {kPlayAgainZone, [this] { zoneTask_ = PlayAgainNow(); },
          [this] { return offersWhatNext_ && seatPlayers_->AllowsPlayAgain(); }},
         {kWatchAgainZone, [this] { WatchAgain(); }, [this] { return offersWhatNext_; }}});
    background_->SetPressHandler(
        [this](QPoint position) {
            HandlePress([this, position] {
                background_->Press(position);
                // What a zone set off that waits on the clock (a flash, a new game's planets) goes on as
                // the press's own.
                return std::exchange(zoneTask_, Task());
            });
        });
    const QRect layoutPlace(504, 226, 100, 100);
    for (int count : {3, 4, 2}) {
        layouts_[count] =
            new Picture(this, QStringLiteral(":/pictures/layout_c%1.bmp").arg(count), layoutPlace);
    }
    const QFont captionFont = InformalFont(13, true);
    centresCaption_ =
        MakeLabel(this, QStringLiteral("Voir les centres"), QRect(510, 130, 98, 17), captionFont, Qt::white);
    destinationsCaption_ = MakeLabel(this, QStringLiteral("Voir les destinations"), QRect(510, 172, 129, 15),
                                     captionFont, Qt::white);
    cancelCaption_ =
        MakeLabel(this, QStringLiteral("Annuler le coup"), QRect(510, 371, 114, 15), captionFont, Qt::white);
    // What follows the end of a game: drawn where the start layout stands while a game goes on.
    const std::array<HotZone, 2> whatNext{kPlayAgainZone, kWatchAgainZone};
    for (std::size_t k = 0; k < whatNext.size(); ++k) {
        const HotZone& zone = whatNext[k];
        Picture* ball = new Picture(
            this, k == 0 ? QStringLiteral(":/pictures/rejouer.bmp") : QStringLiteral(":/pictures/revoir.bmp"),
            QRect(zone.cx - 18, zone.cy - 18, 36, 36));
        ball->setAttribute(Qt::WA_TransparentForMouseEvents);
        whatNextBalls_[k] = ball;
    }
    playAgainCaption_ = MakeLabel(this, QStringLiteral("Rejouer"), QRect(510, kPlayAgainZone.cy - 9, 120, 17),
                                  captionFont, Qt::white);
    watchAgainCaption_ = MakeLabel(this, QStringLiteral("Revoir la partie"),
                                   QRect(510, kWatchAgainZone.cy - 9, 120, 17), captionFont, Qt::white);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             layouts_[2], layouts_[3], layouts_[4], centresCaption_, destinationsCaption_, cancelCaption_,
             whatNextBalls_[0], whatNextBalls_[1], playAgainCaption_, watchAgainCaption_}) {
        hidden->hide();
    }

    boardPanel_ = new QWidget(this);
    boardPanel_->setGeometry(QRect(kPanelOrigin, QSize(450, 450)));
    boardPanel_->setAutoFillBackground(true);
    QPalette black = boardPanel_->palette();
    black.setColor(QPalette::Window, Qt::black);
    boardPanel_->setPalette(black);
    // The board keeps the arrow; only the current player's planets show the hand.
    boardPanel_->setCursor(Qt::ArrowCursor);
    boardPicture_ =
        new Picture(boardPanel_, QStringLiteral(":/pictures/plateau_bleu.jpg"), QRect(0, 0, 450, 450));
    // The background's pixels beneath the board are never seen: the board is decoded into them.
    boardPicture_->LayOver({&background_->French(), &background_->English()});

    auto press = [this](CircleShape* circle, Qt::MouseButton, Qt::KeyboardModifiers modifiers) {
        HandlePress([this, circle, modifiers] {
            // Waiting computers go on at a press on the board.
            if (computersWaiting_) {
                LetComputersGoOn();
                return Task();
            }
            // While a colour that presses do not play is to move, the board is its own.
            if (ComputerToMove()) {
                return Task();
            }
            if (const auto onBoard = PressOn(circle, modifiers)) {
                return controller_->Press(*onBoard);
            }
            return Task();
        });
    };
    // The point circles first, so that the planets stand above them and catch the presses on their points.
    for (int k = 1; k <= kPointCircleCount; ++k) {
        auto* point = new CircleShape(boardPanel_, 25, kPointSilver, 0);
        point->SetOutline(Qt::black, 0);
        point->ClearFill();
        connect(point, &CircleShape::pressed, this, press);
        pointCircles_[k] = point;
    }
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            CircleShape* planet =
                MakePlanetCircle(boardPanel_, static_cast<PlanetLook>(colour), colour, index);
            connect(planet, &CircleShape::pressed, this, press);
            connect(planet, &CircleShape::hovered, this,
                    [this](CircleShape* circle) { ShowPlanetCursor(circle); });
            planetCircles_[colour][index] = planet;
        }
    }

    messages_ =
        new MessagePanel(this, QRect(470, 24, 163, 89), SansFont(12, true), MessagePanel::Frame::Flat);
    messages_->setCursor(Qt::ArrowCursor);

    stage_ = std::make_unique<PlanetStage>(system, planetCircles_, BoardStageSettings());
    controller_ =
        std::make_unique<TurnController>(session_.GetGame(), *stage_, system, *messages_, pointCircles_);
    controller_->SetGameChanged([this] { GameChanged(); });
    controller_->SetPressesPlay([this](int player) { return session_.SeatOf(player).PlaysByPresses(); });
    controller_->SetSeatLines([this](int player) { return seatPlayers_->TurnLine(session_, player); },
                              [this](int player) { return seatPlayers_->VictoryLine(session_, player); });
    hintThinking_ = std::make_unique<ComputerThinking>(
        ComputerThinking::MoveChooser{},
        [this](int search, std::optional<std::string> move) { HintFound(search, move); });
    SetSeatPlayers(std::make_unique<ComputerSeats>());
}

BoardWindow::~BoardWindow() {
    // The threads that think end before the window they answer goes.
    seatPlayers_->Stop();
    hintThinking_->Stop();
}

void BoardWindow::SetSeatPlayers(std::unique_ptr<SeatPlayers> players) {
    if (seatPlayers_) {
        seatPlayers_->Stop();
    }
    seatPlayers_ = std::move(players);
    computerSeats_ = dynamic_cast<ComputerSeats*>(seatPlayers_.get());
    seatPlayers_->SetMoveFound(
        [this](int request, std::optional<std::string> move) { SeatMoveFound(request, move); });
}

void BoardWindow::SetMoveChooser(ComputerThinking::MoveChooser chooser) {
    hintThinking_->SetChooser(chooser);
    if (computerSeats_ != nullptr) {
        computerSeats_->SetChooser(std::move(chooser));
    }
}

void BoardWindow::ShowLayout(int playerCount) {
    playersShownInLayout_ = playerCount;
    for (int count = 2; count <= 4; ++count) {
        layouts_[count]->setVisible(count == playerCount);
    }
    if (playerCount >= 2 && playerCount <= 4) {
        layouts_[playerCount]->repaint();
    }
}

void BoardWindow::SetCaptions() {
    const bool french = System().French();
    centresCaption_->setText(french ? QStringLiteral("Voir les centres") : QStringLiteral("See the centres"));
    destinationsCaption_->setText(french ? QStringLiteral("Voir les destinations")
                                         : QStringLiteral("See the destinations"));
    cancelCaption_->setText(french ? QStringLiteral("Annuler le coup") : QStringLiteral("Cancel"));
    playAgainCaption_->setText(french ? QStringLiteral("Rejouer") : QStringLiteral("Play again"));
    watchAgainCaption_->setText(french ? QStringLiteral("Revoir la partie") : QStringLiteral("Watch again"));
    // The first caption grows with its text; the others keep their width.
    centresCaption_->resize(std::max(98, centresCaption_->sizeHint().width()), centresCaption_->height());
}

void BoardWindow::OpenNewGame(std::vector<Seat> seats) {
    opening_ = Opening::NewGame;
    seatsAsked_ = std::move(seats);
    savedAsked_.reset();
}

void BoardWindow::OpenSavedGame(const GameRecord& record, const Game& game) {
    opening_ = Opening::SavedGame;
    savedAsked_.emplace(record, game);
}

void BoardWindow::SwitchGame() {
    HandlePress([this] {
        if (!IsModalOpen()) {
            return Task();
        }
        seatPlayers_->Stop();
        hintThinking_->Stop();
        session_.Left();
        controller_->EndGame();
        const Opening opening = opening_;
        opening_ = Opening::SettingsGame;
        return Begin(opening);
    });
}

void BoardWindow::SeatsChanged() {
    HandlePress([this] {
        if (IsModalOpen() && !session_.Ended()) {
            controller_->ShowTurnPrompt(session_.GetGame().CurrentPlayer());
            NextTurn();
        }
        return Task();
    });
}

void BoardWindow::Tell(const Bilingual& line) {
    // In its turn: a line that came during a move's animation is added once the move is shown, not
    // overwritten by what the move says.
    HandlePress([this, line] {
        if (IsModalOpen()) {
            controller_->AddToMessage(line);
        }
        return Task();
    });
}

void BoardWindow::ShowFurniture() {
    SetCaptions();
    background_->Show();
    for (QLabel* caption : {centresCaption_, destinationsCaption_, cancelCaption_}) {
        caption->show();
        caption->repaint();
    }
}

void BoardWindow::FormActivate() {
    leaving_ = false;
    ForgetKeys();
    presses_.Clear();
    ShowFurniture();
    const Opening opening = opening_;
    opening_ = Opening::SettingsGame;
    // Its planets appear one by one; a press meanwhile waits for them.
    presses_.Run(Begin(opening));
}

void BoardWindow::FormUncovered() {
    // Back from a window shown over the board (the replay, an invitation, the spectator's address): the game
    // stands as it was left, and goes on. Beginning another here would overwrite the one saved.
    escapeAt_.reset();
    ShowFurniture();
    ShowWhatNext();
}

void BoardWindow::ClearBoard() {
    // Whatever a game before this one left, the board starts bare and every planet looks as created.
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            stage_->SetVisible(colour, index, false);
            stage_->ResetOutline(colour, index);
            stage_->RestoreFill(colour, index);
        }
    }
    for (int k = 1; k <= kPointCircleCount; ++k) {
        CircleShape* point = pointCircles_[k];
        point->move(PointCircleLeft(k), PointCircleTop(k));
        point->ClearFill();
        point->show();
    }
}

Task BoardWindow::Begin(Opening opening) {
    seatPlayers_->Stop();
    hintThinking_->Stop();
    ClearBoard();
    saveFailureSaid_ = false;
    computersWaiting_ = false;
    const std::string language = System().French() ? "fr" : "en";
    if (opening == Opening::SavedGame && savedAsked_) {
        session_ = GameSession(savedAsked_->first, savedAsked_->second, archive_, System().Warnings());
        session_.SetLanguage(language);
        stage_->ShowPosition(session_.GetGame().GetBoard());
    } else {
        std::vector<Seat> seats = seatsAsked_;
        if (opening == Opening::SettingsGame) {
            const Settings& settings = System().GetSettings();
            seats.assign(settings.seats.begin(),
                         settings.seats.begin() + std::clamp(settings.playerCount, 0, kColourCount));
        } else if (opening == Opening::Again) {
            seats = session_.Seats();
        }
        session_ = GameSession(seats, language, archive_, System().Warnings());
        // The planets appear one by one, in the order they are put on the board.
        const Board& board = session_.GetGame().GetBoard();
        for (const PlacedPlanet& planet : session_.GetGame().GetPosition().planets) {
            stage_->ShowPlanet(board, planet.colour, planet.index);
            co_await Sleep(System().GetClock(), kPlacementPauseMs, this);
        }
        stage_->ShowPosition(board);
    }
    savedAsked_.reset();
    movesSeen_ = session_.GetGame().History().size();
    controller_->NewGame();
    // Another Orbellis keeps the game in play: said from the start, and once.
    if (archive_ != nullptr && !session_.Saves()) {
        saveFailureSaid_ = true;
        controller_->AddToMessage(board_messages::SavedByAnother());
    }
    if (sayWhenBegun_) {
        controller_->AddToMessage(*sayWhenBegun_);
        sayWhenBegun_.reset();
    }
    ShowWhatNext();
    NextTurn();
}

void BoardWindow::PlayAgain() {
    HandlePress([this] { return PlayAgainNow(); });
}

Task BoardWindow::PlayAgainNow() {
    if (!offersWhatNext_ || !seatPlayers_->AllowsPlayAgain()) {
        return {};
    }
    return Begin(Opening::Again);
}

void BoardWindow::WatchAgain() {
    if (!offersWhatNext_ || !watchAgain_) {
        return;
    }
    // The replay opens over the board; when it closes the board shows this game again, as it was.
    watchAgain_(session_.Record());
}

void BoardWindow::ShowWhatNext() {
    OfferWhatNext(session_.Players() > 0 && session_.Ended());
}

void BoardWindow::OfferWhatNext(bool offer) {
    offersWhatNext_ = offer;
    for (QWidget* control : std::initializer_list<QWidget*>{whatNextBalls_[0], whatNextBalls_[1],
                                                            playAgainCaption_, watchAgainCaption_}) {
        control->setVisible(offersWhatNext_);
    }
    // Playing again with friends afar is a new invitation, from the options window.
    if (!seatPlayers_->AllowsPlayAgain()) {
        whatNextBalls_[0]->hide();
        playAgainCaption_->hide();
    }
    if (playersShownInLayout_ >= 2 && playersShownInLayout_ <= 4) {
        layouts_[playersShownInLayout_]->setVisible(!offersWhatNext_);
    }
}

bool BoardWindow::ComputerToMove() const {
    return !session_.SeatOf(session_.GetGame().CurrentPlayer()).PlaysByPresses();
}

bool BoardWindow::ComputerThinks() const {
    return seatPlayers_->Busy();
}

void BoardWindow::GameChanged() {
    const std::vector<std::string>& history = session_.GetGame().History();
    if (history.size() > movesSeen_) {
        seatPlayers_->Played(session_, history.back());
    }
    movesSeen_ = history.size();
    const GameSession::SaveOutcome outcome = session_.Changed();
    // Once is enough: the players go on with their game either way.
    if (outcome.saving != GameSession::Saving::Saved && !saveFailureSaid_) {
        saveFailureSaid_ = true;
        controller_->AddToMessage(outcome.saving == GameSession::Saving::KeptByAnother
                                      ? board_messages::SavedByAnother()
                                      : board_messages::CannotSave());
    }
    ShowWhatNext();
    NextTurn();
}

void BoardWindow::NextTurn() {
    seatPlayers_->Stop();
    hintThinking_->Stop();
    if (!IsModalOpen() || leaving_ || computersWaiting_ || session_.Ended() || !ComputerToMove()) {
        return;
    }
    seatPlayers_->Ask(session_, computerPaceMs_);
}

void BoardWindow::SeatMoveFound(int request, const std::optional<std::string>& move) {
    // Played in its turn, as a press would be; a move found for a game that has changed since is dropped.
    HandlePress([this, request, move] {
        if (request != seatPlayers_->Latest() || !move || computersWaiting_) {
            return Task();
        }
        if (ComputerToMove() && !session_.Ended()) {
            return controller_->PlayPath(*move);
        }
        return Task();
    });
}

void BoardWindow::Cancel() {
    if (!seatPlayers_->AllowsCancel()) {
        controller_->ShowMessage(board_messages::NoCancelAcrossMachines());
        return;
    }
    const std::vector<Seat>& seats = session_.Seats();
    const bool othersPlay =
        std::any_of(seats.begin(), seats.end(), [](const Seat& seat) { return !seat.PlaysByPresses(); });
    if (!othersPlay) {
        controller_->UndoLastMove();
        return;
    }
    seatPlayers_->Stop();
    hintThinking_->Stop();
    if (session_.SomeonePresses()) {
        controller_->TakeBackToAPerson();
        return;
    }
    // Nobody presses for any colour: one move back, and the computers wait to be let go on.
    computersWaiting_ = true;
    if (session_.GetGame().History().empty()) {
        controller_->ShowMessage(board_messages::ComputersWaiting());
        return;
    }
    controller_->TakeBackOneMove();
}

void BoardWindow::LetComputersGoOn() {
    if (!computersWaiting_) {
        return;
    }
    computersWaiting_ = false;
    controller_->ShowTurnPrompt(session_.GetGame().CurrentPlayer());
    NextTurn();
}

void BoardWindow::ShowHint() {
    const Game& game = session_.GetGame();
    if (ComputerToMove() || hintThinking_->Thinking() || session_.Ended() || !IsModalOpen()) {
        return;
    }
    hintThinking_->Start(game, ai::kHintLevel, 0);
}

void BoardWindow::HintFound(int search, const std::optional<std::string>& move) {
    HandlePress([this, search, move] {
        if (search == hintThinking_->Latest() && move) {
            return FlashHint(*move);
        }
        return Task();
    });
}

Task BoardWindow::FlashHint(std::string move) {
    Game& game = session_.GetGame();
    const auto first = FirstStep(move, game.Sink());
    const auto last = LastStep(move, game.Sink());
    if (!first || !last || !game.IsLegal(move)) {
        co_return;
    }
    controller_->ShowMessage(board_messages::Hint());
    CircleShape* planet = planetCircles_[first->MoverColour][first->MoverIndex];
    const Point destination = StepArrival(*last);
    const std::optional<int> k = PointCircleAt(pointCircles_, destination, System().Warnings());
    CircleShape* hitPlanet = stage_->CircleAt(destination);
    CircleShape* target = hitPlanet != nullptr ? hitPlanet : (k ? pointCircles_[*k] : nullptr);
    for (int flash = 0; flash < 2; ++flash) {
        if (flash > 0) {
            co_await Sleep(System().GetClock(), 400, this);
        }
        for (CircleShape* circle : {planet, target}) {
            if (circle != nullptr) {
                circle->SetFill(kDestinationPurple);
                circle->repaint();
            }
        }
        co_await Sleep(System().GetClock(), 500, this);
        stage_->RestoreFill(first->MoverColour, first->MoverIndex);
        if (hitPlanet != nullptr) {
            const PlanetRef hit = stage_->PlanetAt(destination);
            stage_->RestoreFill(hit.colour, hit.index);
        } else if (target != nullptr) {
            target->ClearFill();
            target->repaint();
        }
    }
    controller_->ShowTurnPrompt(game.CurrentPlayer());
}

std::string BoardWindow::SetPosition(const Position& position) {
    std::string error = session_.GetGame().SetPosition(position);
    if (error.empty()) {
        stage_->ShowPosition(session_.GetGame().GetBoard());
        controller_->NewGame();
        ShowWhatNext();
    }
    return error;
}

std::optional<BoardPress> BoardWindow::PressOn(const CircleShape* circle,
                                               Qt::KeyboardModifiers modifiers) const {
    if (circle == nullptr) {
        return std::nullopt;
    }
    if (circle->Tag() == 0) {
        return BoardPress{{PixelToPoint(circle->Top()), PixelToPoint(circle->Left())}, {}, modifiers};
    }
    // Only what is on the board can be pressed; a planet out of the game is not a press on the board.
    const Board& board = session_.GetGame().GetBoard();
    const PlanetRef planet{PlanetColourOf(circle->Tag()), PlanetIndexOf(circle->Tag())};
    if (!circle->isVisible() || !board.IsOnBoard(planet.colour, planet.index)) {
        return std::nullopt;
    }
    return BoardPress{board.PlanetPoint(planet.colour, planet.index), planet, modifiers};
}

void BoardWindow::FormDeactivate() {
    // No thinking, and no animation or flash, outlives the game it was for.
    presses_.Clear();
    seatPlayers_->Stop();
    hintThinking_->Stop();
    session_.Left();
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            stage_->SetVisible(colour, index, false);
            stage_->ResetOutline(colour, index);
        }
    }
    controller_->EndGame();
    ShowLayout(0);
    OfferWhatNext(false);
    if (onClose_) {
        onClose_();
    }
}

void BoardWindow::HandlePress(std::function<Task()> press) {
    presses_.Push(std::move(press));
}

bool BoardWindow::Animating() const {
    return presses_.Busy();
}

void BoardWindow::ShowPlanetCursor(CircleShape* planet) {
    const bool current = PlanetColourOf(planet->Tag()) == session_.GetGame().CurrentPlayer();
    planet->setCursor(current ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace orbellis
