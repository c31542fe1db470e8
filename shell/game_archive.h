// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's games are kept, in the user's data folder: the game in play, saved after every move, and
// the last finished games, to be watched again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_record.h"

namespace orbellis {

class GameArchive {
public:
    // How many finished games are kept; older ones make room for newer ones.
    static constexpr std::size_t kFinishedGamesKept = 50;

    // $XDG_DATA_HOME/orbellis, else ~/.local/share/orbellis.
    static std::filesystem::path UserFolder();

    explicit GameArchive(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& Folder() const { return folder_; }

    // Saves the game in play over the one saved before. The reason when it could not be saved, else empty.
    std::string SaveCurrent(const GameRecord& record);
    // The saved game in play, replayed, when there is one that reads. A file that does not read (damaged, or
    // written by a newer version) is set aside under another name, so that it is neither offered nor lost.
    std::optional<RecordReading> LoadCurrent();
    std::filesystem::path CurrentFile() const { return folder_ / "current.orbellis"; }

    // Keeps a finished game in games/, named by its start time; only the newest ones stay.
    std::string KeepFinished(const GameRecord& record);
    // The finished games kept, newest first.
    std::vector<std::filesystem::path> FinishedGames() const;

private:
    std::filesystem::path folder_;
};

}  // namespace orbellis
