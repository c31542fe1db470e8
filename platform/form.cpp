// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <xcb/xcb.h>

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <cstdint>

namespace orbellis {

Form::Form(WindowSystem& system, const QString& caption, Placement placement)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), system_(system), placement_(placement) {
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    if (placement_ == Placement::Centred) {
        setFixedSize(kWidth, kHeight);
    }
}

Form::~Form() {
    system_.Forget(this);
}

void Form::Place() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->geometry() : QRect(0, 0, kWidth, kHeight);
    if (placement_ == Placement::Maximised) {
        setGeometry(area);
        showMaximized();
    } else {
        move(area.center() - QPoint(kWidth / 2, kHeight / 2) + QPoint(1, 1));
        show();
    }
    // The headless test platform has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void Form::ShowPlaced() {
    Place();
    system_.Placed(this);
}

void Form::ShowModal() {
    if (modalOpen_ || system_.QuitRequested()) {
        return;
    }
    modalOpen_ = true;
    closeRequested_ = false;
    system_.Push(this);
    Place();
    FormActivate();

    QEventLoop loop;
    while (!closeRequested_ && !system_.QuitRequested()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!system_.QuitRequested()) {
        FormClose();
    }
    hide();
    modalOpen_ = false;
    closeRequested_ = false;
    if (system_.QuitRequested()) {
        // Quitting unwinds without any handler.
        system_.Pop(this, false);
        return;
    }
    FormDeactivate();
    system_.Pop(this, true);
}

void Form::Close() {
    if (modalOpen_) {
        closeRequested_ = true;
    } else {
        hide();
    }
}

void Form::SetHandCursor(bool hand) {
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

namespace {

// The connection to the X server; none on any other platform.
xcb_connection_t* X11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

bool Form::ServerPaintsBlack() {
    return X11Connection() != nullptr;
}

void Form::LeaveBlackToServer() {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t black = screen != nullptr ? screen->black_pixel : 0;
    // The native window exists from here on; the server clears it to its background on every expose.
    xcb_change_window_attributes(connection, static_cast<xcb_window_t>(winId()), XCB_CW_BACK_PIXEL, &black);
    setUpdatesEnabled(false);
}

void Form::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    // A press on a backdrop is a press on the black around the game, which a window manager has just
    // raised above it.
    if (placement_ == Placement::Maximised) {
        system_.RestoreStacking();
    }
}

void Form::closeEvent(QCloseEvent* event) {
    // Closed by the window system: a modal window unwinds like a normal close, the main window ends
    // the program, and a backdrop stays.
    event->ignore();
    if (modalOpen_) {
        Close();
    } else if (isVisible() && placement_ == Placement::Centred) {
        system_.RequestQuit();
    }
}

}  // namespace orbellis
