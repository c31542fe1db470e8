// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted/demo_window.h"

#include <QStringList>
#include <algorithm>

#include "board/planet_colours.h"
#include "platform/fonts.h"
#include "platform/key_input.h"
#include "platform/message_panel.h"
#include "platform/picture.h"
#include "rules/game.h"
#include "rules/game_setup.h"
#include "scripted/analysis_thread.h"
#include "scripted/demo_script.h"

namespace orbellis {

namespace {

// Its board picture draws the columns three pixels further right than the game's board.
constexpr PixelMapping kDemoMapping{3};

// The planets appear one by one at this pace, whatever the animation speed.
constexpr int kPlacementPauseMs = 50;

// A kept game that plays by itself rests this many animation frames between two moves, so that each
// position can be seen.
constexpr int kPlayRestFrames = 25;

// "les Bleus" / "Blues": the colours as teams, in the end texts.
const std::array<QString, kColourCount + 1> kTeamsFr{QString(), QStringLiteral("les Blancs"),
                                                     QStringLiteral("les Noirs"), QStringLiteral("les Bleus"),
                                                     QStringLiteral("les Rouges")};
const std::array<QString, kColourCount + 1> kTeamsEn{QString(), QStringLiteral("Whites"),
                                                     QStringLiteral("Blacks"), QStringLiteral("Blues"),
                                                     QStringLiteral("Reds")};

// A kept game's header says more than the demonstration's texts; a smaller size of the same face lets four
// players, the result and the move fit the panel.
constexpr int kKeptGameTextPixels = 11;
constexpr int kDemonstrationTextPixels = 16;

QString ColourFr(int colour) {
    QString name = ColourNamesFr[colour];
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

}  // namespace

Bilingual KeptGameHeader(const GameRecord& record, int moveShown) {
    // Spaces that do not break keep each seat, and the move count, on one line: the text wraps after a
    // comma, as French sets a colon.
    const QChar glue(0x00A0);
    QStringList seatsFr;
    QStringList seatsEn;
    for (std::size_t k = 0; k < record.seats.size(); ++k) {
        const int colour = static_cast<int>(k) + 1;
        const Seat& seat = record.seats[k];
        const QString level = QString::number(seat.level);
        seatsFr << ColourFr(colour) + glue + QStringLiteral(":") + glue +
                       (seat.IsComputer() ? QStringLiteral("ordinateur") + glue + level
                                          : QStringLiteral("vous"));
        seatsEn << ColourNamesEn[colour] + QStringLiteral(":") + glue +
                       (seat.IsComputer() ? QStringLiteral("computer") + glue + level
                                          : QStringLiteral("you"));
    }
    QString resultFr;
    QString resultEn;
    switch (record.result) {
        case RecordResult::Won:
            resultFr = ColourFr(record.winner) + QStringLiteral(" a gagné");
            resultEn = ColourNamesEn[record.winner] + QStringLiteral(" won");
            break;
        case RecordResult::Draw:
            resultFr = QStringLiteral("Partie nulle");
            resultEn = QStringLiteral("A draw");
            break;
        case RecordResult::Unfinished:
            resultFr = QStringLiteral("Partie inachevée");
            resultEn = QStringLiteral("Unfinished");
            break;
    }
    const QString count =
        QString::number(moveShown) + glue + QStringLiteral("/") + glue + QString::number(record.moves.size());
    const QString lineBreak = QStringLiteral("\r\n");
    return {seatsFr.join(QStringLiteral(", ")) + lineBreak + resultFr + lineBreak + QStringLiteral("coup") +
                glue + count,
            seatsEn.join(QStringLiteral(", ")) + lineBreak + resultEn + lineBreak + QStringLiteral("move") +
                glue + count};
}

DemoWindow::DemoWindow(WindowSystem& system)
    : SteppedWindow(system, {QStringLiteral("Demo du jeu ORBELLIS"),
                             QStringLiteral(":/pictures/demo_fond_fr.jpg"),
                             QStringLiteral(":/pictures/demo_fond_en.jpg"),
                             HotZone{525, 337, 15},
                             HotZone{569, 337, 15},
                             {{kSavedGamesZone, [this] { ShowNextSavedGame(); }},
                              {kPlayZone, [this] { zoneTask_ = PlayOrPauseNow(); }, [this] { return KeptGame(); }}}}),
      board_(2, system.Warnings()) {
    // The start layout of the game shown: the demonstration's two players, or a saved game's count.
    for (int players = 2; players <= 4; ++players) {
        Picture* layout = new Picture(this, QStringLiteral(":/pictures/layout_c%1.bmp").arg(players),
                                      QRect(496, 152, 100, 100));
        layout->setVisible(players == 2);
        layoutPictures_[static_cast<std::size_t>(players)] = layout;
    }

    const QRect playPlace(kPlayZone.cx - 18, kPlayZone.cy - 18, 36, 36);
    playBall_ = new Picture(this, QStringLiteral(":/pictures/demo_lire.bmp"), playPlace);
    pauseBall_ = new Picture(this, QStringLiteral(":/pictures/demo_pause.bmp"), playPlace);
    for (Picture* ball : {playBall_, pauseBall_}) {
        // The background's zone takes the presses and shows the hand.
        ball->setAttribute(Qt::WA_TransparentForMouseEvents);
        ball->hide();
    }

    // Over the layout picture's corner of the sky, clear of the message panel and of the play ball.
    graph_ = new StandingGraph(this, QPoint(468, 128));
    graph_->hide();
    connect(graph_, &Picture::pressed, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint at) {
                if (button == Qt::LeftButton) {
                    Act([this, move = graph_->MoveAt(at)] {
                        JumpTo(move);
                        return Task();
                    });
                }
            });
    analysis_ = std::make_unique<AnalysisThread>(
        [this](int move, const ai::Standing& standing) { HeardStanding(move, standing); });

