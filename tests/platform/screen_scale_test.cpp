// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <qpa/qplatformwindow.h>
#include <QTest>
#include <QWindow>

#include "platform/form.h"
#include "platform/screen_scale.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

struct ScaleCase {
    QSize screen;
    double fitted;  // in 90% of the screen, by steps of 0.25
    double whole;   // in the whole screen
};

const ScaleCase kScaleCases[] = {
    {{2560, 1440}, 2.5, 3.0}, {{1024, 768}, 1.25, 1.6}, {{1920, 1080}, 2.0, 2.25}, {{1920, 1040}, 1.75, 2.16},
    {{1366, 768}, 1.25, 1.6}, {{1280, 800}, 1.5, 1.66}, {{3840, 2160}, 4.0, 4.5},  {{800, 600}, 1.0, 1.25},
    {{640, 480}, 1.0, 1.0},   {{600, 400}, 1.0, 1.0},   {{0, 0}, 1.0, 1.0},        {{20000, 20000}, 8.0, 8.0},
};

TEST(ScreenScale, FitsTheGameInTheScreenAtLeastAtItsOwnSize) {
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
        EXPECT_DOUBLE_EQ(FittedScale(c.screen), c.fitted);
        EXPECT_NEAR(WholeScreenScale(c.screen), c.whole, 1e-9);
    }
}

TEST(ScreenScale, AScaleAskedForThatDoesNotFitTheScreenIsLowered) {
    const struct {
        QSize screen;
        double asked;
        double used;
    } cases[] = {
        {{1366, 768}, 3.0, 1.6},    {{1366, 768}, 1.5, 1.5},  {{1920, 1080}, 8.0, 2.25},
        {{1920, 1080}, 2.25, 2.25}, {{3840, 2160}, 4.5, 4.5}, {{800, 600}, 2.0, 1.25},
        {{640, 480}, 1.5, 1.0},     {{600, 400}, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) + " at " +
                     std::to_string(c.asked));
        const double used = ScaleThatFits(c.asked, c.screen);
        EXPECT_NEAR(used, c.used, 1e-9);
        // On the screen whole, unless the screen is smaller than the game at its own size.
        if (c.screen.width() >= 640 && c.screen.height() >= 480) {
            EXPECT_LE(640 * used, c.screen.width());
            EXPECT_LE(480 * used, c.screen.height());
        }
    }
}

// A page of the game in the one window: full screen with the page in its middle, or after F11 a framed
// window of the page's size, whose native size follows the scale.
class ScaledWindow : public ::testing::Test {
protected:
    void TearDown() override { SetScreenScale(1.0); }

    QWidget& Stage() { return *system.StageWindow(); }
    QSize NativeSize() { return Stage().windowHandle()->handle()->geometry().size(); }

    VirtualClock clock;
    Settings settings;
    WindowSystem system{clock, settings};
    Form window{system, QStringLiteral("window")};
};

TEST_F(ScaledWindow, F11SwitchesBetweenFullScreenAndAFramedWindowOfThePagesSize) {
    const double scale = 1.5;
    SetScreenScale(scale);
    int kept = 0;
    system.SetSettingsKeeper([&](const Settings&) { ++kept; });
    testing::UiScript script(system);
    script
        .Then([&] {
            // Full screen, the page in the middle, drawn at the scale.
            EXPECT_EQ(Stage().geometry(), ScreenCover());
            EXPECT_EQ(window.geometry().center(), Stage().rect().center());
            EXPECT_EQ(window.size(), QSize(Form::kWidth, Form::kHeight));
            EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), scale);
            QTest::keyClick(&window, Qt::Key_F11);
            EXPECT_TRUE(settings.framed);
            EXPECT_EQ(kept, 1);
            EXPECT_EQ(Stage().size(), QSize(Form::kWidth, Form::kHeight));
            EXPECT_EQ(NativeSize(), QSize(qRound(640 * scale), qRound(480 * scale)));
            EXPECT_EQ(window.pos(), QPoint(0, 0));
            QTest::keyClick(&window, Qt::Key_F11);
        })
        .Then([&] {
            EXPECT_FALSE(settings.framed);
            // The whole screen again, to the rounding of its native size.
            EXPECT_NEAR(Stage().width(), ScreenCover().width(), 1);
            EXPECT_NEAR(Stage().height(), ScreenCover().height(), 1);
            EXPECT_EQ(window.geometry().center(), Stage().rect().center());
            window.Close();
        });
    script.Run([&] { window.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

// The choice is kept: a window system made with the framed choice shows its pages framed.
TEST(OneWindow, ShowsEveryPageInOneWindowTitledOrbellis) {
    VirtualClock clock;
    Settings settings;
    settings.framed = true;
    WindowSystem system(clock, settings);
    Form first(system, QStringLiteral("first"));
    Form second(system, QStringLiteral("second"));
    testing::UiScript script(system);
    script.Then([&] { second.ShowModal(); })
        .Then([&] {
            QWidget* stage = system.StageWindow();
            EXPECT_EQ(stage->windowTitle(), QStringLiteral("Orbellis"));
            EXPECT_TRUE(stage->isWindow());
            EXPECT_FALSE(first.isWindow() || second.isWindow());
            EXPECT_EQ(first.window(), stage);
            EXPECT_EQ(second.window(), stage);
            EXPECT_EQ(stage->size(), QSize(Form::kWidth, Form::kHeight));
            // The page on top has the keyboard, and is above the one it covers.
            EXPECT_EQ(stage->focusWidget(), &second);
            EXPECT_EQ(stage->childAt(QPoint(320, 240)), &second);
            second.Close();
        })
        .Then([&] {
            EXPECT_EQ(system.StageWindow()->focusWidget(), &first);
            EXPECT_EQ(system.StageWindow()->childAt(QPoint(320, 240)), &first);
            first.Close();
        });
    script.Run([&] { first.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

}  // namespace
}  // namespace orbellis
