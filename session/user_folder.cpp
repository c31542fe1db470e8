// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/user_folder.h"

#include <cstdlib>

namespace orbellis {

std::filesystem::path OrbellisUserFolder(const char* variable, const std::filesystem::path& underHome) {
    const char* base = std::getenv(variable);
    // A relative path there is to be ignored, as the base directory rules say.
    if (base != nullptr && base[0] == '/') {
        return std::filesystem::path(base) / "orbellis";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr && home[0] != '\0' ? home : ".") / underHome / "orbellis";
}

}  // namespace orbellis
