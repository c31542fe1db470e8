// SPDX-License-Identifier: GPL-3.0-or-later
// Internal consistency faults are reported through a sink: the game shows its warning box,
// the tests and the engine collect the texts.
#pragma once

#include <functional>
#include <string>

namespace orbellis {

using WarningSink = std::function<void(const std::string&)>;

inline void Warn(const WarningSink& sink, const std::string& text) {
    if (sink) {
        sink(text);
    }
}

}  // namespace orbellis
