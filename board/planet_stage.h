// SPDX-License-Identifier: GPL-3.0-or-later
// The planets of one window: the rules' records, the circle controls that show them, and the
// animation of a move from one to the other. The board window, the demonstration and the tutorial
// each own one stage; they differ only in the settings passed here.
#pragma once

#include <QColor>
#include <array>
#include <string_view>

#include "board_model.h"
#include "circle_shape.h"
#include "move_step.h"
#include "window_system.h"

namespace orbellis {

struct StageSettings {
    // Fill colour by colour number 1..4 (entry 0 unused): a centre planet gets it back after each step.
    std::array<QColor, kColourCount + 1> fills{};
    // Whether the centre planet turns grey while the mover turns around it.
    bool greyCentre = true;
};

// The grey of a centre planet during a step.
inline const QColor kCentreGrey(128, 128, 128);

class PlanetStage {
public:
    using CircleTable = std::array<std::array<CircleShape*, kMaxPlanets + 1>, kColourCount + 1>;

    // `circles` mirrors board.PlanetTable; entries may be null for planets a window does not have.
    PlanetStage(Board& board, WindowSystem& system, CircleTable circles, StageSettings settings);

    Board& GetBoard() { return board_; }
    CircleShape* Circle(int colour, int index) const { return circles_[colour][index]; }
    // The circle of the planet recorded on a point, or null.
    CircleShape* CircleAt(Point point) const;

    // Shows a planet as its record says (position and visibility), at once.
    void Mirror(int colour, int index);
    void MirrorAll();
    // Takes the planets of another board (the game's) as its own and shows them.
    void ShowPosition(const Board& board);
    // True when every planet stands where it stands on the other board, shown or hidden alike.
    bool Shows(const Board& board) const;
    // Changes a planet's record and shows it at once.
    void MovePlanet(int colour, int index, int top, int left);
    void SetVisible(int colour, int index, bool visible);

    // The selection mark and the normal outline (1 pixel, black).
    void SetOutline(int colour, int index, QColor outline, int width);
    void ResetOutline(int colour, int index) { SetOutline(colour, index, Qt::black, 1); }
    // The fill of a planet's own colour.
    void RestoreFill(int colour, int index);

    // Plays every step of a path, frame by frame; false when a step cannot be read (the rest is skipped).
    bool PlayMovePath(std::string_view path);
    // One quarter turn, with the slide of the planet it ejects.
    void AnimateStep(const Tarrivee& step);
    // Frame i (0..30) of the mover's quarter turn; (dr0, dc0) is the start point relative to the centre.
    void ArcFrame(int i, const Tarrivee& step, int dr0, int dc0);
    // Frame k (0..30) of the ejected planet's slide from (top0, left0); (dr, dc) leads from the start to the
    // hit point.
    void SlideFrame(int k, const Tarrivee& step, int dr, int dc, int top0, int left0);

    static constexpr int kArcFrames = 31;
    static constexpr int kSlideStart = 18;
    static constexpr int kEjectionFrames = 49;

private:
    void AnimateSelfEjection(const Tarrivee& step, int dr0, int dc0);

    Board& board_;
    WindowSystem& system_;
    CircleTable circles_;
    StageSettings settings_;
};

// Rounding of the frame positions: to the nearest whole pixel, halves to even.
int RoundHalfEven(double value);

}  // namespace orbellis
