// SPDX-License-Identifier: GPL-3.0-or-later
// How large the game shows on screen. Every window keeps its 640 by 480 layout, its zones and its
// timings in window pixels; the toolkit draws each window pixel as `scale` screen pixels, pictures
// from their sharp twins and text at its scaled size.
#pragma once

#include <QRect>
#include <QSize>

namespace orbellis {

inline constexpr double kMinimumScale = 1.0;
inline constexpr double kMaximumScale = 8.0;

// The largest step of 0.25, at least 1, at which a 640 by 480 window fits in 90% of the width and
// of the height of `available` (the screen less its panels, in screen pixels).
double FittedScale(QSize available);
// The largest scale, at least 1 and in hundredths, at which a 640 by 480 window fits the whole
// `screen` (in screen pixels).
double WholeScreenScale(QSize screen);

// The scale asked for, lowered to the largest at which a 640 by 480 window fits the whole `screen` when it
// would not fit at it: no window is ever put off the screen.
double ScaleThatFits(double asked, QSize screen);

// The primary screen in screen pixels, whatever the scale: all of it, and less its panels.
QSize ScreenPixels();
QSize AvailableScreenPixels();

// Sets the scale of the primary screen. Windows shown from then on take it; a window already on
// screen takes it when it is placed again (Form::ShowPlaced, or the window system's rescale).
void SetScreenScale(double scale);
double ScreenScale();

// The whole screen in window pixels, rounded up so that a window of that size leaves no screen
// pixel uncovered at any scale.
QRect ScreenCover();

}  // namespace orbellis
