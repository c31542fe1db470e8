// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/game_archive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "session/user_folder.h"
#include "session/whole_file.h"

namespace orbellis {

namespace {

// Keeps one game in play and a folder of finished games on disk. Saving and loading the game in
// play both go through ClaimCurrent, which takes a file lock held until the archive is destroyed
// and, once it has it, settles the partial files of interrupted writes. LoadCurrent notes the
// identity of the file it read, so that CurrentUnchanged can compare it later. KeepFinished needs
// no claim: it tries numbered names until one is free, then removes the oldest games beyond the
// limit.
constexpr const char* kRecordExtension = ".orbellis";

// A start time as a file name: "2026-12-17T07-31-05Z", which sorts as the times do.
std::string FileStem(const std::string& started) {
    // Only the colons change, so the stem keeps the length and shape that IsFinishedGameName looks
    // for.
    std::string stem = started;
    std::replace(stem.begin(), stem.end(), ':', '-');
    return stem;
}

std::string EnsureFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // A folder that is there already is no error, though the call then returns false; hence the
    // test on the error code and not on the result.
    std::filesystem::create_directories(folder, error);
    if (error) {
        return "cannot create " + folder.string() + ": " + error.message();
    }
    return {};
}

// Loading replays the whole game, so a partial file with fewer moves than it announces does not
// pass.
bool ReadsAsRecord(const std::filesystem::path& file) {
    return LoadRecordFile(file.string()).record.has_value();
}

// When the time cannot be read, the library gives the earliest possible time, so such a file sorts
// as the oldest.
std::filesystem::file_time_type WrittenAt(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::last_write_time(file, error);
}

}  // namespace

std::filesystem::path GameArchive::UserFolder() {
    return OrbellisUserFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

GameArchive::GameArchive(std::filesystem::path folder) : folder_(std::move(folder)) {}

GameArchive::~GameArchive() {
    // Closing the descriptor releases the lock; the lock file itself stays in the folder.
    if (lock_ >= 0) {
        ::close(lock_);
    }
}

bool GameArchive::ClaimCurrent() {
    // Found held once, never claimed later this run: a program that started its games without the claim
    // never saves over the saved game when the other program has gone.
    if (HoldsCurrent() || takenByAnother_) {
        return HoldsCurrent();
    }
    // Success gives an empty string, which also clears the reason left by an earlier failed claim.
    claimFailure_ = EnsureFolder(folder_);
    if (!claimFailure_.empty()) {
        return false;
    }
    const std::filesystem::path lockFile = folder_ / "current.lock";
    // O_CLOEXEC matters for the lock: a program started from this one would otherwise inherit the
    // descriptor and could keep the lock alive after this one has ended.
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        claimFailure_ = "cannot open " + lockFile.string() + ": " + std::generic_category().message(errno);
        return false;
    }
    // The system lets the lock go with the program, however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before the close, which may change errno.
        const int reason = errno;
        ::close(fd);
        // Only a lock held elsewhere is final. Other failures leave takenByAnother_ false, so the
        // next call tries again.
        if (reason == EWOULDBLOCK) {
            takenByAnother_ = true;
        } else {
            claimFailure_ =
                "cannot lock " + lockFile.string() + ": " + std::generic_category().message(reason);
        }
        return false;
    }
    lock_ = fd;
    // Done only under the lock: without it, a partial file of the game in play might belong to a
    // save that another program is still writing.
    FinishUnfinishedSaves();
    return true;
}

void GameArchive::FinishUnfinishedSaves() {
    std::error_code error;
    // The game in play: a whole record left half saved is the newest save, and takes the old one's place.
    std::vector<UnfinishedWrite> current;
    for (const UnfinishedWrite& write : UnfinishedWrites(folder_)) {
        if (write.meantFor == CurrentFile() && ReadsAsRecord(write.partial)) {
            current.push_back(write);
        } else if (write.meantFor == CurrentFile()) {
            std::filesystem::remove(write.partial, error);
        }
    }
    // Oldest first, so the last entry is the newest save. With three whole partials, the first two
    // are removed and the third is renamed over the current file.
    std::sort(current.begin(), current.end(), [](const UnfinishedWrite& a, const UnfinishedWrite& b) {
        return WrittenAt(a.partial) < WrittenAt(b.partial);
    });
    for (std::size_t k = 0; k < current.size(); ++k) {
        if (k + 1 == current.size()) {
            std::filesystem::rename(current[k].partial, CurrentFile(), error);
        } else {
            std::filesystem::remove(current[k].partial, error);
        }
    }
    // A finished game joins the others, unless a game of that name is there already.
    for (const UnfinishedWrite& write : UnfinishedWrites(FinishedFolder())) {
        // Partials meant for a name of another shape match neither branch and stay where they are.
        if (IsFinishedGameName(write.meantFor.filename().string()) &&
            !std::filesystem::exists(write.meantFor, error) && ReadsAsRecord(write.partial)) {
            std::filesystem::rename(write.partial, write.meantFor, error);
        } else if (IsFinishedGameName(write.meantFor.filename().string())) {
            std::filesystem::remove(write.partial, error);
        }
    }
}

