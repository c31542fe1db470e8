// SPDX-License-Identifier: GPL-3.0-or-later
// The settings kept between runs: the language last chosen, the seats and whether F11 put the game in a
// window, in $XDG_CONFIG_HOME/orbellis/orbellis.conf (by default ~/.config/orbellis/), an INI file written
// whole. A file that cannot be used, or a value in it that does not read, gives the default for it and one
// line of complaint; it never stops the game.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/settings.h"

namespace orbellis {

class SettingsFile {
public:
    // Where complaints go: standard error in the game.
    using Complaint = std::function<void(const std::string& line)>;

    // $XDG_CONFIG_HOME/orbellis, else ~/.config/orbellis.
    static std::filesystem::path UserFolder();

    SettingsFile(std::filesystem::path folder, Complaint complain);
    std::filesystem::path File() const { return folder_ / "orbellis.conf"; }

    // The kept choices over the defaults of `settings`.
    void Load(Settings& settings) const;
    // Keeps the choices; a failure is said once a run.
    void Save(const Settings& settings);

private:
    std::filesystem::path folder_;
    Complaint complain_;
    bool failureSaid_ = false;
};

}  // namespace orbellis
