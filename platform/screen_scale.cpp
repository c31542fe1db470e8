// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_scale.h"

#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "platform/form.h"

namespace orbellis {

namespace {

// A scale is chosen in steps of 0.25 so that the pictures' sharp twins are resampled by simple ratios.
constexpr double kScaleStep = 0.25;
constexpr double kFittedShare = 0.9;

// The tighter of the two directions decides, so the page fits both ways; the result is neither
// stepped nor clamped here.
double Fit(QSize area, double share) {
    if (area.width() <= 0 || area.height() <= 0) {
        return kMinimumScale;
    }
    return std::min(area.width() * share / Form::kWidth, area.height() * share / Form::kHeight);
}

// Read from the platform's screen handle, because QScreen's own geometry is already divided by the
// scale. With no screen, one page's size stands in, which makes both scale choices come out at 1.
QRect NativeGeometry(bool available) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->handle() == nullptr) {
        return QRect(0, 0, Form::kWidth, Form::kHeight);
    }
    return available ? screen->handle()->availableGeometry() : screen->handle()->geometry();
}

}  // namespace

double FittedScale(QSize available) {
    // For 1920 by 1040, the height gives 1040 * 0.9 / 480 = 1.95, or 7.8 steps, so 7 steps and a
    // scale of 1.75. The 1e-9 keeps an exact step from rounding down to the one below.
    const double steps = std::floor(Fit(available, kFittedShare) / kScaleStep + 1e-9);
    return std::clamp(steps * kScaleStep, kMinimumScale, kMaximumScale);
}

double WholeScreenScale(QSize screen) {
    const double hundredths = std::floor(Fit(screen, 1.0) * 100 + 1e-9);
    return std::clamp(hundredths / 100, kMinimumScale, kMaximumScale);
}

double ScaleThatFits(double asked, QSize screen) {
    // Only ever lowers: an `asked` below kMinimumScale passes through unchanged.
    return std::min(asked, WholeScreenScale(screen));
}

QSize ScreenPixels() {
    return NativeGeometry(false).size();
}

QSize AvailableScreenPixels() {
    return NativeGeometry(true).size();
}

void SetScreenScale(double scale) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The toolkit's own per-screen factor, the one QT_SCREEN_SCALE_FACTORS sets: unlike the
        // global factor it may change while windows exist.
        QHighDpiScaling::setScreenFactor(screen, scale);
    }
}

double ScreenScale() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QHighDpiScaling::factor(screen) : 1.0;
}

QRect ScreenCover() {
    const QRect native = NativeGeometry(false);
    const double scale = ScreenScale();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen != nullptr ? screen->geometry().topLeft() : QPoint();
    // At scale 1.6, 1366 screen pixels are 853.75 window pixels, so 854. Taking off 1e-9 stops
    // rounding error in an exact quotient from adding a pixel.
    return QRect(origin, QSize(static_cast<int>(std::ceil(native.width() / scale - 1e-9)),
                               static_cast<int>(std::ceil(native.height() / scale - 1e-9))));
}

}  // namespace orbellis