    boardPanel_ = AddBoardPanel(QRect(0, 30, 450, 450));
    boardPicture_ =
        new Picture(boardPanel_, QStringLiteral(":/pictures/demo_plateau.jpg"), QRect(0, 0, 450, 450));
    // The background's pixels beneath the board are never seen: the board is decoded into them.
    LayOverBackground(*boardPicture_);

    // Back to front as the board shows them when two overlap: White, Red, Black, Blue.
    PlanetStage::CircleTable circles{};
    for (const auto& [colour, look] :
         {std::pair(kWhite, PlanetLook::White), std::pair(kRed, PlanetLook::Red),
          std::pair(kBlack, PlanetLook::Black), std::pair(kBlue, PlanetLook::Blue)}) {
        for (int i = 1; i <= kMaxPlanets; ++i) {
            circles[colour][i] = MakePlanetCircle(boardPanel_, look, colour, i);
        }
    }
    StageSettings settings = BoardStageSettings();
    settings.pixels = kDemoMapping;
    stage_ = std::make_unique<PlanetStage>(system, circles, settings);

    AddMessagePanel(QRect(472, 32, 147, 89), InformalFont(kDemonstrationTextPixels, true));
}

DemoWindow::~DemoWindow() = default;

void DemoWindow::FormActivate() {
    actions_.Clear();
    ShowBackground();
    boardPicture_->repaint();
    // A game of two, as far as the rest of the program can tell.
    System().GetSettings().playerCount = 2;
    savedGameShown_ = -1;
    StopPlaying();
    if (openOn_) {
        GameRecord record = std::move(*openOn_);
        openOn_.reset();
        Show({record.moves, record.start, record});
        return;
    }
    replay_ = {};
    analysis_->Stop();
    graph_->hide();
    ShowPlayBall();
    Messages().setFont(InformalFont(kDemonstrationTextPixels, true));
    board_.SetPlayers(2);
    for (int players = 2; players <= 4; ++players) {
        layoutPictures_[static_cast<std::size_t>(players)]->setVisible(players == 2);
    }
    // Its planets appear one by one; a press meanwhile waits for them.
    actions_.Run(OpenDemonstration());
}

Task DemoWindow::OpenDemonstration() {
    co_await PlaceDemoPlanets();
    SayPlaying();
    LoadDemoScript();
}

void DemoWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (KeptGame() && IsPlainKey(*event)) {
        // Each in its turn, after the move under way.
        auto act = [this](std::function<void()> action) {
            Act([action = std::move(action)] {
                action();
                return Task();
            });
        };
        if (event->isAutoRepeat()) {
            // A held arrow steps once for every repeat, each step at once so that none piles up.
            if (key == Qt::Key_Right) {
                act([this] {
                    StopPlaying();
                    StepAtOnce();
                });
                return;
            }
            if (key == Qt::Key_Left) {
                act([this] {
                    StopPlaying();
                    PreviousMove();
                });
                return;
            }
        } else if (key == Qt::Key_Space) {
            PressZone(kPlayZone);
            return;
        } else if (key == Qt::Key_Home) {
            act([this] { JumpTo(0); });
            return;
        } else if (key == Qt::Key_End) {
            act([this] { JumpTo(static_cast<int>(replay_.moves.size())); });
            return;
        } else if (key == Qt::Key_T) {
            act([this] { JumpToNextTurn(); });
            return;
        }
    }
    if (!event->isAutoRepeat() && IsPlainKey(*event) && (key == Qt::Key_Y || key == Qt::Key_V)) {
        PressZone(kSavedGamesZone);
        return;
    }
    SteppedWindow::keyPressEvent(event);
}

