// SPDX-License-Identifier: GPL-3.0-or-later
// One quarter turn of a move (MoveStep) and the nine-digit text that carries it.
// A whole move (MovePath) is the texts of its steps run together.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rules/board_model.h"

namespace orbellis {

inline constexpr int kStepTextLength = 9;

class MoveStep {
public:
    int MoverColour = 0;
    int MoverIndex = 0;
    int StartRow = 0;
    int StartCol = 0;
    int CentreRow = 0;
    int CentreCol = 0;
    int Sense = 1;  // +1 clockwise on the screen, -1 counter-clockwise
    int EjectedColour = 0;
    int EjectedIndex = 0;

    Point Start() const { return {StartRow, StartCol}; }
    Point Centre() const { return {CentreRow, CentreCol}; }
    bool Ejects() const { return EjectedColour != 0; }
    friend bool operator==(const MoveStep&, const MoveStep&) = default;
};

// The nine fields in the order of the text, with Sense as its digit: 1 clockwise, 2 counter-clockwise.
std::array<int, kStepTextLength> StepDigits(const MoveStep& step);
// Writes the step's text into `out`; a field that is not one digit leaves `out` as it was, with a warning.
void StepToText(const MoveStep& step, std::string& out, const WarningSink& sink);
// The step written in nine digits starting at `digits`, read without any check: the one reading of a
// step's text, for texts known to be whole steps of digits (the move search's own paths).
inline MoveStep StepFromDigits(const char* digits) {
    auto digit = [digits](int k) { return digits[k] - '0'; };
    MoveStep step;
    step.MoverColour = digit(0);
    step.MoverIndex = digit(1);
    step.StartRow = digit(2);
    step.StartCol = digit(3);
    step.CentreRow = digit(4);
    step.CentreCol = digit(5);
    step.Sense = digit(6) == 1 ? 1 : -1;
    step.EjectedColour = digit(7);
    step.EjectedIndex = digit(8);
    return step;
}
// The step written in `text`, or nothing (with a warning) when it is not exactly nine digits.
std::optional<MoveStep> TextToStep(std::string_view text, const WarningSink& sink);
std::optional<MoveStep> FirstStep(std::string_view path, const WarningSink& sink);
std::optional<MoveStep> LastStep(std::string_view path, const WarningSink& sink);
Point StepArrival(const MoveStep& step);
Point StepLanding(const MoveStep& step);

// Number of whole steps in a path, and the text of step k (counting from 0).
inline int StepCount(std::string_view path) {
    return static_cast<int>(path.size()) / kStepTextLength;
}
inline std::string_view StepText(std::string_view path, int k) {
    return path.substr(static_cast<std::size_t>(k) * kStepTextLength, kStepTextLength);
}

}  // namespace orbellis
