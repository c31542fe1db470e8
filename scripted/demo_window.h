// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration: White and Black replay a fixed game on a board of their own, one move per press
// on the right arrow, one move taken back per press on the left arrow. The shell creates the one
// instance, FDemo, and opens it from the main menu.
#pragma once

#include <memory>
#include <string_view>

#include "board_model.h"
#include "planet_stage.h"
#include "stepped_window.h"

class QWidget;

namespace orbellis {

class Picture;

class TFDemo : public SteppedWindow {
    Q_OBJECT
public:
    explicit TFDemo(WindowSystem& system);
    ~TFDemo() override;

    // The planet controls by this window's colour numbers: 1 White, 2 Black, 3 Red, 4 Blue.
    CircleShape* Planet(int colour, int index) const { return stage_->Circle(colour, index); }
    // How many moves of the script stand played.
    int DemoMoveNumber() const { return demoMoveNumber_; }

    void DemoNext();
    void DemoPrevious();

protected:
    void FormActivate() override;
    void FormClose() override;
    void Previous() override { DemoPrevious(); }
    void Next() override { DemoNext(); }

private:
    void SayPlaying();
    void PlaceDemoPlanets();
    void LoadDemoScript();
    void MarkMover(int k);
    void UnmarkMover(int k);
    void PlayDemoMove(std::string_view path);
    void UndoDemoMove(std::string_view path);

    Board board_;
    Picture* imageDirections_ = nullptr;
    QWidget* panel1_ = nullptr;
    Picture* imagePlateau_ = nullptr;
    std::unique_ptr<PlanetStage> stage_;
    int demoMoveNumber_ = 0;
};

}  // namespace orbellis
