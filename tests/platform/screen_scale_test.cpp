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

// A window of the game at the size it always has, in the modal chain.
class ScaledWindow : public ::testing::Test {
protected:
    void TearDown() override { SetScreenScale(1.0); }

    static QSize NativeSize(Form& form) { return form.windowHandle()->handle()->geometry().size(); }

    VirtualClock clock;
    Settings settings;
    WindowSystem system{clock, settings};
    Form window{system, QStringLiteral("window")};
};

TEST_F(ScaledWindow, F11SwitchesBetweenTheChosenScaleAndTheWholeScreen) {
    const double whole = WholeScreenScale(ScreenPixels());
    ASSERT_GT(whole, 1.0) << "the test screen leaves no room to grow";
    system.SetChosenScale(1.0);
    SetScreenScale(1.0);
    testing::UiScript script(system);
    script
        .Then([&] {
            EXPECT_EQ(NativeSize(window), QSize(640, 480));
            QTest::keyClick(&window, Qt::Key_F11);
            EXPECT_DOUBLE_EQ(ScreenScale(), whole);
            // The same window pixels, drawn larger, and the window on its own drawing surface of that size.
            EXPECT_EQ(window.size(), QSize(Form::kWidth, Form::kHeight));
            EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), whole);
            EXPECT_EQ(NativeSize(window), QSize(qRound(640 * whole), qRound(480 * whole)));
            EXPECT_TRUE(ScreenCover().contains(window.geometry()));
            QTest::keyClick(&window, Qt::Key_F11);
        })
        .Then([&] {
            EXPECT_DOUBLE_EQ(ScreenScale(), 1.0);
            EXPECT_EQ(NativeSize(window), QSize(640, 480));
            window.Close();
        });
    script.Run([&] { window.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

}  // namespace
}  // namespace orbellis