std::vector<KeyHelpLine> DemoWindow::KeyHelp() const {
    std::vector<KeyHelpLine> keys = SteppedWindow::KeyHelp();
    const KeyHelpLine yourGames{{QStringLiteral("V ou Y"), QStringLiteral("Y or V")},
                                {QStringLiteral("vos parties terminées, la plus récente d'abord"),
                                 QStringLiteral("your finished games, newest first")}};
    const std::vector<KeyHelpLine> keptGames{{{QStringLiteral("Espace"), QStringLiteral("Space")},
                                              {QStringLiteral("une partie gardée se joue seule, ou s'arrête"),
                                               QStringLiteral("a kept game plays by itself, or stops")}},
                                             {{QStringLiteral("Début, Fin"), QStringLiteral("Home, End")},
                                              {QStringLiteral("au début, à la fin de la partie gardée"),
                                               QStringLiteral("to the start, to the end of the kept game")}},
                                             {{QStringLiteral("T"), QStringLiteral("T")},
                                              {QStringLiteral("juste avant le tournant suivant de la partie"),
                                               QStringLiteral("just before the game's next turning point")}},
                                             {{QStringLiteral("Flèche tenue"), QStringLiteral("Held arrow")},
                                              {QStringLiteral("coup après coup dans la partie gardée"),
                                               QStringLiteral("move after move in the kept game")}}};
    keys.insert(keys.end() - 1, yourGames);
    keys.insert(keys.end() - 1, keptGames.begin(), keptGames.end());
    return keys;
}

void DemoWindow::FormClose() {
    actions_.Clear();
    StopPlaying();
    analysis_->Stop();
    playBall_->hide();
    HidePlanets();
}

Task DemoWindow::Previous() {
    StopPlaying();
    PreviousMove();
    return {};
}

Task DemoWindow::Next() {
    StopPlaying();
    return NextMove();
}

void DemoWindow::DemoNext() {
    Act([this] { return NextMove(); });
}

void DemoWindow::DemoPrevious() {
    Act([this] {
        PreviousMove();
        return Task();
    });
}

bool DemoWindow::AtEnd() const {
    return Entry(demoMoveNumber_ + 1).empty();
}

void DemoWindow::ShowPlayBall() {
    playBall_->setVisible(KeptGame() && !playing_);
    pauseBall_->setVisible(KeptGame() && playing_);
}

void DemoWindow::StopPlaying() {
    // A move already waiting for its turn belongs to the run that ends here.
    ++playRun_;
    playing_ = false;
    ShowPlayBall();
}

void DemoWindow::PlayOrPause() {
    Act([this] { return PlayOrPauseNow(); });
}

Task DemoWindow::PlayOrPauseNow() {
    if (!KeptGame()) {
        return {};
    }
    if (playing_) {
        StopPlaying();
        return {};
    }
    // Played to its end, the game plays again from its start.
    if (AtEnd()) {
        JumpTo(0);
    }
    playing_ = true;
    ShowPlayBall();
    return PlayNextMove(playRun_);
}

Task DemoWindow::PlayNextMove(int run) {
    if (!playing_ || run != playRun_ || !IsModalOpen()) {
        co_return;
    }
    co_await NextMove();
    if (AtEnd()) {
        StopPlaying();
        co_return;
    }
    PlayLater(run);
}

void DemoWindow::PlayLater(int run) {
    // The rest is spent in the event loop, where Space, the arrows or Escape can stop the game.
    const int rest = kPlayRestFrames * System().GetSettings().animationDelayMs;
    System().GetClock().Later(rest, this, [this, run] { Act([this, run] { return PlayNextMove(run); }); });
}

void DemoWindow::JumpTo(int moves) {
    if (!KeptGame()) {
        return;
    }
    StopPlaying();
    moves = std::clamp(moves, 0, static_cast<int>(replay_.moves.size()));
    UnmarkMover(demoMoveNumber_ + 1);
    PlacePosition(board_, replay_.start);
    for (int k = 1; k <= moves; ++k) {
        ApplyMovePath(board_, Entry(k));
    }
    stage_->ShowPosition(board_);
    demoMoveNumber_ = moves;
    MarkMover(demoMoveNumber_ + 1);
    SayPlaying();
}

