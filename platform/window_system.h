// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows share: the modal chain, the remembered quit request, the clock, the warning box and the
// player's settings.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/settings.h"
#include "rules/warnings.h"

namespace orbellis {

class Form;
class InputGate;

class WindowSystem {
public:
    // `settings` are the program's: the windows read and change them through here.
    WindowSystem(Clock& clock, Settings& settings);
    ~WindowSystem();
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    Clock& GetClock() { return clock_; }
    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }
    bool French() const { return settings_.french; }
    // A window changed a setting that is kept between runs: it is kept at once.
    void SettingsChanged() {
        if (settingsChanged_) {
            settingsChanged_(settings_);
        }
    }
    void SetSettingsKeeper(std::function<void(const Settings&)> keep) { settingsChanged_ = std::move(keep); }
    void Pause(int ms) { orbellis::Pause(clock_, ms); }

    // The modal chain, oldest first; the last one is the active window.
    const std::vector<Form*>& Chain() const { return chain_; }
    Form* Top() const { return chain_.empty() ? nullptr : chain_.back(); }

    // Ends every modal loop, newest first, without their close handlers, and is remembered,
    // so that a main loop started afterwards ends at once.
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }

    // Shows `main` as the main window and handles events until the quit request; 0 when done.
    int RunMainLoop(Form& main);

    // Puts the windows back in their order, bottom to top: the windows shown on their own (the
    // backdrops, then the main window) in the order they were shown, then the modal chain; the
    // active window is the top one. A window manager raises a backdrop a player clicks on, which
    // would otherwise hide the whole game behind a black screen.
    void RestoreStacking();

    // The window that acts on presses and keys: the top of the modal chain, or else the main window
    // shown on its own; none while no window of the game is open. A press or a key on any other window
    // of the game only puts the windows back in their order, as a press on the black around them does.
    Form* InputOwner() const;
    // The black backdrop every other window is shown above: the first full-screen window shown.
    Form* Backdrop() const { return backdrop_; }

    // The scale the game is shown at by choice (the fitted one, or the one asked for), and F11's
    // switch between it and the largest scale that fits the whole screen.
    void SetChosenScale(double scale) { chosenScale_ = scale; }
    void ToggleWholeScreen();
    // Shows every window at `scale`, in place and in order.
    void Rescale(double scale);

    // F1's list of the keys of the window that takes input, over it; any key or press closes it.
    void ShowKeyHelp();
    void CloseKeyHelp();
    // The list shown, if any.
    QWidget* KeyHelp() const;

    // The modal box "Avertissement" with one OK button, unless a handler takes the text instead.
    void ShowWarning(const std::string& text);
    void SetWarningHandler(std::function<void(const std::string&)> handler) {
        warningHandler_ = std::move(handler);
    }
    // A sink for the rules that shows their warnings here.
    WarningSink Warnings() {
        return [this](const std::string& text) { ShowWarning(text); };
    }

private:
    friend class Form;
    void Push(Form* form);
    void Pop(Form* form, bool activateNext);
    void Placed(Form* form);
    void Forget(Form* form);

    Clock& clock_;
    Settings& settings_;
    std::function<void(const Settings&)> settingsChanged_;
    std::unique_ptr<InputGate> gate_;
    Form* backdrop_ = nullptr;
    double chosenScale_ = 1.0;
    std::vector<Form*> chain_;
    // The windows shown on their own, oldest first.
    std::vector<Form*> placed_;
    bool restacking_ = false;
    QPointer<QWidget> keyHelp_;
    bool quitRequested_ = false;
    std::function<void(const std::string&)> warningHandler_;
};

}  // namespace orbellis