std::string GameArchive::SaveCurrent(const GameRecord& record) {
    if (!ClaimCurrent()) {
        // claimFailure_ is empty when another program holds the lock, so that case needs words of
        // its own; an empty string here would read as a successful save.
        return takenByAnother_ ? "another Orbellis keeps the game in play in " + folder_.string()
                               : claimFailure_;
    }
    return SaveRecordFile(CurrentFile().string(), record);
}

std::optional<GameArchive::FileIdentity> GameArchive::IdentityOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        return std::nullopt;
    }
    // Seconds and nanoseconds become one count: 5 s and 20 ns give 5,000,000,020.
    return FileIdentity{
        static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino),
        static_cast<long long>(status.st_size),
        static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

bool GameArchive::CurrentUnchanged() const {
    // False until LoadCurrent has read a record. A file that has since gone has no identity, which
    // never equals the stored one.
    return currentRead_.has_value() && IdentityOf(CurrentFile()) == currentRead_;
}

std::optional<RecordReading> GameArchive::LoadCurrent() {
    currentRead_.reset();
    if (!ClaimCurrent()) {
        return std::nullopt;
    }
    const std::filesystem::path file = CurrentFile();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    // Taken before the reading: if the file is replaced meanwhile, the stored identity is that of
    // the old file, and CurrentUnchanged answers false instead of vouching for content that was
    // not read.
    const std::optional<FileIdentity> identity = IdentityOf(file);
    RecordReading reading = LoadRecordFile(file.string());
    if (reading.record) {
        currentRead_ = identity;
        return reading;
    }
    // Kept aside for whoever wants to look at it, under a name nothing reads.
    std::filesystem::path aside =
        folder_ / ("current-unreadable-" + FileStem(UniversalTimeNow()) + kRecordExtension);
    for (int k = 2; std::filesystem::exists(aside, error); ++k) {
        aside = folder_ / ("current-unreadable-" + FileStem(UniversalTimeNow()) + "-" + std::to_string(k) +
                           kRecordExtension);
    }
    std::filesystem::rename(file, aside, error);
    return std::nullopt;
}

bool GameArchive::IsFinishedGameName(const std::string& name) {
    // YYYY-MM-DDTHH-MM-SSZ, then perhaps -N, then the extension.
    constexpr std::string_view kShape = "dddd-dd-ddTdd-dd-ddZ";
    const std::string_view extension = kRecordExtension;
    // The length test comes first because the comparison, the loop and the substr below all count
    // on a name at least this long.
    if (name.size() < kShape.size() + extension.size() ||
        name.compare(name.size() - extension.size(), extension.size(), extension) != 0) {
        return false;
    }
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t k = 0; k < kShape.size(); ++k) {
        if (kShape[k] == 'd' ? !digit(name[k]) : name[k] != kShape[k]) {
            return false;
        }
    }
    // What lies between the Z and the extension: "-2" for a name ending in "Z-2.orbellis", nothing
    // for a plain one. A lone "-" is refused below.
    const std::string_view rest =
        std::string_view(name).substr(kShape.size(), name.size() - kShape.size() - extension.size());
    return rest.empty() ||
           (rest.size() >= 2 && rest[0] == '-' && std::all_of(rest.begin() + 1, rest.end(), digit));
}

std::string GameArchive::KeepFinished(const GameRecord& record) {
    const std::filesystem::path games = FinishedFolder();
    if (std::string error = EnsureFolder(games); !error.empty()) {
        return error;
    }
    // Built before any name is tried, so a record over the limits leaves no file behind.
    const RecordFileText text = RecordFileTextOf(record);
    if (!text.error.empty()) {
        return "cannot keep the game: " + text.error;
    }
    const std::string stem = FileStem(record.started);
    std::filesystem::path file;
    std::string failure;
    // Two games started within the same second are both kept, even by two programs at once.
    for (int k = 1; k < 1000; ++k) {
        std::string name = stem;
        if (k > 1) {
            name.append("-").append(std::to_string(k));
        }
        file = games / name.append(kRecordExtension);
        bool taken = false;
        failure = WriteNewFileWhole(file.string(), text.text, &taken);
        // Anything but a taken name ends the search, so a failure such as a full disk is reported
        // at once and not retried under other names.
        if (!taken) {
            break;
        }
    }
    if (!failure.empty()) {
        return failure;
    }
    // Only the games the game wrote make room, oldest first, and never the one just kept.
    std::vector<std::filesystem::path> ours;
    for (const std::filesystem::path& kept : FinishedGames()) {
        if (kept != file && IsFinishedGameName(kept.filename().string())) {
            ours.push_back(kept);
        }
    }
    std::error_code error;
    // The game just kept is not in the list, so 49 others may stay to make 50. With 52 others,
    // newest first, the entries at 49, 50 and 51 are removed.
    for (std::size_t k = kFinishedGamesKept - 1; k < ours.size(); ++k) {
        std::filesystem::remove(ours[k], error);
    }
    return {};
}

std::vector<std::filesystem::path> GameArchive::FinishedGames() const {
    std::vector<std::filesystem::path> games;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the list comes back
    // empty.
    for (const auto& entry : std::filesystem::directory_iterator(FinishedFolder(), error)) {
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
