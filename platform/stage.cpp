// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "platform/screen_scale.h"

namespace orbellis {

namespace {

constexpr int kPageWidth = 640;
constexpr int kPageHeight = 480;

}  // namespace

Stage::Stage() : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("Orbellis"));
    setWindowTitle(QStringLiteral("Orbellis"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    // The pages take the keyboard; the window only hands it on.
    setFocusPolicy(Qt::NoFocus);
}

QRect Stage::PageRect() const {
    if (framed_) {
        return QRect(0, 0, kPageWidth, kPageHeight);
    }
    const QRect whole = rect();
    return QRect(whole.center() - QPoint(kPageWidth / 2, kPageHeight / 2) + QPoint(1, 1),
                 QSize(kPageWidth, kPageHeight));
}

void Stage::SetFramed(bool framed) {
    if (framed == framed_) {
        return;
    }
    framed_ = framed;
    if (isVisible()) {
        Apply();
    }
}

void Stage::ShowOnScreen() {
    if (!isVisible()) {
        Apply();
    }
}

void Stage::Apply() {
    // On Wayland the window is shown anew in the other mode: a compositor then treats it as the new toplevel
    // it is (weston kept the full-screen frame undecorated when the state alone changed). An X11 window
    // manager follows the state as it changes, and a window unmapped and mapped again at once may lose it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        hide();
    }
    if (framed_) {
        setWindowState(Qt::WindowNoState);
        setFixedSize(kPageWidth, kPageHeight);
        const QRect screen = ScreenCover();
        move(screen.center() - QPoint(kPageWidth / 2, kPageHeight / 2) + QPoint(1, 1));
        show();
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // The whole screen asked for as well as the desktop's full-screen state: without a window
        // manager nobody else would size it, and with one the first frame already has its size.
        setGeometry(ScreenCover());
        showFullScreen();
    }
    if (onLayout_) {
        onLayout_();
    }
}

void Stage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onLayout_) {
        onLayout_();
    }
}

void Stage::closeEvent(QCloseEvent* event) {
    // The desktop's close button or shortcut: what the page on top does with it is the window system's
    // call, and the window stays until the program ends.
    event->ignore();
    if (onCloseRequest_) {
        onCloseRequest_();
    }
}

}  // namespace orbellis
