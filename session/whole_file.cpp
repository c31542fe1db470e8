// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace orbellis {

namespace {

std::string CannotWrite(const std::string& path, int error) {
    return "cannot write " + path + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a rename into the folder last across a power cut; a folder that cannot be opened or synced (some
// file systems refuse) leaves the rename as durable as the system makes it.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

namespace {

// Writes `text` to a temporary file beside `path`, flushed to the disk: its name, or the reason it failed.
struct Temporary {
    std::string name;
    std::string error;
};
Temporary WriteTemporary(const std::string& path, std::string_view text) {
    std::string temporary;
    int fd = -1;
    // A name of its own: another program writing the same file at the same time never shares it.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = path;
        temporary.append(kPartialSuffix).append(std::to_string(::getpid()));
        if (attempt > 0) {
            temporary.append("-").append(std::to_string(attempt));
        }
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) {
            return {{}, CannotWrite(path, errno)};
        }
    }
    if (fd < 0) {
        return {{}, CannotWrite(path, EEXIST)};
    }
    // Flushed to the disk before it takes the old file's place.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return {{}, CannotWrite(path, error)};
    }
    return {temporary, {}};
}

}  // namespace

std::string WriteFileWhole(const std::string& path, std::string_view text) {
    // Only a plain file is ever replaced: a device, a folder, a pipe or a socket at that name stays as it is.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return "cannot write " + path + ": not a regular file";
    }
    const Temporary temporary = WriteTemporary(path, text);
    if (!temporary.error.empty()) {
        return temporary.error;
    }
    if (std::rename(temporary.name.c_str(), path.c_str()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.name.c_str());
        return CannotWrite(path, renameError);
    }
    SyncFolderOf(path);
    return {};
}

std::string WriteNewFileWhole(const std::string& path, std::string_view text, bool* taken) {
    if (taken != nullptr) {
        *taken = false;
    }
    const Temporary temporary = WriteTemporary(path, text);
    if (!temporary.error.empty()) {
        return temporary.error;
    }
    // A link is made only where no file stands, whoever else is writing there.
    const int linked = ::link(temporary.name.c_str(), path.c_str());
    const int linkError = errno;
    ::unlink(temporary.name.c_str());
    if (linked != 0) {
        if (taken != nullptr) {
            *taken = linkError == EEXIST;
        }
        return CannotWrite(path, linkError);
    }
    SyncFolderOf(path);
    return {};
}

FileReading ReadFileWhole(const std::string& path, std::uintmax_t mostBytes) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) {
        return {std::nullopt, "cannot read " + path + ": " + error.message()};
    }
    if (!std::filesystem::is_regular_file(status)) {
        return {std::nullopt, "cannot read " + path + ": not a file"};
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > mostBytes) {
        return {std::nullopt,
                "cannot read " + path + ": " + (error ? error.message() : std::string("too large"))};
    }
    std::ifstream file(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!file || !file.read(text.data(), static_cast<std::streamsize>(size))) {
        return {std::nullopt, std::string("cannot read ") + path + ": " + std::strerror(errno)};
    }
    return {std::move(text), {}};
}

std::vector<UnfinishedWrite> UnfinishedWrites(const std::filesystem::path& folder) {
    std::vector<UnfinishedWrite> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t at = name.rfind(kPartialSuffix);
        if (at == std::string::npos || at == 0 || !entry.is_regular_file(error)) {
            continue;
        }
        // The writer's number, then perhaps "-" and an attempt.
        const std::string_view number = std::string_view(name).substr(at + kPartialSuffix.size());
        const std::string_view pid = number.substr(0, number.find('-'));
        const std::string_view attempt =
            pid.size() < number.size() ? number.substr(pid.size() + 1) : std::string_view("0");
        if (!AllDigits(pid) || !AllDigits(attempt) || pid.size() > 9) {
            continue;
        }
        // A program still running may be writing it at this very moment.
        const pid_t writer = static_cast<pid_t>(std::stol(std::string(pid)));
        if (writer > 0 && (::kill(writer, 0) == 0 || errno == EPERM)) {
            continue;
        }
        found.push_back({entry.path(), folder / name.substr(0, at)});
    }
    std::sort(found.begin(), found.end(),
              [](const UnfinishedWrite& a, const UnfinishedWrite& b) { return a.partial < b.partial; });
    return found;
}

}  // namespace orbellis
