// SPDX-License-Identifier: GPL-3.0-or-later
// Where the player's games are kept, in the user's data folder: the game in play, saved after every move, and
// the last finished games, to be watched again.
//
// The game in play belongs to one program at a time. The first Orbellis to look for it claims the folder
// for as long as it runs; another one started meanwhile neither resumes nor saves a game in play (its players
// are told), so two programs never write over each other's game or go on with a stale copy. Finished games
// are kept by every program, each under a name of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "session/game_record.h"

namespace orbellis {

class GameArchive {
public:
    // How many finished games are kept; older ones make room for newer ones.
    static constexpr std::size_t kFinishedGamesKept = 50;

    // $XDG_DATA_HOME/orbellis, else ~/.local/share/orbellis.
    static std::filesystem::path UserFolder();

    explicit GameArchive(std::filesystem::path folder);
    ~GameArchive();
    GameArchive(const GameArchive&) = delete;
    GameArchive& operator=(const GameArchive&) = delete;

    std::filesystem::path CurrentFile() const { return folder_ / "current.orbellis"; }
    std::filesystem::path FinishedFolder() const { return folder_ / "games"; }

    // Claims the game in play for this program; true while this archive holds it. Found held by another
    // program, it is not tried again this run; a folder that cannot be made is tried again at the next save.
    // The claim also finishes the saves that a program killed while saving left half done: a whole record
    // takes its place, anything else is cleared.
    bool ClaimCurrent();
    bool HoldsCurrent() const { return lock_ >= 0; }
    // Another program held the game in play when this one first looked.
    bool TakenByAnother() const { return takenByAnother_; }

    // Saves the game in play over the one saved before. The reason when it could not be saved, else empty
    // (when another program holds the game in play, that is the reason).
    std::string SaveCurrent(const GameRecord& record);
    // The saved game in play, replayed, when this program holds it and there is one that reads. A file that
    // does not read (damaged, or written by a newer version) is set aside under another name, so that it is
    // neither offered nor lost.
    std::optional<RecordReading> LoadCurrent();
    // Whether the saved game's file is still the one LoadCurrent last read.
    bool CurrentUnchanged() const;

    // Keeps a finished game in games/, named by its start time; only the newest of the games kept there stay,
    // never counting files the game did not write, and never removing the one just kept.
    std::string KeepFinished(const GameRecord& record);
    // The finished games kept, newest first.
    std::vector<std::filesystem::path> FinishedGames() const;

    // Whether a file name is one KeepFinished gives: a start time, perhaps a number, ".orbellis".
    static bool IsFinishedGameName(const std::string& name);

private:
    void FinishUnfinishedSaves();

    // What identifies a file's content as read: where it is on the disk, its size and its last change.
    struct FileIdentity {
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = -1;
        long long changedNs = 0;
        friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
    };
    static std::optional<FileIdentity> IdentityOf(const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::optional<FileIdentity> currentRead_;
    int lock_ = -1;
    bool takenByAnother_ = false;
    // Why the last claim failed, when it was not another program.
    std::string claimFailure_;
};

}  // namespace orbellis
