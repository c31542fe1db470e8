// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <charconv>
#include <cmath>

#include "platform/screen_scale.h"

namespace orbellis {

namespace {

// Turns the arguments and the scale from the environment into one LaunchRequest, and supplies the
// help and version texts. ReadLaunchRequest goes from left to right and stops at the first help,
// version or mistake, so an earlier mistake wins over a later --help. Mistakes come back as a
// request made by Refuse, with the message inside. ParseScale judges the option and the
// environment variable by the same rule. Nothing is printed here; the caller acts on the result.
LaunchRequest Refuse(std::string error) {
    LaunchRequest request;
    request.action = LaunchRequest::Action::Refuse;
    request.error = "orbellis: " + std::move(error);
    return request;
}

// `where` names the source of the bad value, "scale" or "ORBELLIS_SCALE". The range is spelled out
// here and in UsageText, so both texts must follow any change to kMinimumScale or kMaximumScale.
std::string BadScale(std::string_view where, std::string_view text) {
    return std::string("invalid ")
        .append(where)
        .append(" '")
        .append(text)
        .append("': give a number from 1 to 8, such as 1.5");
}

}  // namespace

std::optional<double> ParseScale(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    // The fixed format leaves out exponents, so "1e0" stops at the e and is refused. The decimal
    // mark is a dot whatever the locale: "1,5" stops at the comma.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // from_chars also reads "inf" and "nan". The isfinite test is needed for the latter, because a
    // NaN compares false with both limits and would pass them.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) ||
        value < kMinimumScale || value > kMaximumScale) {
        return std::nullopt;
    }
    return value;
}

LaunchRequest ReadLaunchRequest(const std::vector<std::string_view>& arguments,
                                const char* environmentScale) {
    LaunchRequest request;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        const std::string_view argument = arguments[k];
        if (argument == "--help" || argument == "-h") {
            request.action = LaunchRequest::Action::Help;
            return request;
        }
        if (argument == "--version") {
            request.action = LaunchRequest::Action::Version;
            return request;
        }
        if (argument == "--replay" || argument.starts_with("--replay=")) {
            // Checked before ++k below, which would otherwise step past the last argument.
            // Whatever follows --replay is taken as the file, even if it starts with a dash.
            if (argument == "--replay" && k + 1 == arguments.size()) {
                return Refuse("--replay needs a game record file, such as --replay game.orbellis");
            }
            // Nine is the length of "--replay=", so "--replay=a.orbellis" gives "a.orbellis" and
            // "--replay=" gives an empty name, refused next.
            const std::string_view file = argument == "--replay" ? arguments[++k] : argument.substr(9);
            if (file.empty()) {
                return Refuse("--replay needs a game record file, such as --replay game.orbellis");
            }
            if (request.replayFile) {
                return Refuse("one game record at a time, not '" + *request.replayFile + "' and '" +
                              std::string(file) + "'");
            }
            request.replayFile = std::string(file);
            continue;
        }
        // A file named alone, as a desktop hands over the record a person opened.
        if (!argument.empty() && !argument.starts_with("-")) {
            // Shares replayFile with --replay, so "--replay a b" is refused just as "a b" is.
            if (request.replayFile) {
                return Refuse("one game record at a time, not '" + *request.replayFile + "' and '" +
                              std::string(argument) + "'");
            }
            request.replayFile = std::string(argument);
            continue;
        }
        std::optional<std::string_view> value;
        if (argument == "--scale") {
            if (k + 1 == arguments.size()) {
                return Refuse("--scale needs a value, such as --scale 1.5");
            }
            value = arguments[++k];
        } else if (argument.starts_with("--scale=")) {
            value = argument.substr(8);
        } else {
            // An empty argument ends here too, since the test for a file named alone lets it
            // through.
            return Refuse(std::string("unknown option '").append(argument).append("' (see orbellis --help)"));
        }
        // A repeated --scale replaces the one before, but each must be valid: "--scale 9 --scale
        // 2" is refused at the 9.
        request.scale = ParseScale(*value);
        if (!request.scale) {
            return Refuse(BadScale("scale", *value));
        }
    }
    // Read only when no --scale was given, so a bad value in the environment does not stop a
    // launch that names its own scale.
    if (!request.scale && environmentScale != nullptr) {
        request.scale = ParseScale(environmentScale);
        if (!request.scale) {
            return Refuse(BadScale("ORBELLIS_SCALE", environmentScale));
        }
    }
    return request;
}

std::string UsageText() {
    return "Usage: orbellis [--scale X] [--replay FILE | FILE]\n"
           "A board game of orbits for two to four players, in French or in English.\n"
           "\n"
           "  --scale X       show the game X times its 640 by 480 size, X from 1 to 8 (1.5, 2...);\n"
           "                  by default the largest step of 0.25 that fits in 90% of the screen\n"
           "  --replay FILE   watch the game recorded in FILE again, move by move, and nothing else;\n"
           "                  FILE alone does the same, as a file manager opens a record\n"
           "  --help          show this help and exit\n"
           "  --version       show the version and exit\n"
           "\n"
           "The environment variable ORBELLIS_SCALE sets the scale as --scale does; --scale wins.\n"
           "The game shows full screen; F11 switches to a window of its size and back.\n"
           "F1 (or ?) shows the keys of every window, over it.\n"
           "\n"
           "The language, the seats and the F11 choice are kept in $XDG_CONFIG_HOME/orbellis/orbellis.conf\n"
           "(~/.config/orbellis/); the games in $XDG_DATA_HOME/orbellis/ (~/.local/share/orbellis/).\n";
}

// ORBELLIS_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
std::string VersionText() {
    return "orbellis " ORBELLIS_VERSION "\n";
}

}  // namespace orbellis
