// SPDX-License-Identifier: GPL-3.0-or-later
// The settings kept between runs come back as they were kept; a file that is not the game's own gives the
// defaults and one line of complaint, never a crash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/settings_file.h"

namespace orbellis {
namespace {

namespace fs = std::filesystem;

class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("orbellis-settings-test-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    SettingsFile File() {
        return SettingsFile(folder, [this](const std::string& line) { complaints.push_back(line); });
    }
    fs::path folder;
    std::vector<std::string> complaints;
};

TEST_F(SettingsFiles, WhatIsKeptComesBack) {
    Settings kept;
    kept.french = true;
    kept.seats = {Seat::Computer(5), Seat::Person(), Seat::Computer(1), Seat::Computer(3)};
    kept.framed = true;
    kept.accountAddress = "alice@example.org";
    kept.accountServer = "localhost:5222";
    File().Save(kept);
    Settings read;
    File().Load(read);
    EXPECT_TRUE(read.french);
    EXPECT_EQ(read.seats, kept.seats);
    EXPECT_TRUE(read.framed);
    EXPECT_EQ(read.accountAddress, "alice@example.org");
    EXPECT_EQ(read.accountServer, "localhost:5222");
    EXPECT_TRUE(complaints.empty());
    // Nothing kept yet is no complaint either.
    fs::remove(folder / "orbellis.conf");
    Settings fresh;
    File().Load(fresh);
    EXPECT_FALSE(fresh.french);
    EXPECT_TRUE(complaints.empty());
}

TEST_F(SettingsFiles, TheAccountComesBackAndABadValueOfItReadsEmpty) {
    const struct Case {
        const char* address;
        const char* server;
        bool addressKept;
        bool serverKept;
    } cases[] = {
        {"alice@example.org", "", true, true},
        {"bob@chat.example.net", "xmpp.example.net:5223", true, true},
        {"carol@example.org", "[::1]:5222", true, true},
        {"", "", true, true},
        // Hand-edited files: markup in the address, a port out of range, a path for a host.
        {"<b>@example.org", "xmpp.example.org:70000", false, false},
        {"no-at-sign", "/etc/passwd", false, false},
        {"dave@example.org", "host:", true, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.address) + " / " + c.server);
        complaints.clear();
        // A folder each: the toolkit keeps files it has read, and two cases may write files alike in size.
        const fs::path place = folder / std::to_string(index++);
        fs::create_directories(place);
        SettingsFile file(place, [this](const std::string& line) { complaints.push_back(line); });
        std::ofstream(file.File()) << "[account]\naddress=" << c.address << "\nserver=" << c.server << "\n";
        Settings read;
        file.Load(read);
        EXPECT_EQ(read.accountAddress, c.addressKept ? c.address : "");
        EXPECT_EQ(read.accountServer, c.serverKept ? c.server : "");
        EXPECT_EQ(complaints.size(), c.addressKept && c.serverKept ? 0u : 1u);
        if (c.addressKept && c.serverKept) {
            // What was read is written back the same.
            file.Save(read);
            Settings again;
            file.Load(again);
            EXPECT_EQ(again.accountAddress, c.address);
            EXPECT_EQ(again.accountServer, c.server);
        }
    }
}

TEST_F(SettingsFiles, AFileThatIsNotTheGamesOwnGivesTheDefaultsAndOneLine) {
    const struct Case {
        const char* name;
        std::string content;  // empty: a folder stands where the file should be
        bool frenchKept;      // the one good value of the file, when there is one, is still taken
    } cases[] = {
        {"Garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff[[[=\n", 16), false},
        {"WrongTypes", "[game]\nlanguage=@Variant(\\0\\0\\0\\x7f)\nseat1=@Point(1 2)\n", false},
        {"OutOfRange",
         "[game]\nlanguage=fr\nseat1=computer 9\nseat2=computer -1\n[display]\nframed=maybe\n", true},
        {"OtherLanguage", "[game]\nlanguage=de\n", false},
        {"TooLarge", "[game]\nlanguage=fr\n" + std::string(100'000, '#'), false},
        {"Folder", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        complaints.clear();
        fs::remove_all(folder / "orbellis.conf");
        if (c.content.empty()) {
            fs::create_directories(folder / "orbellis.conf");
        } else {
            std::ofstream(folder / "orbellis.conf", std::ios::binary) << c.content;
        }
        Settings settings;
        File().Load(settings);
        EXPECT_EQ(settings.french, c.frenchKept);
        EXPECT_EQ(settings.seats, Settings{}.seats);
        EXPECT_FALSE(settings.framed);
        ASSERT_EQ(complaints.size(), 1u);
        EXPECT_NE(complaints.front().find((folder / "orbellis.conf").string()), std::string::npos);
    }
}

TEST_F(SettingsFiles, AFileThatCannotBeReadOrWrittenIsSaidOnce) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not hold for root";
    }
    std::ofstream(folder / "orbellis.conf") << "[game]\nlanguage=fr\n";
    fs::permissions(folder / "orbellis.conf", fs::perms::none);
    Settings settings;
    File().Load(settings);
    EXPECT_FALSE(settings.french);
    EXPECT_EQ(complaints.size(), 1u);

    complaints.clear();
    fs::remove(folder / "orbellis.conf");
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    SettingsFile file = File();
    file.Save(settings);
    file.Save(settings);
    EXPECT_EQ(complaints.size(), 1u);
}

}  // namespace
}  // namespace orbellis
