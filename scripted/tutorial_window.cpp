// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted/tutorial_window.h"

#include "board/planet_colours.h"
#include "platform/fonts.h"
#include "platform/message_panel.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

// The tutorial's own colour numbering: red is 3 and blue 4, the reverse of the game's.
constexpr int kTutorialRed = 3;
constexpr int kTutorialBlue = 4;

// One warning for each planet of a position that finds no control of its colour left.
constexpr std::array<const char*, kColourCount + 1> kTooManyPlanets{
    "", "trop de pions blancs", "trop de pions noirs", "trop de pions rouges", "trop de pions bleus"};

// The count is also the index into corners_ of the picture to show, so it has to stay within 0..3.
int OrbitsDrawn(PageLayout layout) {
    switch (layout) {
        case PageLayout::OneOrbit:
            return 1;
        case PageLayout::FigureEight:
            return 2;
        case PageLayout::ThreeOrbits:
            return 3;
        default:
            return 0;
    }
}

}  // namespace

// Builds every control once; pages then only show, hide and move them. Qt puts a new child above
// its earlier siblings, so the order of creation is the order of depth: corner pictures before
// planets on the board panel, and the message panel last in the window.
TutorialWindow::TutorialWindow(WindowSystem& system)
    : SteppedWindow(
          system,
          {QStringLiteral("Demo du jeu ORBELLIS"), QStringLiteral(":/pictures/regle_fond_fr.jpg"),
           QStringLiteral(":/pictures/regle_fond_en.jpg"), HotZone{509, 275, 15}, HotZone{554, 275, 15}}) {
    for (int players = 4; players >= 2; --players) {
        const QString file = QStringLiteral(":/pictures/layout_c%1.bmp").arg(players);
        // The layouts stand in a column, 112 pixels apart: two players at y 122, three at 234,
        // four at 346.
        Picture* layout = new Picture(this, file, QRect(272, 122 + 112 * (players - 2), 100, 100));
        layout->hide();
        layouts_[static_cast<std::size_t>(players - 2)] = layout;
    }

    boardPanel_ = AddBoardPanel(QRect(180, 150, 281, 280));
    boardPanel_->hide();
    for (int orbits = 0; orbits <= 3; ++orbits) {
        const QString file = orbits == 0 ? QStringLiteral(":/pictures/regle_orange.jpg")
                                         : QStringLiteral(":/pictures/regle_orange%1.jpg").arg(orbits);
        Picture* corner = new Picture(boardPanel_, file, QRect(0, 0, 280, 280));
        corner->hide();
        corners_[static_cast<std::size_t>(orbits)] = corner;
    }

    // Back to front: Red, Black (fourth to first), Blue, White. Entries 5..7 stay empty.
    PlanetStage::CircleTable circles{};
    for (int i = 1; i <= kPlanetsPerColour; ++i) {
        circles[kTutorialRed][i] = MakePlanetCircle(boardPanel_, PlanetLook::Red, kTutorialRed, i);
    }
    // Counted down so that Black 1 is made last and lies above the other black planets.
    for (int i = kPlanetsPerColour; i >= 1; --i) {
        circles[kBlack][i] = MakePlanetCircle(boardPanel_, PlanetLook::Black, kBlack, i);
    }
    for (int i = 1; i <= kPlanetsPerColour; ++i) {
        circles[kTutorialBlue][i] = MakePlanetCircle(boardPanel_, PlanetLook::Blue, kTutorialBlue, i);
    }
    for (int i = 1; i <= kPlanetsPerColour; ++i) {
        circles[kWhite][i] = MakePlanetCircle(boardPanel_, PlanetLook::White, kWhite, i);
    }
    StageSettings settings;
    // Indexed by the tutorial's numbering but filled from the game's: entry 3 takes the game's red
    // and entry 4 its blue. Using the same index on both sides would swap the two colours.
    settings.fills = {QColor(), PlanetColours[kWhite], PlanetColours[kBlack], PlanetColours[kRed],
                      PlanetColours[kBlue]};
    settings.greyCentre = false;
    stage_ = std::make_unique<PlanetStage>(system, circles, settings);

    AddMessagePanel(QRect(112, 24, 417, 89), SansFont(14, true));
    tutorialPage_ = 0;
}

