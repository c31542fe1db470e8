// SPDX-License-Identifier: GPL-3.0-or-later
#include "planet_stage.h"

#include <cmath>
#include <numbers>

namespace orbellis {

namespace {

// Three degrees a frame: frames 0..30 make the quarter turn.
constexpr long double kAngleStep = std::numbers::pi_v<long double> / 60;

}  // namespace

int RoundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

PlanetStage::PlanetStage(Board& board, WindowSystem& system, CircleTable circles, StageSettings settings)
    : board_(board), system_(system), circles_(circles), settings_(settings) {}

CircleShape* PlanetStage::CircleAt(Point point) const {
    const PlanetRef planet = board_.PlanetAt(point);
    return planet ? circles_[planet.colour][planet.index] : nullptr;
}

void PlanetStage::Mirror(int colour, int index) {
    CircleShape* circle = circles_[colour][index];
    if (circle == nullptr) {
        return;
    }
    const PlanetRecord& record = board_.Planet(colour, index);
    circle->move(record.Left, record.Top);
    circle->setVisible(record.Visible);
    if (record.Visible) {
        circle->repaint();
    }
}

void PlanetStage::MirrorAll() {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            Mirror(colour, index);
        }
    }
}

void PlanetStage::ShowPosition(const Board& board) {
    board_.SetPlayers(board.Players());
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            PlanetRecord& shown = board_.Planet(colour, index);
            const PlanetRecord& record = board.Planet(colour, index);
            if (shown.Top != record.Top || shown.Left != record.Left || shown.Visible != record.Visible) {
                shown = record;
                Mirror(colour, index);
            }
        }
    }
}

bool PlanetStage::Shows(const Board& board) const {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            const PlanetRecord& shown = board_.Planet(colour, index);
            const PlanetRecord& record = board.Planet(colour, index);
            if (shown.Visible != record.Visible ||
                (record.Visible && (shown.Top != record.Top || shown.Left != record.Left))) {
                return false;
            }
        }
    }
    return true;
}

void PlanetStage::MovePlanet(int colour, int index, int top, int left) {
    PlanetRecord& record = board_.Planet(colour, index);
    record.Top = top;
    record.Left = left;
    Mirror(colour, index);
}

void PlanetStage::SetVisible(int colour, int index, bool visible) {
    board_.Planet(colour, index).Visible = visible;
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

bool PlanetStage::PlayMovePath(std::string_view path) {
    for (int k = 0; k < StepCount(path); ++k) {
        const auto step = TextToStep(StepText(path, k), board_.Sink());
        if (!step) {
            return false;
        }
        const PlanetRef centre = settings_.greyCentre ? board_.PlanetAt(step->Centre()) : PlanetRef{};
        CircleShape* centreCircle = centre ? circles_[centre.colour][centre.index] : nullptr;
        if (centreCircle != nullptr) {
            centreCircle->SetFill(kCentreGrey);
            centreCircle->repaint();
        }
        AnimateStep(*step);
        if (centreCircle != nullptr) {
            RestoreFill(centre.colour, centre.index);
        }
    }
    return true;
}

void PlanetStage::AnimateStep(const Tarrivee& step) {
    const int dr0 = step.StartRow - step.CentreRow;
    const int dc0 = step.StartCol - step.CentreCol;
    if (!step.Ejects()) {
        for (int i = 0; i < kArcFrames; ++i) {
            ArcFrame(i, step, dr0, dc0);
            system_.Pause(system_.GetSettings().animationDelayMs);
        }
        return;
    }
    if (step.EjectedColour == step.MoverColour && step.EjectedIndex == step.MoverIndex) {
        AnimateSelfEjection(step, dr0, dc0);
        return;
    }
    const PlanetRecord& ejected = board_.Planet(step.EjectedColour, step.EjectedIndex);
    const int top0 = ejected.Top;
    const int left0 = ejected.Left;
    const int dr = board_.Mapping().TopToRow(top0) - step.StartRow;
    const int dc = board_.Mapping().LeftToCol(left0) - step.StartCol;
    for (int i = 0; i < kEjectionFrames; ++i) {
        if (i < kArcFrames) {
            ArcFrame(i, step, dr0, dc0);
        }
        if (i >= kSlideStart) {
            SlideFrame(i - kSlideStart, step, dr, dc, top0, left0);
        }
        system_.Pause(system_.GetSettings().animationDelayMs);
    }
}

void PlanetStage::AnimateSelfEjection(const Tarrivee& step, int dr0, int dc0) {
    // A planet that comes back round to its own point runs into itself: it cannot be in two places,
    // so it first finishes its quarter turn and then slides on to the landing point.
    for (int i = 0; i < kArcFrames; ++i) {
        ArcFrame(i, step, dr0, dc0);
        system_.Pause(system_.GetSettings().animationDelayMs);
    }
    const Point arrival = StepArrival(step);
    const int top0 = board_.Mapping().RowToTop(arrival.row);
    const int left0 = board_.Mapping().ColToLeft(arrival.col);
    for (int k = 0; k < kArcFrames; ++k) {
        SlideFrame(k, step, arrival.row - step.StartRow, arrival.col - step.StartCol, top0, left0);
        system_.Pause(system_.GetSettings().animationDelayMs);
    }
}

void PlanetStage::ArcFrame(int i, const Tarrivee& step, int dr0, int dc0) {
    const long double a = i * kAngleStep;
    const int s = step.Sense;
    const long double c = std::cos(a);
    const long double n = std::sin(a);
    const int top =
        RoundHalfEven(static_cast<double>(c * (kPointSpacing * dr0) + n * (s * dc0 * kPointSpacing))) +
        board_.Mapping().RowToTop(step.CentreRow);
    const int left =
        RoundHalfEven(static_cast<double>(c * (kPointSpacing * dc0) - n * (s * dr0 * kPointSpacing))) +
        board_.Mapping().ColToLeft(step.CentreCol);
    MovePlanet(step.MoverColour, step.MoverIndex, top, left);
}

void PlanetStage::SlideFrame(int k, const Tarrivee& step, int dr, int dc, int top0, int left0) {
    const int s = step.Sense;
    const double rowShift = ((1 - s) * (dr - dc) + (1 + s) * (dr + dc)) / 4.0;
    const double colShift = ((1 - s) * (dr + dc) + (1 + s) * (dc - dr)) / 4.0;
    const int top = RoundHalfEven(rowShift * kPointSpacing * k / 30.0 + top0);
    const int left = RoundHalfEven(colShift * kPointSpacing * k / 30.0 + left0);
    MovePlanet(step.EjectedColour, step.EjectedIndex, top, left);
}

}  // namespace orbellis
