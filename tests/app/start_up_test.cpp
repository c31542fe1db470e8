// SPDX-License-Identifier: GPL-3.0-or-later
// The picture box is the first picture of a run: the windows beyond it are made while a person looks at
// it, and a press that comes before they are made still leads on to them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/window_system.h"
#include "shell/game_windows.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

const QString kBoard = QStringLiteral("Jouer à ORBELLIS");
const QString kLanguageChoice = QStringLiteral("Découvrez et jouez à ORBELLIS");

// A page of that name exists in the one window.
bool Made(const QString& title) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->windowTitle() == title) {
            return true;
        }
    }
    return false;
}

struct FreshRun {
    QTemporaryDir dataFolder;
    VirtualClock clock;
    Settings settings;
    WindowSystem system{clock, settings};
    GameWindows program{system, dataFolder.path().toStdString()};
};

TEST(StartUp, TheWindowsBeyondTheBoxAreMadeOnceItsPictureHasShown) {
    FreshRun run;
    EXPECT_TRUE(Made(QStringLiteral("FNoir")));
    EXPECT_TRUE(Made(QStringLiteral("FBoite")));
    EXPECT_FALSE(Made(kBoard));
    EXPECT_FALSE(Made(kLanguageChoice));
    UiScript script(run.system);
    script.ThenWaitFor([] { return Made(kLanguageChoice); }).Then([&] {
        EXPECT_TRUE(Made(kBoard));
        EXPECT_TRUE(Made(QStringLiteral("FMenuFin")));
        // Still the box: nobody has pressed.
        EXPECT_EQ(run.system.Top()->windowTitle(), QStringLiteral("FBoite"));
        run.system.RequestQuit();
    });
    script.Run([&] { run.program.RunSession(); });
    EXPECT_FALSE(script.TimedOut());
}

TEST(StartUp, AKeyAsSoonAsTheBoxOpensLeadsOnToTheLanguageChoice) {
    FreshRun run;
    UiScript script(run.system);
    script
        .Then([&] {
            // As soon as the box opens, whether or not the windows beyond it are made yet.
            ASSERT_EQ(run.system.Top()->windowTitle(), QStringLiteral("FBoite"));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(run.system.Top(), &press);
        })
        .Then([&] {
            EXPECT_EQ(run.system.Top()->windowTitle(), kLanguageChoice);
            run.system.RequestQuit();
        });
    script.Run([&] { run.program.RunSession(); });
    EXPECT_FALSE(script.TimedOut());
}

}  // namespace
}  // namespace orbellis::testing
