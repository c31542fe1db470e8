// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/move_step.h"

#include <algorithm>

namespace orbellis {

std::array<int, kStepTextLength> StepDigits(const MoveStep& step) {
    return {step.MoverColour,
            step.MoverIndex,
            step.StartRow,
            step.StartCol,
            step.CentreRow,
            step.CentreCol,
            step.Sense == -1 ? 2 : step.Sense,
            step.EjectedColour,
            step.EjectedIndex};
}

void StepToText(const MoveStep& step, std::string& out, const WarningSink& sink) {
    std::string text;
    for (int field : StepDigits(step)) {
        text += std::to_string(field);
    }
    if (text.size() == kStepTextLength) {
        out = text;
    } else {
        Warn(sink, "pb longueur arrivee -> chaine:" + text);
    }
}

std::optional<MoveStep> TextToStep(std::string_view text, const WarningSink& sink) {
    // A text that is not nine decimal digits is refused the same way, whatever is wrong with it.
    const bool digits = std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (text.size() != kStepTextLength || !digits) {
        Warn(sink, "pb longueur chaine-> arrivee");
        return std::nullopt;
    }
    return StepFromDigits(text.data());
}

std::optional<MoveStep> FirstStep(std::string_view path, const WarningSink& sink) {
    return TextToStep(path.substr(0, std::min<std::size_t>(path.size(), kStepTextLength)), sink);
}

std::optional<MoveStep> LastStep(std::string_view path, const WarningSink& sink) {
    // A path shorter than one step is read whole, and so refused for its length.
    const std::size_t from = path.size() >= kStepTextLength ? path.size() - kStepTextLength : 0;
    return TextToStep(path.substr(from), sink);
}

Point StepArrival(const MoveStep& step) {
    return QuarterTurnPoint(step.Start(), step.Centre(), step.Sense);
}

Point StepLanding(const MoveStep& step) {
    return EjectionPoint(step.Start(), StepArrival(step), step.Sense);
}

}  // namespace orbellis
