// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one window, titled "Orbellis": black, full screen through the desktop's own full-screen state
// (or framed, the page's size, where the desktop places it), with the page of the moment centred in it. The
// pages are its children: a desktop can neither place them, nor stack them, nor list them apart.
#pragma once

#include <QWidget>
#include <functional>

namespace orbellis {

class Stage final : public QWidget {
    Q_OBJECT
public:
    Stage();

    // Full screen (the default) or a framed window of one page's size, 640 by 480 window pixels.
    void SetFramed(bool framed);
    // On the screen in the mode chosen; nothing when it already shows.
    void ShowOnScreen();
    // Where a page of 640 by 480 window pixels stands: the middle of the window, one pixel right and
    // down of the exact middle on an odd size, as the game has always been centred.
    QRect PageRect() const;

    // Told when the window's size has changed (the desktop has made it full screen, or framed), so that
    // the pages stand in its middle again; and when the desktop asks for it to be closed.
    void SetOnLayout(std::function<void()> layout) { onLayout_ = std::move(layout); }
    void SetOnCloseRequest(std::function<void()> close) { onCloseRequest_ = std::move(close); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Apply();

    bool framed_ = false;
    std::function<void()> onLayout_;
    std::function<void()> onCloseRequest_;
};

}  // namespace orbellis
