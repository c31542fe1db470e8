// SPDX-License-Identifier: GPL-3.0-or-later
// The rules tutorial: sixteen pages, each a short text beside the start layouts or a position on the
// top-left corner of the board, seven of them animating a move of White 1. The shell creates the
// one instance, tutorial, and opens it from the main menu.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "board/planet_stage.h"
#include "rules/board_model.h"
#include "scripted/stepped_window.h"
#include "scripted/tutorial_pages.h"

class QWidget;

namespace orbellis {

class Picture;

class TutorialWindow : public SteppedWindow {
    Q_OBJECT
public:
    // Also what the window does when it is created (FormCreate).
    explicit TutorialWindow(WindowSystem& system);
    ~TutorialWindow() override;

    static constexpr int kPlanetsPerColour = 4;

    // The planet controls by the tutorial's colour numbers (1 White, 2 Black, 3 Red, 4 Blue), index 1..4.
    CircleShape* Planet(int colour, int index) const { return stage_->Circle(colour, index); }
    // The start layouts for two, three and four players.
    Picture* Layout(int players) const { return layouts_[static_cast<std::size_t>(players - 2)]; }
    QWidget* BoardPanel() const { return boardPanel_; }
    // The corner of the board: 0 bare, 1..3 with that many orbits drawn in bold.
    Picture* Corner(int orbits) const { return corners_[static_cast<std::size_t>(orbits)]; }
    int TutorialPage() const { return tutorialPage_; }

    // Places a position afresh; a planet beyond the controls of its colour is left out, with a warning.
    void ShowTutorialPosition(const Position& position);
    void TutorialNext();
    void TutorialPrevious();

protected:
    void FormActivate() override;
    void FormClose() override;
    Task Previous() override { return PreviousPage(); }
    Task Next() override { return NextPage(); }
    Steps StepNames() const override {
        return {{QStringLiteral("page précédente"), QStringLiteral("previous page")},
                {QStringLiteral("page suivante"), QStringLiteral("next page")}};
    }

private:
    void HideTutorialPlanets();
    Task NextPage();
    Task PreviousPage();
    Task ShowTutorialPage();
    void ShowPageLayout(PageLayout layout);

    std::array<Picture*, 3> layouts_{};
    QWidget* boardPanel_ = nullptr;
    std::array<Picture*, 4> corners_{};
    std::unique_ptr<PlanetStage> stage_;
    int tutorialPage_ = 0;
};

}  // namespace orbellis
