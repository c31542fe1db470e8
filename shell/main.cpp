// SPDX-License-Identifier: GPL-3.0-or-later
// Orbellis: one window, whose pages are made once and open one another from the one event loop; the end
// menu's ball ends it.
#include <malloc.h>

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display_reach.h"
#include "platform/fonts.h"
#include "platform/game_icon.h"
#include "platform/jpeg_image.h"
#include "platform/picture.h"
#include "platform/screen_scale.h"
#include "platform/settings_file.h"
#include "session/game_record.h"
#include "session/whole_file.h"
#include "shell/command_line.h"
#include "shell/game_windows.h"
#include "shell/record_refusal.h"

int main(int argc, char** argv) {
    using namespace orbellis;
    // Pictures of a few megabytes come and go as pages are covered and uncovered. Left to itself the
    // allocator would raise its threshold after the first one is freed and keep the later ones in a heap
    // that it rarely gives back; held at this size, each picture's memory goes back to the system with it.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The command line is answered before the toolkit starts: --help and --version need no display.
    const LaunchRequest request = ReadLaunchRequest(std::vector<std::string_view>(argv + 1, argv + argc),
                                                    std::getenv("ORBELLIS_SCALE"));
    switch (request.action) {
        case LaunchRequest::Action::Help:
            std::fputs(UsageText().c_str(), stdout);
            return 0;
        case LaunchRequest::Action::Version:
            std::fputs(VersionText().c_str(), stdout);
            return 0;
        case LaunchRequest::Action::Refuse:
            std::fprintf(stderr, "%s\n", request.error.c_str());
            return 2;
        case LaunchRequest::Action::Play:
            break;
    }
    // A record to replay is read whole before any window opens: a bad one ends here, in one line on standard
    // error and, for a person who opened it from a file manager, in a window.
    std::optional<GameRecord> replay;
    if (request.replayFile) {
        const std::string& name = *request.replayFile;
        const FileReading file = ReadFileWhole(name, kMostRecordBytes);
        RecordReading reading;
        if (!file.text) {
            std::fprintf(stderr, "orbellis: %s\n", file.error.c_str());
            // The system's own reason is in English only.
            reading.errorFr = "le fichier ne peut pas être lu (" + file.error + ")";
            reading.error = file.error;
        } else {
            reading = ReadRecord(*file.text);
            if (!reading.record) {
                std::fprintf(stderr, "orbellis: cannot replay %s: %s\n", name.c_str(), reading.error.c_str());
            }
        }
        if (!reading.record) {
            if (DisplayReachable()) {
                UseBundledFacesOnly();
                int argumentCount = 1;
                QApplication app(argumentCount, argv);
                QApplication::setApplicationName(QStringLiteral("Orbellis"));
                QApplication::setWindowIcon(GameIcon());
                QApplication::setFont(PlainFont());
                std::unique_ptr<QMessageBox> box(
                    MakeRecordRefusal(RecordRefusalText(name, reading.errorFr, reading.error)));
                box->exec();
            }
            return 2;
        }
        replay = std::move(reading.record);
    }
    // The box picture is decoded on the second core while the toolkit connects to the display: its sharp
    // twin, which every screen larger than about 890 by 670 shows, unless a scale of 1 is asked for. A
    // smaller screen decodes the plain picture when it paints; decoding both here held the one not shown
    // (4.9 MB at scale 1) and slowed the toolkit's start on the other core.
    const QString box = QString::fromLatin1(PictureBox::kPicture);
    PrefetchPictures({request.scale.value_or(2.0) > 1.0 ? Picture::SharpTwin(box) : box});
    UseBundledFacesOnly();
    // Every window is painted by the raster engine: probing OpenGL would only cost start-up time.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    // The game sets its own scale (below); the toolkit's global factor would multiply it.
    qunsetenv("QT_SCALE_FACTOR");
    // The game takes its options above: the toolkit sees the program's name only.
    int argumentCount = 1;
    QApplication app(argumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("Orbellis"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orbellis.Orbellis"));
    QApplication::setWindowIcon(GameIcon());
    QApplication::setFont(PlainFont());
    // The choices kept from the last run; a file that cannot be used is said once, and the game goes on.
    auto complain = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    SettingsFile settingsFile(SettingsFile::UserFolder(), complain);
    Settings settings;
    settingsFile.Load(settings);
    // Before the window exists: the whole game at one scale, by default the largest step that fits the
    // screen with its panels, full screen or framed.
    double scale = request.scale.value_or(FittedScale(AvailableScreenPixels()));
    if (const double fits = ScaleThatFits(scale, ScreenPixels()); fits < scale) {
        std::fprintf(stderr,
                     "orbellis: at scale %g the game does not fit the %d x %d screen: scale %g is used\n",
                     scale, ScreenPixels().width(), ScreenPixels().height(), fits);
        scale = fits;
    }
    SetScreenScale(scale);
    SystemClock clock;
    WindowSystem system(clock, settings);
    // A replay shows the game in its own language without changing the choices kept.
    if (!replay) {
        system.SetSettingsKeeper([&settingsFile](const Settings& chosen) { settingsFile.Save(chosen); });
    }
    GameWindows windows(system, GameArchive::UserFolder());
    return replay ? windows.RunReplay(*replay) : windows.RunSession();
}