TutorialWindow::~TutorialWindow() = default;

void TutorialWindow::FormActivate() {
    actions_.Clear();
    ShowBackground();
    // Page 0 is the opening screen, before the first page, so the first step forward leads to page
    // 1.
    tutorialPage_ = 0;
    for (Picture* layout : layouts_) {
        layout->hide();
    }
    boardPanel_->hide();
    Say(u"Début des règles :\r\ncliquez sur la flêche de droite",
        u"Beginning of the rules:\r\nclic on the right arrow.");
    // Position A has no planets, so this only clears those left from the last opening.
    ShowTutorialPosition(TutorialPositionNamed('A'));
}

void TutorialWindow::FormClose() {
    actions_.Clear();
    HideTutorialPlanets();
}

void TutorialWindow::HideTutorialPlanets() {
    // Hides the full set, not just the planets of the last position, so a new position needs no
    // knowledge of what stood before.
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kPlanetsPerColour; ++index) {
            stage_->SetVisible(colour, index, false);
        }
    }
}

void TutorialWindow::ShowTutorialPosition(const Position& position) {
    HideTutorialPlanets();
    for (const PlacedPlanet& planet : position.planets) {
        // A planet numbered beyond the controls of its colour is reported and skipped; the others
        // are still placed.
        if (planet.index > kPlanetsPerColour) {
            System().ShowWarning(kTooManyPlanets[static_cast<std::size_t>(planet.colour)]);
            continue;
        }
        stage_->PutPlanet(planet.colour, planet.index, planet.point);
    }
}

void TutorialWindow::ShowPageLayout(PageLayout layout) {
    const bool startLayouts = layout == PageLayout::StartLayouts;
    for (Picture* picture : layouts_) {
        picture->setVisible(startLayouts);
    }
    boardPanel_->setVisible(!startLayouts);
    if (startLayouts) {
        return;
    }
    const int shown = OrbitsDrawn(layout);
    // The corner pictures cover the same square, so exactly one is left visible: FigureEight gives
    // 2 and shows corners_[2].
    for (int orbits = 0; orbits <= 3; ++orbits) {
        corners_[static_cast<std::size_t>(orbits)]->setVisible(orbits == shown);
    }
    // Painted at once, without waiting for the event loop, so the new corner is there before the
    // page goes on to its planets and its move.
    corners_[static_cast<std::size_t>(shown)]->repaint();
}

Task TutorialWindow::ShowTutorialPage() {
    if (tutorialPage_ < 1 || tutorialPage_ > kTutorialPageCount) {
        return {};
    }
    const TutorialPageContent& page = TutorialPageNumber(tutorialPage_);
    ShowPageLayout(page.layout);
    // Page 1 has no position and leaves the planets as they are; they are out of sight with the
    // board panel that holds them.
    if (page.position != 0) {
        ShowTutorialPosition(TutorialPositionNamed(page.position));
    }
    Say(page.french, page.english);
    // Comes last, so that the move starts from the position just placed with its text already up.
    // The returned task lets the queue hold later steps until the animation ends.
    return stage_->AnimateMovePath(std::string(TutorialScript(page.script)), this);
}

void TutorialWindow::TutorialNext() {
    // The page number changes when the queued step runs, not at the call, so two quick calls
    // advance two pages in order.
    Act([this] { return NextPage(); });
}

void TutorialWindow::TutorialPrevious() {
    Act([this] { return PreviousPage(); });
}

Task TutorialWindow::NextPage() {
    // The number stays at 16, with the last page still up behind the closing text, so a step back
    // from here shows page 15.
    if (tutorialPage_ >= kTutorialPageCount) {
        Say(u"Fin des règles : amusez vous bien !", u"End of the rules : have fun in space !");
        return {};
    }
    ++tutorialPage_;
    return ShowTutorialPage();
}

Task TutorialWindow::PreviousPage() {
    if (tutorialPage_ <= 1) {
        Say(u"Début des règles", u"Beginning of the rules");
        // Back to 0 rather than 1, so that the next step forward shows page 1 again instead of
        // skipping to page 2.
        tutorialPage_ = 0;
        return {};
    }
    --tutorialPage_;
    return ShowTutorialPage();
}

}  // namespace orbellis
