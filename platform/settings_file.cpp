// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/settings_file.h"

#include <QByteArrayView>
#include <QSettings>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "session/user_folder.h"

namespace orbellis {

namespace {

// Far more than the few lines the game writes: a larger file is not its own.
constexpr std::uintmax_t kMostBytes = 64 * 1024;

const QString kLanguage = QStringLiteral("game/language");
const QString kFramed = QStringLiteral("display/framed");
// What F11 chose before the game had one window (a scale); read as a known key, and dropped.
const QString kWholeScreen = QStringLiteral("display/wholeScreen");
const QString kAccountAddress = QStringLiteral("account/address");
const QString kAccountServer = QStringLiteral("account/server");

QString SeatKey(int colour) {
    return QStringLiteral("game/seat%1").arg(colour);
}

// The text of a value written as plain text; nothing for any other kind of value.
std::optional<std::string> TextOf(const QVariant& value) {
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

}  // namespace

std::filesystem::path SettingsFile::UserFolder() {
    return OrbellisUserFolder("XDG_CONFIG_HOME", ".config");
}

SettingsFile::SettingsFile(std::filesystem::path folder, Complaint complain)
    : folder_(std::move(folder)), complain_(std::move(complain)) {}

void SettingsFile::Load(Settings& settings) const {
    const std::string file = File().string();
    auto refuse = [&](const std::string& why) {
        complain_("orbellis: the settings in " + file + " cannot be used (" + why +
                  "): the defaults are used");
    };
    std::error_code error;
    const auto status = std::filesystem::status(File(), error);
    if (status.type() == std::filesystem::file_type::not_found) {
        return;
    }
    if (error) {
        refuse(error.message());
        return;
    }
    if (!std::filesystem::is_regular_file(status)) {
        refuse("not a file");
        return;
    }
    if (std::filesystem::file_size(File(), error) > kMostBytes || error) {
        refuse(error ? error.message() : std::string("too large"));
        return;
    }
    std::ifstream probe(file, std::ios::binary);
    if (!probe) {
        refuse(std::strerror(errno));
        return;
    }
    const std::string bytes{std::istreambuf_iterator<char>(probe), std::istreambuf_iterator<char>()};
    // The game writes plain text: anything else was written by something else.
    if (bytes.find('\0') != std::string::npos ||
        !QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())).isValidUtf8()) {
        refuse("not a text file");
        return;
    }
    QSettings ini(QString::fromStdString(file), QSettings::IniFormat);
    if (ini.status() != QSettings::NoError) {
        refuse("not a settings file");
        return;
    }

    // Each value that reads is taken; each one that does not keeps its default.
    std::vector<std::string> unread;
    auto check = [&](const QString& key, auto take) {
        if (ini.contains(key) && !take(ini.value(key))) {
            unread.push_back(key.toStdString());
        }
    };
    check(kLanguage, [&](const QVariant& value) {
        const std::optional<std::string> text = TextOf(value);
        if (text != "fr" && text != "en") {
            return false;
        }
        settings.french = text == "fr";
        return true;
    });
    for (int colour = 1; colour <= kColourCount; ++colour) {
        check(SeatKey(colour), [&](const QVariant& value) {
            const std::optional<std::string> text = TextOf(value);
            const std::optional<Seat> seat = text ? ReadSeat(*text) : std::nullopt;
            if (seat) {
                settings.SeatOf(colour) = *seat;
            }
            return seat.has_value();
        });
    }
    check(kFramed, [&](const QVariant& value) {
        const std::optional<std::string> text = TextOf(value);
        if (text != "true" && text != "false") {
            return false;
        }
        settings.framed = text == "true";
        return true;
    });
    // An address or a server that does not read stays empty: the account window asks for it again.
    const auto checkText = [&](const QString& key, std::string& kept, bool (*valid)(std::string_view)) {
        check(key, [&](const QVariant& value) {
            const std::optional<std::string> text = TextOf(value);
            if (!text || (!text->empty() && !valid(*text))) {
                return false;
            }
            kept = *text;
            return true;
        });
    };
    checkText(kAccountAddress, settings.accountAddress, IsAccountAddress);
    checkText(kAccountServer, settings.accountServer, IsServerPlace);
    // Keys the game never writes are left as they are, and said: the file may not be the game's own.
    const QStringList known = {kLanguage, SeatKey(1), SeatKey(2),   SeatKey(3),      SeatKey(4),
                               kFramed,   kWholeScreen, kAccountAddress, kAccountServer};
    for (const QString& key : ini.allKeys()) {
        if (!known.contains(key)) {
            unread.push_back(key.toStdString());
        }
    }
    if (!unread.empty()) {
        std::string keys;
        for (const std::string& key : unread) {
            keys += (keys.empty() ? "" : ", ") + key;
        }
        complain_("orbellis: in " + file + ", " + keys + " did not read: the defaults are used for them");
    }
}

void SettingsFile::Save(const Settings& settings) {
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    QSettings ini(QString::fromStdString(File().string()), QSettings::IniFormat);
    // Written to a file beside it, then renamed into place: a crash leaves the old settings or the new ones.
    ini.setAtomicSyncRequired(true);
    ini.setValue(kLanguage, settings.french ? QStringLiteral("fr") : QStringLiteral("en"));
    for (int colour = 1; colour <= kColourCount; ++colour) {
        ini.setValue(SeatKey(colour), QString::fromStdString(SeatText(settings.SeatOf(colour))));
    }
    ini.setValue(kFramed, settings.framed ? QStringLiteral("true") : QStringLiteral("false"));
    ini.remove(kWholeScreen);
    ini.setValue(kAccountAddress, QString::fromStdString(settings.accountAddress));
    ini.setValue(kAccountServer, QString::fromStdString(settings.accountServer));
    ini.sync();
    if (ini.status() != QSettings::NoError && !failureSaid_) {
        failureSaid_ = true;
        complain_("orbellis: cannot keep the settings in " + File().string());
    }
}

}  // namespace orbellis
