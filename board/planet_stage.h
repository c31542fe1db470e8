// SPDX-License-Identifier: GPL-3.0-or-later
// The planets of one window: where each one is drawn, the circle controls that show it, and the
// animation of a move from one position of the rules to the next. The board window, the demonstration and the
// tutorial each own one stage; they differ only in the settings passed here.
#pragma once

#include <QColor>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_pixels.h"
#include "platform/circle_shape.h"
#include "platform/task.h"
#include "platform/window_system.h"
#include "rules/board_model.h"
#include "rules/move_step.h"

namespace orbellis {

struct StageSettings {
    // Fill colour by colour number 1..4 (entry 0 unused): a centre planet gets it back after each step.
    std::array<QColor, kColourCount + 1> fills{};
    // Whether the centre planet turns grey while the mover turns around it.
    bool greyCentre = true;
    // Where the window draws the board's points.
    PixelMapping pixels;
};

// Where a planet's circle is drawn: its top left in the board panel, and whether it shows.
struct ShownPlanet {
    int top = 0;
    int left = 0;
    bool visible = false;
};

// The grey of a centre planet during a step.
inline const QColor kCentreGrey(128, 128, 128);

class PlanetStage {
public:
    using CircleTable = std::array<std::array<CircleShape*, kMaxPlanets + 1>, kColourCount + 1>;

    // One circle for each planet, [colour][number]; entries may be null for planets a window does not have.
    PlanetStage(WindowSystem& system, CircleTable circles, StageSettings settings);

    CircleShape* Circle(int colour, int index) const { return circles_[colour][index]; }
    const ShownPlanet& Shown(int colour, int index) const { return shown_[colour][index]; }
    // The planet shown standing on a point ((0, 0) for none; the last one found wins), and its circle.
    PlanetRef PlanetAt(Point point) const;
    CircleShape* CircleAt(Point point) const;

    // Draws a planet's circle where the stage says, at once.
    void Mirror(int colour, int index);
    // Shows every planet where a board of the rules has it, and hides those off that board.
    void ShowPosition(const Board& board);
    // Shows one planet where the board has it.
    void ShowPlanet(const Board& board, int colour, int index);
    // True when every planet stands where it stands on the board, shown or hidden alike.
    bool Shows(const Board& board) const;
    // Shows a planet on a point of the board.
    void PutPlanet(int colour, int index, Point point);
    // Moves a planet's circle to a pixel position (a frame of the animation) and shows it at once.
    void MovePlanet(int colour, int index, int top, int left);
    void SetVisible(int colour, int index, bool visible);

    // The selection mark and the normal outline (1 pixel, black).
    void SetOutline(int colour, int index, QColor outline, int width);
    void ResetOutline(int colour, int index) { SetOutline(colour, index, Qt::black, 1); }
    // The fill of a planet's own colour.
    void RestoreFill(int colour, int index);

    // Plays every step of a path, frame by frame, each followed by the animation delay, as a task on the
    // clock's timer: the window's thread goes on between them. A step that cannot be read ends it (the rest
    // is skipped); so does `context` going.
    Task AnimateMovePath(std::string path, QObject* context);
    // The frames of one quarter turn, with the slide of the planet it ejects, as they stand at the step's
    // start: each is followed by the animation delay.
    std::vector<std::function<void()>> StepFrames(const MoveStep& step);
    // Frame i (0..30) of the mover's quarter turn; (dr0, dc0) is the start point relative to the centre.
    void ArcFrame(int i, const MoveStep& step, int dr0, int dc0);
    // Frame k (0..30) of the ejected planet's slide from (top0, left0); (dr, dc) leads from the start to the
    // hit point.
    void SlideFrame(int k, const MoveStep& step, int dr, int dc, int top0, int left0);

    static constexpr int kArcFrames = 31;
    static constexpr int kSlideStart = 18;
    static constexpr int kEjectionFrames = 49;

private:
    // A step of a path read and its centre greyed; the centre gets its colour back at its end.
    std::optional<MoveStep> BeginStep(std::string_view path, int k, PlanetRef& centre);
    void EndStep(PlanetRef centre);

    // The shown place of a planet on a board.
    ShownPlanet PlaceOf(const Board& board, int colour, int index) const;

    std::array<std::array<ShownPlanet, kMaxPlanets + 1>, kColourCount + 1> shown_{};
    WindowSystem& system_;
    CircleTable circles_;
    StageSettings settings_;
};

// Rounding of the frame positions: to the nearest whole pixel, halves to even.
int RoundHalfEven(double value);

}  // namespace orbellis
