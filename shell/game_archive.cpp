// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_archive.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace orbellis {

namespace {

// Stores game records as files in one folder: the game in play under a fixed name, finished games
// under their start times in a subfolder. Saving creates the folder when needed, then writes the
// whole record, and reports failure as text, with an empty string for success. Because the names
// carry the start times, sorting them is enough to list the finished games and to choose which
// ones to drop.
constexpr const char* kRecordExtension = ".orbellis";

// A start time as a file name: "2026-12-17T07-31-05Z", which sorts as the times do.
std::string FileStem(const std::string& started) {
    std::string stem = started;
    std::replace(stem.begin(), stem.end(), ':', '-');
    return stem;
}

// A folder that already exists is no error here, so this can run before each save.
std::string EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot create " + folder.string() + ": " + error.message();
    }
    return {};
}

}  // namespace

std::filesystem::path GameArchive::UserFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is to be ignored, as the base directory rules say.
    if (data != nullptr && data[0] == '/') {
        return std::filesystem::path(data) / "orbellis";
    }
    const char* home = std::getenv("HOME");
    // Without a usable HOME the path starts from the current directory: ./.local/share/orbellis.
    return std::filesystem::path(home != nullptr && home[0] != '\0' ? home : ".") / ".local" / "share" /
           "orbellis";
}

std::string GameArchive::SaveCurrent(const GameRecord& record) {
    if (std::string error = EnsureFolder(folder_); !error.empty()) {
        return error;
    }
    return WriteFileWhole(CurrentFile().string(), WriteRecord(record));
}

std::optional<RecordReading> GameArchive::LoadCurrent() {
    const std::filesystem::path file = CurrentFile();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    FileReading text = ReadFileWhole(file.string());
    // A file whose text cannot be had gives an empty reading, and so is set aside like one that
    // does not parse.
    RecordReading reading = text.text ? ReadRecord(*text.text) : RecordReading{};
    if (reading.record) {
        return reading;
    }
    // Kept aside for whoever wants to look at it, under a name nothing reads.
    std::filesystem::path aside =
        folder_ / ("current-unreadable-" + FileStem(UniversalTimeNow()) + kRecordExtension);
    // The first name has no number, the next ones end in -2, -3 and so on, so an earlier file set
    // aside is not overwritten.
    for (int k = 2; std::filesystem::exists(aside, error); ++k) {
        aside = folder_ / ("current-unreadable-" + FileStem(UniversalTimeNow()) + "-" + std::to_string(k) +
                           kRecordExtension);
    }
    // A failed rename is not reported: the caller gets no game either way.
    std::filesystem::rename(file, aside, error);
    return std::nullopt;
}

std::string GameArchive::KeepFinished(const GameRecord& record) {
    const std::filesystem::path games = folder_ / "games";
    if (std::string error = EnsureFolder(games); !error.empty()) {
        return error;
    }
    std::error_code error;
    const std::string stem = FileStem(record.started);
    std::filesystem::path file = games / (stem + kRecordExtension);
    // Two games started within the same second are both kept.
    for (int k = 2; std::filesystem::exists(file, error); ++k) {
        file = games / (stem + "-" + std::to_string(k) + kRecordExtension);
    }
    if (std::string failure = WriteFileWhole(file.string(), WriteRecord(record)); !failure.empty()) {
        return failure;
    }
    // Listed after the write, so the new game counts too: with 51 files, the one at index 50, last
    // in the order, is removed.
    const std::vector<std::filesystem::path> kept = FinishedGames();
    for (std::size_t k = kFinishedGamesKept; k < kept.size(); ++k) {
        std::filesystem::remove(kept[k], error);
    }
    return {};
}

std::vector<std::filesystem::path> GameArchive::FinishedGames() const {
    std::vector<std::filesystem::path> games;
    std::error_code error;
    // When the games folder does not exist yet, the error code keeps this from throwing and the
    // list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / "games", error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == kRecordExtension) {
            games.push_back(entry.path());
        }
    }
    // Newest first: the names are start times.
    std::sort(games.begin(), games.end(),
              [](const auto& a, const auto& b) { return a.filename().string() > b.filename().string(); });
    return games;
}

}  // namespace orbellis
