// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line and the environment ask of the game, read before the toolkit starts: the
// scale to show it at, or a question (--help, --version) answered without opening any window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbellis {

struct LaunchRequest {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    // Chosen by hand; none when the game fits the screen by itself.
    std::optional<double> scale;
    // --replay FILE, or FILE alone: the game recorded there is shown in the viewer instead of the whole
    // program.
    std::optional<std::string> replayFile;
    // For Refuse: one line saying what is wrong.
    std::string error;
};

// `arguments` are those after the program's name; `environmentScale` is the value of ORBELLIS_SCALE,
// or null when it is not set. A scale on the command line wins over the environment's.
LaunchRequest ReadLaunchRequest(const std::vector<std::string_view>& arguments, const char* environmentScale);

// A scale as a player writes it ("1", "1.5", "2.25"), from 1 to 8; none for anything else.
std::optional<double> ParseScale(std::string_view text);

// The answers to --help and --version, each ending with a line break.
std::string UsageText();
std::string VersionText();

}  // namespace orbellis
