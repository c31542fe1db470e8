// SPDX-License-Identifier: GPL-3.0-or-later
// A window of the game: created once and hidden, shown modally over the one that opened it.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/bilingual.h"
#include "platform/window_system.h"

namespace orbellis {

// One line of a window's key help: the keys, then what they do.
struct KeyHelpLine {
    Bilingual keys;
    Bilingual action;
};

class Form : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    enum class Placement { Centred, Maximised };

    Form(WindowSystem& system, const QString& caption, Placement placement = Placement::Centred);
    ~Form() override;

    // Opens the window and returns once it has closed (or the program is quitting).
    // The window becomes the active one; the one beneath is active again afterwards.
    void ShowModal();
    // Asks the window to close; a modal window finishes closing once the handler under way returns.
    void Close();
    bool IsModalOpen() const { return modalOpen_; }
    // Shows a window that is not modal (the backdrops, the main window), centred or maximised.
    void ShowPlaced();

    WindowSystem& System() { return system_; }
    const WindowSystem& System() const { return system_; }
    // The window's own pointer: the hand over a zone, the arrow elsewhere.
    void SetHandCursor(bool hand);

    // For a plain black window that covers the screen: where the X server can (ServerPaintsBlack),
    // it fills the window black itself, and the window has no drawing surface at all: the program
    // neither paints nor keeps a full-screen image, and the server neither makes nor clears one (at
    // start-up that costs tens of milliseconds, and megabytes for as long as the window shows).
    // Elsewhere the window is painted black as usual.
    void LeaveBlackToServer();
    static bool ServerPaintsBlack();
    // The name a task bar shows for this window, where the window system keeps one apart from the
    // caption (X11); the caption stays the window's own.
    void NameTaskBarEntry(const QString& name);

    // The keys this window answers, as F1 lists them over it; the keys of every window follow them.
    virtual std::vector<KeyHelpLine> KeyHelp() const { return {}; }

protected:
    // Runs when the window opens, and by default again each time a window shown over it closes.
    virtual void FormActivate() {}
    // Runs when a window shown over this one has closed and this one is the top again. A window whose
    // set-up would throw away what the player was doing (the board's game) keeps it here.
    virtual void FormUncovered() { FormActivate(); }
    // Runs when the window closes.
    virtual void FormDeactivate() {}
    // Runs while the window closes, before it is hidden.
    virtual void FormClose() {}
    // Runs each time the window has been placed on the screen, at start or at a new scale.
    virtual void FormPlaced() {}

    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowSystem;
    void Place();
    // The keyboard goes to this window. When the window above closes, the window system would give it to
    // whatever lies under the pointer, often the backdrop, and the player's next key would be lost.
    void TakeKeyboard();
    // Marks the window as the owner's (transient for it): shown above it, with no task-bar entry.
    void BelongTo(Form& owner);
    // A window wholly covered by the one above it keeps neither its decoded pictures nor its drawing
    // surface: at a large scale each weighs megabytes. They come back, redrawn, when it is uncovered.
    void ReleasePixels();
    void RestorePixels();
    // The window's drawing surface: the window's size while it shows, a pixel while nobody sees it.
    void ResizeDrawingSurface(QSize size);

    WindowSystem& system_;
    Placement placement_;
    bool modalOpen_ = false;
    bool closeRequested_ = false;
    bool pixelsReleased_ = false;
    // Left black to the X server: the window is never drawn by the program.
    bool serverPaints_ = false;
};

}  // namespace orbellis