void DemoWindow::JumpToNextTurn() {
    std::vector<int> turns = graph_->Turns();
    if (!KeptGame() || turns.empty()) {
        return;
    }
    std::sort(turns.begin(), turns.end());
    const auto next =
        std::find_if(turns.begin(), turns.end(), [this](int turn) { return turn - 1 > demoMoveNumber_; });
    JumpTo((next == turns.end() ? turns.front() : *next) - 1);
}

void DemoWindow::HeardStanding(int move, const ai::Standing& standing) {
    if (!KeptGame()) {
        return;
    }
    graph_->AddStanding(move, standing);
    // The turns that matter to the people who played; in a game of computers alone, every colour's.
    unsigned people = 0;
    unsigned everyone = 0;
    const std::vector<Seat>& seats = replay_.record->seats;
    for (std::size_t k = 0; k < seats.size(); ++k) {
        const unsigned colour = 1u << (k + 1);
        everyone |= colour;
        if (!seats[k].IsComputer()) {
            people |= colour;
        }
    }
    graph_->SetTurns(ai::TurningPoints(graph_->Standings(), people != 0 ? people : everyone,
                                       static_cast<int>(seats.size())));
}

void DemoWindow::StepAtOnce() {
    if (AtEnd()) {
        SayEnd();
        return;
    }
    UnmarkMover(demoMoveNumber_ + 1);
    ++demoMoveNumber_;
    ApplyMovePath(board_, Entry(demoMoveNumber_));
    stage_->ShowPosition(board_);
    MarkMover(demoMoveNumber_ + 1);
    SayPlaying();
}

void DemoWindow::HidePlanets() {
    board_.TakeAllOff();
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            stage_->SetVisible(colour, index, false);
            stage_->ResetOutline(colour, index);
        }
    }
}

std::string_view DemoWindow::Entry(int k) const {
    if (!replay_.record) {
        return DemoScriptEntry(k);
    }
    return k >= 1 && k <= static_cast<int>(replay_.moves.size()) ? std::string_view(replay_.moves[k - 1])
                                                                 : std::string_view();
}

std::vector<PlanetRef> DemoWindow::PlaceInOrder() {
    board_.TakeAllOff();
    std::vector<PlanetRef> order;
    PlaceStartingPlanets(board_, [&order](int colour, int index) { order.push_back({colour, index}); });
    return order;
}

Task DemoWindow::PlaceDemoPlanets() {
    // White and Black as every two-player game starts, one planet after the other.
    for (const PlanetRef& planet : PlaceInOrder()) {
        stage_->ShowPlanet(board_, planet.colour, planet.index);
        co_await Sleep(System().GetClock(), kPlacementPauseMs, this);
    }
}

void DemoWindow::LoadDemoScript() {
    demoMoveNumber_ = 0;
    MarkMover(1);
}

void DemoWindow::Show(Replay replay) {
    StopPlaying();
    replay_ = std::move(replay);
    HidePlanets();
    const int players = replay_.start.players;
    // A kept game shows who was ahead where the demonstration shows its layout.
    for (int count = 2; count <= 4; ++count) {
        layoutPictures_[static_cast<std::size_t>(count)]->setVisible(!KeptGame() && count == players);
    }
    analysis_->Stop();
    graph_->setVisible(KeptGame());
    if (KeptGame()) {
        graph_->SetFrench(System().French());
        graph_->Reset(players, static_cast<int>(replay_.moves.size()));
        analysis_->Start(replay_.start, replay_.moves);
    }
    PlacePosition(board_, replay_.start);
    stage_->ShowPosition(board_);
    demoMoveNumber_ = 0;
    MarkMover(1);
    ShowPlayBall();
    Messages().setFont(InformalFont(KeptGame() ? kKeptGameTextPixels : kDemonstrationTextPixels, true));
    SayPlaying();
}

