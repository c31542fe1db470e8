// SPDX-License-Identifier: GPL-3.0-or-later
// Where a user's files of one kind live, by the XDG base directory rules.
#pragma once

#include <filesystem>

namespace orbellis {

// `variable` (XDG_DATA_HOME, XDG_CONFIG_HOME) followed by "orbellis" when it is set to an absolute path; else
// the home folder, then `underHome` (".local/share", ".config"), then "orbellis".
std::filesystem::path OrbellisUserFolder(const char* variable, const std::filesystem::path& underHome);

}  // namespace orbellis
