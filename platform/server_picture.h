// SPDX-License-Identifier: GPL-3.0-or-later
// serverPicture: a still part of a window that the X server keeps and draws by itself.
#pragma once

#include <QRect>
#include <cstdint>

class QWidget;

namespace orbellis {

// A still part of a window (a text that never changes, say) handed once to the X server, which keeps
// it as the background of a small window of its own inside the program's window and redraws it
// whenever it is uncovered. The program's window then needs no drawing surface at all: for a window
// that covers the screen, that saves a full-screen image in the program and another in the server,
// and the time the server takes to clear it. Presses on the part go to the window that holds it.
class ServerPicture {
public:
    // Whether the part can be handed over here: an X11 display whose screen lays its pixels out as the
    // toolkit's 32-bit images do (every common X server does).
    static bool Available();

    ServerPicture() = default;
    ~ServerPicture();
    ServerPicture(const ServerPicture&) = delete;
    ServerPicture& operator=(const ServerPicture&) = delete;

    // Draws `part`, a widget inside a window, as it looks now at the window's scale, and has the server
    // show it in its place. Shown already at the same place and scale, it is left as it is.
    void Show(QWidget& part);

private:
    void Clear();

    // The picture's own window, and the window that holds it.
    std::uint32_t window_ = 0;
    std::uint32_t host_ = 0;
    // Where the part shows in the window, in screen pixels, and at what scale.
    QRect shownAt_;
    double shownScale_ = 0;
};

}  // namespace orbellis
