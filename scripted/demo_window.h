// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration: White and Black replay a fixed game on a board of their own, one move per press
// on the right arrow, one move taken back per press on the left arrow. The shell creates the one
// instance, FDemo, and opens it from the main menu.
#pragma once

#include <QPoint>
#include <memory>
#include <string_view>

#include "board_model.h"
#include "form.h"
#include "planet_stage.h"

class QWidget;

namespace orbellis {

class MessagePanel;
class Picture;

class TFDemo : public Form {
    Q_OBJECT
  public:
    explicit TFDemo(WindowSystem& system);
    ~TFDemo() override;

    MessagePanel& FenetreMessage() const { return *fenetreMessage_; }
    // The planet controls by this window's colour numbers: 1 White, 2 Black, 3 Red, 4 Blue.
    CircleShape* Planet(int colour, int index) const { return stage_->Circle(colour, index); }
    // How many moves of the script stand played.
    int DemoMoveNumber() const { return demoMoveNumber_; }

    void DemoNext();
    void DemoPrevious();

  protected:
    void FormActivate() override;
    void FormClose() override;

  private:
    void FondFMouseDown(QPoint position);
    void FondFMouseMove(QPoint position);
    void PlaceDemoPlanets();
    void LoadDemoScript();
    void MarkMover(int k);
    void UnmarkMover(int k);
    void PlayDemoMove(std::string_view path);
    void UndoDemoMove(std::string_view path);

    Board board_;
    Picture* fondGB_ = nullptr;
    Picture* fondF_ = nullptr;
    Picture* imageDirections_ = nullptr;
    QWidget* panel1_ = nullptr;
    Picture* imagePlateau_ = nullptr;
    MessagePanel* fenetreMessage_ = nullptr;
    std::unique_ptr<PlanetStage> stage_;
    int demoMoveNumber_ = 0;
};

}  // namespace orbellis
