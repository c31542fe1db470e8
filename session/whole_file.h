// SPDX-License-Identifier: GPL-3.0-or-later
// Files read and written whole: a crash, a kill or a full disk leaves the old file or the new one, never a
// cut one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbellis {

// Writes a file as a whole: to a temporary file beside it (its name followed by kPartialSuffix and a
// number), flushed to the disk, then renamed into place, so that a crash leaves the old file or the new one,
// never a cut one. Only a regular file is replaced: anything else at `path` (a device, a folder, a pipe) is
// refused and left as it was. The reason when it failed (nothing changed), else empty.
std::string WriteFileWhole(const std::string& path, std::string_view text);
// The same for a file that must not exist yet: nothing is replaced. `taken` tells that the name was in use.
std::string WriteNewFileWhole(const std::string& path, std::string_view text, bool* taken = nullptr);

// Reads a whole file of at most `mostBytes`: its text, or nothing with the reason (not a plain file, too
// large, unreadable).
struct FileReading {
    std::optional<std::string> text;
    std::string error;
};
FileReading ReadFileWhole(const std::string& path, std::uintmax_t mostBytes = 16 * 1024 * 1024);

// What a write that never finished leaves beside its file: "current.orbellis.part1234", the number that
// of the program that wrote it.
inline constexpr std::string_view kPartialSuffix = ".part";
// The temporary files that writes of programs no longer running left in a folder, with the file each was
// meant to become.
struct UnfinishedWrite {
    std::filesystem::path partial;
    std::filesystem::path meantFor;
};
std::vector<UnfinishedWrite> UnfinishedWrites(const std::filesystem::path& folder);

}  // namespace orbellis
