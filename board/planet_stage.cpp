// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/planet_stage.h"

#include <cmath>
#include <numbers>

namespace orbellis {

namespace {

// Three degrees a frame: frames 0..30 make the quarter turn.
constexpr long double kAngleStep = std::numbers::pi_v<long double> / 60;

}  // namespace

// Keeps the pixels and visibility of each planet in shown_ and plays moves by changing them frame
// by frame, with Mirror copying an entry to its circle after it is written. ShowPosition brings
// the planets to a board at once, while AnimateMovePath goes through a path step by step:
// BeginStep, the frames of StepFrames, then EndStep. A step starts from what the one before left
// in shown_, so the stage must already show the position a move starts from when its path is
// played.
int RoundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

PlanetStage::PlanetStage(WindowSystem& system, CircleTable circles, StageSettings settings)
    : system_(system), circles_(circles), settings_(settings) {}

// The match is on exact pixels, so a planet on its way between points is not found at either of
// them. Hidden planets do not count, and with no match the result stays empty.
PlanetRef PlanetStage::PlanetAt(Point point) const {
    PlanetRef found;
    const int top = settings_.pixels.RowToTop(point.row);
    const int left = settings_.pixels.ColToLeft(point.col);
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            const ShownPlanet& shown = shown_[colour][index];
            if (shown.visible && shown.top == top && shown.left == left) {
                found = {colour, index};
            }
        }
    }
    return found;
}

CircleShape* PlanetStage::CircleAt(Point point) const {
    const PlanetRef planet = PlanetAt(point);
    return planet ? circles_[planet.colour][planet.index] : nullptr;
}

void PlanetStage::Mirror(int colour, int index) {
    CircleShape* circle = circles_[colour][index];
    // A planet without a circle still has its place kept in shown_, so lookups and moves go on
    // working for it.
    if (circle == nullptr) {
        return;
    }
    const ShownPlanet& shown = shown_[colour][index];
    circle->move(shown.left, shown.top);
    circle->setVisible(shown.visible);
    if (shown.visible) {
        // Draws at once instead of waiting for the event loop, so that each frame is seen.
        circle->repaint();
    }
}

ShownPlanet PlanetStage::PlaceOf(const Board& board, int colour, int index) const {
    // Starting from what is shown lets a planet off the board keep its last pixels; only its
    // visibility can then differ.
    ShownPlanet place = shown_[colour][index];
    place.visible = board.IsOnBoard(colour, index);
    if (place.visible) {
        const Point point = board.PlanetPoint(colour, index);
        place.top = settings_.pixels.RowToTop(point.row);
        place.left = settings_.pixels.ColToLeft(point.col);
    }
    return place;
}

void PlanetStage::ShowPlanet(const Board& board, int colour, int index) {
    const ShownPlanet place = PlaceOf(board, colour, index);
    ShownPlanet& shown = shown_[colour][index];
    // A planet already in place is left alone, which spares its circle a repaint.
    if (shown.top != place.top || shown.left != place.left || shown.visible != place.visible) {
        shown = place;
        Mirror(colour, index);
    }
}

void PlanetStage::ShowPosition(const Board& board) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            ShowPlanet(board, colour, index);
        }
    }
}

bool PlanetStage::Shows(const Board& board) const {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            const ShownPlanet& shown = shown_[colour][index];
            const ShownPlanet place = PlaceOf(board, colour, index);
            if (shown.visible != place.visible ||
                (place.visible && (shown.top != place.top || shown.left != place.left))) {
                return false;
            }
        }
    }
    return true;
}

void PlanetStage::PutPlanet(int colour, int index, Point point) {
    ShownPlanet& shown = shown_[colour][index];
    shown.top = settings_.pixels.RowToTop(point.row);
    shown.left = settings_.pixels.ColToLeft(point.col);
    shown.visible = true;
    Mirror(colour, index);
}

void PlanetStage::MovePlanet(int colour, int index, int top, int left) {
    ShownPlanet& shown = shown_[colour][index];
    shown.top = top;
    shown.left = left;
    Mirror(colour, index);
}

void PlanetStage::SetVisible(int colour, int index, bool visible) {
    shown_[colour][index].visible = visible;
    Mirror(colour, index);
}

void PlanetStage::SetOutline(int colour, int index, QColor outline, int width) {
    if (CircleShape* circle = circles_[colour][index]) {
        circle->SetOutline(outline, width);
        circle->repaint();
    }
}

void PlanetStage::RestoreFill(int colour, int index) {
    if (CircleShape* circle = circles_[colour][index]) {
        circle->SetFill(settings_.fills[colour]);
        circle->repaint();
    }
}

// The planet turned grey is handed back through `centre` for EndStep to restore. It stays empty
// when the step cannot be read, when greying is off or when no planet stands at the centre.
std::optional<MoveStep> PlanetStage::BeginStep(std::string_view path, int k, PlanetRef& centre) {
    const auto step = TextToStep(StepText(path, k), system_.Warnings());
    centre = {};
    if (!step) {
        return std::nullopt;
    }
    centre = settings_.greyCentre ? PlanetAt(step->Centre()) : PlanetRef{};
    if (CircleShape* centreCircle = centre ? circles_[centre.colour][centre.index] : nullptr) {
        centreCircle->SetFill(kCentreGrey);
        centreCircle->repaint();
    }
    return step;
}

void PlanetStage::EndStep(PlanetRef centre) {
    if (centre && circles_[centre.colour][centre.index] != nullptr) {
        RestoreFill(centre.colour, centre.index);
    }
}

