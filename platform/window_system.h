// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages share: the one window they show in, the stack of pages opened over one another, the
// remembered quit request, the clock, the warning box and the player's settings.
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
class Stage;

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

    // The game's one window, which every page is shown in; made with the window system.
    QWidget* StageWindow() const;
    // The window on the screen (full screen, or framed after F11), and given the keyboard.
    void ShowStage();
    void ActivateStage();
    bool Framed() const;

    // The stack of open pages, oldest first; the last one is the page on top.
    const std::vector<Form*>& Chain() const { return chain_; }
    Form* Top() const { return chain_.empty() ? nullptr : chain_.back(); }

    // Closes every page, newest first, without their close handlers, and ends the main loop; remembered,
    // so that a main loop started afterwards ends at once and nothing opens any more.
    void RequestQuit();
    bool QuitRequested() const { return quitRequested_; }

    // Handles events until the quit request, showing `main` as the main page whenever no page is open
    // (after `beforeMain`, if any); 0 when done.
    int RunMainLoop(Form& main, std::function<void()> beforeMain = {});
    // Handles events while `page` is open and the program is not quitting.
    void RunWhileOpen(const Form& page);

    // The page that acts on presses and keys: the top of the stack, or else the main page shown on
    // its own; none while no page of the game is open. A press or a key on any other page does nothing.
    Form* InputOwner() const;

    // F11: full screen or a framed window of one page's size, kept for the next run.
    void ToggleFullScreen();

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
    void Made(Form* form);
    void Push(Form* form);
    void Pop(Form* form);
    void ShowMainPage();
    void Placed(Form* form);
    void Forget(Form* form);
    // Puts a page where it stands in the window: centred, or over the whole window.
    void LayOut(Form* form);
    void LayOutAll();
    // Puts a page just shown in its place in the pile: a centred page on top, a page over the whole window
    // above the others of its kind and beneath every centred page.
    void Restack(Form* form);
    // The desktop asks for the window to close: the top page's close, as its own close request was.
    void CloseRequested();
    // With ORBELLIS_LOG=pages, each page that comes on top is said on standard error by its name: the
    // one window no longer tells a desktop, a test or a person looking into a fault which page shows.
    void SayTopPage();

    Clock& clock_;
    Settings& settings_;
    std::function<void(const Settings&)> settingsChanged_;
    std::unique_ptr<InputGate> gate_;
    std::unique_ptr<Stage> stage_;
    // Every page made, to be let go before the window they are shown in.
    std::vector<Form*> forms_;
    std::vector<Form*> chain_;
    // The pages shown on their own, oldest first.
    std::vector<Form*> placed_;
    bool logPages_ = false;
    const Form* pageSaid_ = nullptr;
    QPointer<QWidget> keyHelp_;
    bool quitRequested_ = false;
    Form* mainPage_ = nullptr;
    std::function<void()> beforeMain_;
    std::function<void(const std::string&)> warningHandler_;
};

}  // namespace orbellis
