// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command_line.h"

namespace orbellis {
namespace {

using Action = LaunchRequest::Action;

// One command line with its environment and the request expected from it. The program's own name
// is not among the arguments: an empty list is a plain launch. The views point at string literals,
// which outlive the table.
struct LaunchCase {
    std::vector<std::string_view> arguments;
    const char* environment;  // ORBELLIS_SCALE, null when unset
    Action action;
    // Empty when neither the command line nor the environment gave a scale, and also for refused
    // launches.
    std::optional<double> scale;
    const char* errorPart;  // a piece of the one-line error, for Refuse
};

// The limits 1 and 8 are accepted themselves, while 0.5 and 8.01 are refused. The whole text must
// be a number, so "2x", " 2" and "1,5" fail. "nan" needs its row because it compares false with
// both limits. The word after --scale is its value even with a dash in front: "-2" there is an
// invalid scale, but alone an unknown option. A bad environment value does not stop --help.
const LaunchCase kLaunchCases[] = {
    {{}, nullptr, Action::Play, std::nullopt, ""},
    {{"--scale", "1"}, nullptr, Action::Play, 1.0, ""},
    {{"--scale", "2.5"}, nullptr, Action::Play, 2.5, ""},
    {{"--scale=1.25"}, nullptr, Action::Play, 1.25, ""},
    {{"--scale", "8"}, nullptr, Action::Play, 8.0, ""},
    {{}, "1.5", Action::Play, 1.5, ""},
    // The command line wins over the environment, even over a bad value there.
    {{"--scale", "2"}, "3", Action::Play, 2.0, ""},
    {{"--scale", "2"}, "abc", Action::Play, 2.0, ""},
    {{"--help"}, nullptr, Action::Help, std::nullopt, ""},
    {{"-h"}, "abc", Action::Help, std::nullopt, ""},
    {{"--version"}, nullptr, Action::Version, std::nullopt, ""},
    {{"--scale", "2", "--version"}, nullptr, Action::Version, 2.0, ""},
    {{"--bogus"}, nullptr, Action::Refuse, std::nullopt, "unknown option '--bogus'"},
    {{"-2"}, nullptr, Action::Refuse, std::nullopt, "unknown option '-2'"},
    {{"a.orbellis", "b.orbellis"}, nullptr, Action::Refuse, std::nullopt, "one game record at a time"},
    {{"--replay", "a.orbellis", "b.orbellis"},
     nullptr,
     Action::Refuse,
     std::nullopt,
     "one game record at a time"},
    {{"a.orbellis", "--replay=b.orbellis"},
     nullptr,
     Action::Refuse,
     std::nullopt,
     "one game record at a time"},
    {{"--scale"}, nullptr, Action::Refuse, std::nullopt, "--scale needs a value"},
    {{"--scale", ""}, nullptr, Action::Refuse, std::nullopt, "invalid scale ''"},
    {{"--scale="}, nullptr, Action::Refuse, std::nullopt, "invalid scale ''"},
    {{"--scale", "abc"}, nullptr, Action::Refuse, std::nullopt, "invalid scale 'abc'"},
    {{"--scale", "0.5"}, nullptr, Action::Refuse, std::nullopt, "invalid scale '0.5'"},
    {{"--scale", "-2"}, nullptr, Action::Refuse, std::nullopt, "invalid scale '-2'"},
    {{"--scale", "8.01"}, nullptr, Action::Refuse, std::nullopt, "invalid scale '8.01'"},
    {{"--scale", "1e300"}, nullptr, Action::Refuse, std::nullopt, "invalid scale '1e300'"},
    {{"--scale", "nan"}, nullptr, Action::Refuse, std::nullopt, "invalid scale 'nan'"},
    {{"--scale", "inf"}, nullptr, Action::Refuse, std::nullopt, "invalid scale 'inf'"},
    {{"--scale", "1,5"}, nullptr, Action::Refuse, std::nullopt, "invalid scale '1,5'"},
    {{"--scale", "2x"}, nullptr, Action::Refuse, std::nullopt, "invalid scale '2x'"},
    {{"--scale", " 2"}, nullptr, Action::Refuse, std::nullopt, "invalid scale ' 2'"},
    {{}, "", Action::Refuse, std::nullopt, "invalid ORBELLIS_SCALE ''"},
    {{}, "huge", Action::Refuse, std::nullopt, "invalid ORBELLIS_SCALE 'huge'"},
    {{}, "0", Action::Refuse, std::nullopt, "invalid ORBELLIS_SCALE '0'"},
    {{"--replay"}, nullptr, Action::Refuse, std::nullopt, "--replay needs a game record file"},
    {{"--replay="}, nullptr, Action::Refuse, std::nullopt, "--replay needs a game record file"},
};

TEST(CommandLine, ReadsTheScaleAndTheQuestionsAndRefusesAnythingElseInOneLine) {
    for (const LaunchCase& c : kLaunchCases) {
        // Arguments are put in brackets so that an empty one, or one with a leading space, can be
        // seen in a failure message.
        std::string trace;
        for (std::string_view argument : c.arguments) {
            trace.append("[").append(argument).append("] ");
        }
        // Unset and empty are different cases: null means a plain launch, while an empty string is
        // refused as an invalid scale.
        trace.append("env ").append(c.environment != nullptr ? c.environment : "(unset)");
        SCOPED_TRACE(trace);
        const LaunchRequest request = ReadLaunchRequest(c.arguments, c.environment);
        EXPECT_EQ(request.action, c.action);
        // Exact comparison is enough, since the expected literal and the text stand for the same
        // number. An empty optional equals another empty one and no number.
        EXPECT_EQ(request.scale, c.scale);
        if (c.action == Action::Refuse) {
            // errorPart is a piece of the message, so the words around it may change. The
            // program's name in front and the single line are required of each refusal.
            EXPECT_NE(request.error.find(c.errorPart), std::string::npos) << request.error;
            EXPECT_EQ(request.error.rfind("orbellis: ", 0), 0u) << request.error;
            EXPECT_EQ(request.error.find('\n'), std::string::npos) << request.error;
        } else {
            // A request that is not refused must carry no message, whichever action it asks for.
            EXPECT_TRUE(request.error.empty());
        }
    }
}

TEST(CommandLine, ReplayTakesTheFileThatFollowsOrIsJoined) {
    // The vector type is written out because a braced list of braced lists gives auto nothing to
    // deduce. The file name has a space in it and must come through as one argument, and the scale
    // must be read whether it stands before or after the file.
    for (const auto& arguments :
         {std::vector<std::string_view>{"--replay", "my game.orbellis", "--scale", "2"},
          std::vector<std::string_view>{"--scale=2", "--replay=my game.orbellis"},
          // Alone, as the desktop entry hands over the file a person opened.
          std::vector<std::string_view>{"my game.orbellis", "--scale", "2"}}) {
        const LaunchRequest request = ReadLaunchRequest(arguments, nullptr);
        EXPECT_EQ(request.action, Action::Play);
        EXPECT_EQ(request.replayFile, "my game.orbellis");
        EXPECT_EQ(request.scale, 2.0);
    }
    // Without a file the field is empty, not an empty string, so a caller can tell a plain launch
    // from a replay.
    EXPECT_EQ(ReadLaunchRequest({}, nullptr).replayFile, std::nullopt);
}

TEST(CommandLine, AnswersHelpAndVersionAsCommandLineProgramsDo) {
    const std::string usage = UsageText();
    EXPECT_EQ(usage.rfind("Usage: orbellis", 0), 0u);
    // The usage text must mention these words, but its wording and layout stay free.
    for (const char* part : {"--scale", "--replay", "--help", "--version", "ORBELLIS_SCALE", "F11"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    // Compared whole, with its closing line break, so a new version number has to be changed here
    // as well.
    EXPECT_EQ(VersionText(), "orbellis 1.0.0\n");
}

}  // namespace
}  // namespace orbellis