// The path is taken by value because the coroutine is suspended between frames and may outlive the
// caller's string. A step that cannot be read ends the animation, leaving the planets where the
// earlier steps put them.
Task PlanetStage::AnimateMovePath(std::string path, QObject* context) {
    for (int k = 0; k < StepCount(path); ++k) {
        PlanetRef centre;
        const std::optional<MoveStep> step = BeginStep(path, k, centre);
        if (!step) {
            co_return;
        }
        // The frames are built only once the previous step has finished, since an ejection reads
        // where the ejected planet stands now.
        for (const std::function<void()>& frame : StepFrames(*step)) {
            frame();
            co_await Sleep(system_.GetClock(), system_.GetSettings().animationDelayMs, context);
        }
        EndStep(centre);
    }
}

std::vector<std::function<void()>> PlanetStage::StepFrames(const MoveStep& step) {
    std::vector<std::function<void()>> frames;
    const int dr0 = step.StartRow - step.CentreRow;
    const int dc0 = step.StartCol - step.CentreCol;
    // Frames run after this function has returned, so they capture the step and the offsets by
    // value.
    auto arc = [this, step, dr0, dc0](int i) { return [this, step, dr0, dc0, i] { ArcFrame(i, step, dr0, dc0); }; };
    if (!step.Ejects()) {
        for (int i = 0; i < kArcFrames; ++i) {
            frames.push_back(arc(i));
        }
        return frames;
    }
    if (step.EjectedColour == step.MoverColour && step.EjectedIndex == step.MoverIndex) {
        // A planet that comes back round to its own point runs into itself: it cannot be in two places,
        // so it first finishes its quarter turn and then slides on to the landing point.
        for (int i = 0; i < kArcFrames; ++i) {
            frames.push_back(arc(i));
        }
        // shown_ still has the planet at its start while the frames are being built, so the slide
        // takes its origin from the arrival point instead.
        const Point arrival = StepArrival(step);
        const int top0 = settings_.pixels.RowToTop(arrival.row);
        const int left0 = settings_.pixels.ColToLeft(arrival.col);
        const int dr = arrival.row - step.StartRow;
        const int dc = arrival.col - step.StartCol;
        for (int k = 0; k < kArcFrames; ++k) {
            frames.push_back([this, step, k, dr, dc, top0, left0] { SlideFrame(k, step, dr, dc, top0, left0); });
        }
        return frames;
    }
    // Where the ejected planet stands as the step begins.
    const ShownPlanet& ejected = shown_[step.EjectedColour][step.EjectedIndex];
    const int top0 = ejected.top;
    const int left0 = ejected.left;
    // Turning pixels back into a row and column needs the ejected planet to be at rest on a point.
    const int dr = settings_.pixels.TopToRow(top0) - step.StartRow;
    const int dc = settings_.pixels.LeftToCol(left0) - step.StartCol;
    for (int i = 0; i < kEjectionFrames; ++i) {
        frames.push_back([this, step, i, dr0, dc0, dr, dc, top0, left0] {
            // The two tests are independent, so a frame that passes both moves both planets.
            if (i < kArcFrames) {
                ArcFrame(i, step, dr0, dc0);
            }
            if (i >= kSlideStart) {
                SlideFrame(i - kSlideStart, step, dr, dc, top0, left0);
            }
        });
    }
    return frames;
}

// Rotates the mover's starting offset about the centre, always from the start, so rounding does
// not build up over the frames. With dr0 = 0, dc0 = 1 and a sense of 1, frame 0 is one spacing
// right of the centre and frame 30, at 90 degrees, one spacing below it; a sense of -1 ends above.
void PlanetStage::ArcFrame(int i, const MoveStep& step, int dr0, int dc0) {
    const long double a = i * kAngleStep;
    const int s = step.Sense;
    const long double c = std::cos(a);
    const long double n = std::sin(a);
    const int top =
        RoundHalfEven(static_cast<double>(c * (kPointSpacing * dr0) + n * (s * dc0 * kPointSpacing))) +
        settings_.pixels.RowToTop(step.CentreRow);
    const int left =
        RoundHalfEven(static_cast<double>(c * (kPointSpacing * dc0) - n * (s * dr0 * kPointSpacing))) +
        settings_.pixels.ColToLeft(step.CentreCol);
    MovePlanet(step.MoverColour, step.MoverIndex, top, left);
}

// Slides the ejected planet along the direction the mover has at the end of its turn. With a sense
// of 1 the shifts come down to (dr + dc) / 2 rows and (dc - dr) / 2 columns: dr = 1, dc = -1 gives
// 0 and -1, one point to the left. Frame 0 is the origin, 15 is halfway and 30 the full shift.
void PlanetStage::SlideFrame(int k, const MoveStep& step, int dr, int dc, int top0, int left0) {
    const int s = step.Sense;
    const double rowShift = ((1 - s) * (dr - dc) + (1 + s) * (dr + dc)) / 4.0;
    const double colShift = ((1 - s) * (dr + dc) + (1 + s) * (dc - dr)) / 4.0;
    const int top = RoundHalfEven(rowShift * kPointSpacing * k / 30.0 + top0);
    const int left = RoundHalfEven(colShift * kPointSpacing * k / 30.0 + left0);
    MovePlanet(step.EjectedColour, step.EjectedIndex, top, left);
}

}  // namespace orbellis
