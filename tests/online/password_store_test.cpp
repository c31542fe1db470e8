// SPDX-License-Identifier: GPL-3.0-or-later
// Where no secret store runs (no desktop session, as on a build machine), the password store answers at once
// that it keeps nothing, and never falls back to writing the password into a file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "online/password_store.h"

namespace orbellis {
namespace {

QTemporaryDir* home = nullptr;

// Every file under the test's home that holds `secret`.
QStringList FilesHolding(const QByteArray& secret) {
    QStringList holding;
    QDirIterator it(home->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret)) {
            holding << file.fileName();
        }
    }
    return holding;
}

TEST(PasswordStores, WithoutAStoreNothingIsKeptAnywhere) {
    const std::string address = "alice@example.org";
    const std::string password = "correct horse battery staple";
    EXPECT_FALSE(PasswordStore::Write(address, password));
    EXPECT_EQ(PasswordStore::Read(address), std::nullopt);
    PasswordStore::Forget(address);
    EXPECT_EQ(PasswordStore::Read(address), std::nullopt);
    EXPECT_EQ(FilesHolding(QByteArray::fromStdString(password)), QStringList());
    // Another address, read first: nothing either.
    EXPECT_EQ(PasswordStore::Read("bob@example.net"), std::nullopt);
}

}  // namespace
}  // namespace orbellis

int main(int argc, char** argv) {
    // A home of its own, and a session bus that is not there, whatever the machine running the tests has.
    QTemporaryDir dir;
    orbellis::home = &dir;
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", dir.path().toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + dir.path() + "/no-bus").toLocal8Bit());
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
