// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include "platform/picture.h"
#include "platform/screen_scale.h"
#include "platform/x11.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace orbellis {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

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
    const QRect screen = ScreenCover();
    const QRect target =
        placement_ == Placement::Maximised
            ? screen
            : QRect(screen.center() - QPoint(kWidth / 2, kHeight / 2) + QPoint(1, 1), QSize(kWidth, kHeight));
    setGeometry(target);
    if (QWindow* window = windowHandle()) {
        // A window made at another scale keeps its window-pixel size, so the toolkit would leave its
        // screen size and its drawing surface as they were: both are set again here.
        window->setGeometry(target);
        ResizeDrawingSurface(size());
    }
    if (placement_ == Placement::Maximised) {
        showMaximized();
    } else {
        show();
    }
    if (Form* backdrop = system_.Backdrop(); backdrop != nullptr && backdrop != this) {
        // Shown above the backdrop and belonging to it: the game is one task-bar entry, and a window
        // manager keeps these windows above it. After showing: the toolkit clears the mark on showing
        // an ordinary window.
        BelongTo(*backdrop);
    }
    update();
    FormPlaced();
    // The headless test platform has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
        activateWindow();
    }
}

void Form::TakeKeyboard() {
    // The headless test platform has no keyboard focus to move.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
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

void Form::ReleasePixels() {
    if (pixelsReleased_ || !isVisible()) {
        return;
    }
    for (Picture* picture : findChildren<Picture*>()) {
        picture->Release();
    }
    ResizeDrawingSurface(QSize(1, 1));
    pixelsReleased_ = true;
    // A window manager may raise it before the window above closes: it is redrawn whole then too.
    if (QWindow* window = windowHandle()) {
        window->removeEventFilter(this);
        window->installEventFilter(this);
    }
}

void Form::RestorePixels() {
    if (!pixelsReleased_) {
        return;
    }
    pixelsReleased_ = false;
    ResizeDrawingSurface(size());
    // Every part is drawn again: a child that paints its whole area itself is not drawn with the window.
    update();
    for (QWidget* child : findChildren<QWidget*>()) {
        child->update();
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        RestorePixels();
    }
    return QWidget::eventFilter(watched, event);
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A window nobody sees keeps no pixels: its buffer, the size of the window on the screen, goes now and
    // is made again when the window is next shown and painted.
    if (!event->spontaneous() && isWindow()) {
        ResizeDrawingSurface(QSize(1, 1));
        // Shown again, it is placed and sized anew.
        pixelsReleased_ = false;
    }
}

void Form::SetHandCursor(bool hand) {
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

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
    serverPaints_ = true;
}

void Form::ResizeDrawingSurface(QSize size) {
    // A window the server paints has no surface: each one the toolkit makes is also an image of the
    // window's size in the server, which clears it (a full-screen one took 50 ms at 3840 by 2160).
    if (serverPaints_) {
        return;
    }
    if (QBackingStore* store = backingStore()) {
        store->resize(size);
    }
}

void Form::BelongTo(Form& owner) {
    winId();
    windowHandle()->setTransientParent(owner.windowHandle());
    // The toolkit writes WM_TRANSIENT_FOR for dialogs only; these are ordinary windows that belong to
    // the owner's task-bar entry all the same.
    if (xcb_connection_t* connection = X11Connection()) {
        const auto ownerWindow = static_cast<xcb_window_t>(owner.winId());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(winId()),
                            XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerWindow);
    }
}

void Form::NameTaskBarEntry(const QString& name) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const QByteArray utf8 = name.toUtf8();
    const QByteArray latin1 = name.toLatin1();
    const auto window = static_cast<xcb_window_t>(winId());
    // The toolkit writes the caption into these when the window is made or its caption changes; the
    // backdrop's caption never changes afterwards.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_NAME"),
                        Atom(connection, "UTF8_STRING"), 8, static_cast<std::uint32_t>(utf8.size()),
                        utf8.constData());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        static_cast<std::uint32_t>(latin1.size()), latin1.constData());
    xcb_flush(connection);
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
    // Only the newest window acts on the player's requests; closing one beneath it from a window
    // manager would unwind the chain under the window in use.
    if (Form* owner = system_.InputOwner(); event->spontaneous() && owner != nullptr && owner != this) {
        system_.RestoreStacking();
        return;
    }
    if (modalOpen_) {
        Close();
    } else if (isVisible() && placement_ == Placement::Centred) {
        system_.RequestQuit();
    }
}

}  // namespace orbellis
