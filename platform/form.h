// SPDX-License-Identifier: GPL-3.0-or-later
// A page of the game: created once and hidden, shown in the game's one window over the page that opened it.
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

    // Opens the page over the one on top and returns at once: it takes the input from here, until it
    // closes and the page beneath is set up again. Nothing opens once the program is quitting.
    void Open();
    // Closes the page now: its close handler runs (it may open another page), it hides, and the page
    // beneath becomes the top again unless a page opened meanwhile stands above it.
    void Close();
    bool IsModalOpen() const { return open_; }
    // Opens the page and handles events until it has closed (or the program is quitting): for the tests
    // and tools that drive one page, and for a run that shows only one. The game opens its pages with Open.
    void ShowModal();
    // Shows a page that is not modal (the backdrops, the main window), centred or over the whole window.
    void ShowPlaced();

    WindowSystem& System() { return system_; }
    const WindowSystem& System() const { return system_; }
    // The window's own pointer: the hand over a zone, the arrow elsewhere.
    void SetHandCursor(bool hand);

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

private:
    friend class WindowSystem;
    void Place();
    // The keyboard goes to this page, whatever the desktop's focus did meanwhile.
    void TakeKeyboard();
    // A page wholly covered by the one above it keeps no decoded pictures: at a large scale each weighs
    // megabytes. They come back, redrawn, when it is uncovered.
    void ReleasePixels();
    void RestorePixels();

    WindowSystem& system_;
    Placement placement_;
    bool open_ = false;
    bool closing_ = false;
    bool pixelsReleased_ = false;
};

}  // namespace orbellis
