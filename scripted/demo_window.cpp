// SPDX-License-Identifier: GPL-3.0-or-later
#include "demo_window.h"

#include "demo_script.h"
#include "fonts.h"
#include "game.h"
#include "game_setup.h"
#include "message_panel.h"
#include "picture.h"
#include "planet_colours.h"
#include "program_state.h"

namespace orbellis {

namespace {

// The demonstration's own colour numbering: red is 3 and blue 4, the reverse of the game's.
constexpr int kDemoRed = 3;
constexpr int kDemoBlue = 4;

// Its board picture draws the columns three pixels further right than the game's board.
constexpr PixelMapping kDemoMapping{3};

// The planets appear one by one at this pace, whatever the animation speed.
constexpr int kPlacementPauseMs = 50;

}  // namespace

TFDemo::TFDemo(WindowSystem& system)
    : SteppedWindow(
          system,
          {QStringLiteral("Demo du jeu ORBELLIS"), QStringLiteral(":/pictures/demo_fond_fr.jpg"),
           QStringLiteral(":/pictures/demo_fond_en.jpg"), HotZone{525, 337, 15}, HotZone{569, 337, 15}}),
      board_(2, system.Warnings(), kDemoMapping) {
    imageDirections_ =
        new Picture(this, QStringLiteral(":/pictures/layout_c2.bmp"), QRect(496, 152, 100, 100));

    panel1_ = AddBoardPanel(QRect(0, 30, 450, 450));
    imagePlateau_ =
        new Picture(panel1_, QStringLiteral(":/pictures/demo_plateau.jpg"), QRect(0, 0, 450, 450));

    // Back to front as the board shows them when two overlap: White, Red, Black, Blue.
    PlanetStage::CircleTable circles{};
    for (const auto& [colour, look] :
         {std::pair(kWhite, PlanetLook::White), std::pair(kDemoRed, PlanetLook::Red),
          std::pair(kBlack, PlanetLook::Black), std::pair(kDemoBlue, PlanetLook::Blue)}) {
        for (int i = 1; i <= kMaxPlanets; ++i) {
            circles[colour][i] = MakePlanetCircle(panel1_, look, colour, i);
        }
    }
    StageSettings settings;
    settings.fills = {QColor(), PlanetColours[kWhite], PlanetColours[kBlack], PlanetColours[kRed],
                      PlanetColours[kBlue]};
    settings.greyCentre = true;
    stage_ = std::make_unique<PlanetStage>(board_, system, circles, settings);

    AddMessagePanel(QRect(472, 32, 147, 89), InformalFont(16, true));
}

TFDemo::~TFDemo() = default;

void TFDemo::FormActivate() {
    ShowBackground();
    imagePlateau_->repaint();
    // A game of two, as far as the rest of the program can tell.
    PlayerCount = 2;
    PlaceDemoPlanets();
    SayPlaying();
    LoadDemoScript();
}

void TFDemo::FormClose() {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            stage_->SetVisible(colour, index, false);
            stage_->ResetOutline(colour, index);
        }
    }
}

void TFDemo::PlaceDemoPlanets() {
    // White and Black as every two-player game starts, one planet after the other.
    PlaceStartingPlanets(board_, [this](int colour, int index) {
        stage_->Mirror(colour, index);
        System().Pause(kPlacementPauseMs);
    });
}

void TFDemo::LoadDemoScript() {
    demoMoveNumber_ = 0;
    MarkMover(1);
}

void TFDemo::MarkMover(int k) {
    const std::string_view entry = DemoScriptEntry(k);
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

void TFDemo::UnmarkMover(int k) {
    const auto step = FirstStep(DemoScriptEntry(k), board_.Sink());
    if (step) {
        stage_->ResetOutline(step->MoverColour, step->MoverIndex);
    }
}

void TFDemo::PlayDemoMove(std::string_view path) {
    stage_->PlayMovePath(path);
    if (const auto last = LastStep(path, board_.Sink())) {
        stage_->ResetOutline(last->MoverColour, last->MoverIndex);
    }
}

void TFDemo::UndoDemoMove(std::string_view path) {
    const auto first = FirstStep(path, board_.Sink());
    if (!first || !RestoreFromPath(board_, path)) {
        return;
    }
    stage_->MirrorAll();
    stage_->ResetOutline(first->MoverColour, first->MoverIndex);
}

void TFDemo::SayPlaying() {
    Say(u"Les Blancs descendent,\r\nles Noirs vont à droite.", u"Whites go down,\r\nBlacks go right.");
}

void TFDemo::DemoNext() {
    if (demoMoveNumber_ > 0 && DemoScriptEntry(demoMoveNumber_ + 1).empty()) {
        Say(u"Fin de la démo : les Blancs ont gagné !!!", u"End of the demo: Whites won !!!");
        return;
    }
    ++demoMoveNumber_;
    PlayDemoMove(DemoScriptEntry(demoMoveNumber_));
    MarkMover(demoMoveNumber_ + 1);
    SayPlaying();
}

void TFDemo::DemoPrevious() {
    if (!DemoScriptEntry(demoMoveNumber_ + 1).empty()) {
        UnmarkMover(demoMoveNumber_ + 1);
    }
    if (demoMoveNumber_ < 1) {
        Say(u"Début de la démo", u"Beginning of the Demo");
    } else {
        SayPlaying();
        UndoDemoMove(DemoScriptEntry(demoMoveNumber_));
        --demoMoveNumber_;
    }
    MarkMover(demoMoveNumber_ + 1);
}

}  // namespace orbellis