void DemoWindow::ShowNextSavedGame() {
    const std::vector<std::string> files = savedGames_ ? savedGames_() : std::vector<std::string>();
    // The next one that reads, older each time; past the oldest, the demonstration again.
    for (int k = savedGameShown_ + 1; k < static_cast<int>(files.size()); ++k) {
        RecordReading reading = LoadRecordFile(files[static_cast<std::size_t>(k)]);
        if (reading.record) {
            UnmarkMover(demoMoveNumber_ + 1);
            savedGameShown_ = k;
            Show({reading.record->moves, reading.record->start, std::move(reading.record)});
            return;
        }
    }
    if (savedGameShown_ < 0) {
        // Nothing to show yet: the demonstration stays where it is.
        Say(u"Aucune partie terminée pour l'instant.", u"No finished game yet.");
        return;
    }
    UnmarkMover(demoMoveNumber_ + 1);
    savedGameShown_ = -1;
    Game start;
    start.Start(2);
    Show({{}, start.GetPosition(), std::nullopt});
}

void DemoWindow::MarkMover(int k) {
    const std::string_view entry = Entry(k);
    if (entry.empty()) {
        return;
    }
    const auto step = FirstStep(entry, board_.Sink());
    if (!step) {
        return;
    }
    // A Black planet wears its mark in white so that it shows.
    const QColor mark = step->MoverColour == kBlack ? Qt::white : Qt::black;
    stage_->SetOutline(step->MoverColour, step->MoverIndex, mark, 3);
}

void DemoWindow::UnmarkMover(int k) {
    if (Entry(k).empty()) {
        return;
    }
    if (const auto step = FirstStep(Entry(k), board_.Sink())) {
        stage_->ResetOutline(step->MoverColour, step->MoverIndex);
    }
}

Task DemoWindow::PlayDemoMove(std::string path) {
    co_await stage_->AnimateMovePath(path, this);
    // The circles have moved; the demonstration's position follows them.
    ApplyMovePath(board_, path);
    if (const auto last = LastStep(path, board_.Sink())) {
        stage_->ResetOutline(last->MoverColour, last->MoverIndex);
    }
}

void DemoWindow::UndoDemoMove(std::string_view path) {
    const auto first = FirstStep(path, board_.Sink());
    if (!first || !RestoreFromPath(board_, path)) {
        return;
    }
    stage_->ShowPosition(board_);
    stage_->ResetOutline(first->MoverColour, first->MoverIndex);
}

void DemoWindow::SayPlaying() {
    if (!replay_.record) {
        Say(u"Les Blancs descendent,\r\nles Noirs vont à droite.", u"Whites go down,\r\nBlacks go right.");
        return;
    }
    graph_->SetShown(demoMoveNumber_);
    const Bilingual header = KeptGameHeader(*replay_.record, demoMoveNumber_);
    Say(header.french, header.english);
}

void DemoWindow::SayBeginning() {
    if (!replay_.record) {
        Say(u"Début de la démo", u"Beginning of the Demo");
    } else {
        Say(u"Début de la partie", u"Beginning of the game");
    }
}

void DemoWindow::SayEnd() {
    if (!replay_.record) {
        Say(u"Fin de la démo : les Blancs ont gagné !!!", u"End of the demo: Whites won !!!");
        return;
    }
    switch (replay_.record->result) {
        case RecordResult::Won: {
            const int w = replay_.record->winner;
            Say(QStringLiteral("Fin de la partie : %1 ont gagné !!!").arg(kTeamsFr[w]),
                QStringLiteral("End of the game: %1 won !!!").arg(kTeamsEn[w]));
            break;
        }
        case RecordResult::Draw:
            Say(u"Fin de la partie : personne ne peut plus jouer.",
                u"End of the game: nobody can move any more.");
            break;
        case RecordResult::Unfinished:
            Say(u"Fin de la partie enregistrée.", u"End of the recorded game.");
            break;
    }
}

Task DemoWindow::NextMove() {
    // The demonstration's end shows once a move has been played; a game of no moves ends at once.
    const bool atEnd =
        Entry(demoMoveNumber_ + 1).empty() && (demoMoveNumber_ > 0 || replay_.record.has_value());
    if (atEnd) {
        SayEnd();
        co_return;
    }
    ++demoMoveNumber_;
    co_await PlayDemoMove(std::string(Entry(demoMoveNumber_)));
    MarkMover(demoMoveNumber_ + 1);
    SayPlaying();
}

void DemoWindow::PreviousMove() {
    UnmarkMover(demoMoveNumber_ + 1);
    if (demoMoveNumber_ < 1) {
        SayBeginning();
    } else {
        UndoDemoMove(Entry(demoMoveNumber_));
        --demoMoveNumber_;
        SayPlaying();
    }
    MarkMover(demoMoveNumber_ + 1);
}

}  // namespace orbellis
