// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_system.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <algorithm>
#include <cmath>

#include "platform/form.h"
#include "platform/key_help.h"
#include "platform/screen_scale.h"

namespace orbellis {

namespace {

void Remove(std::vector<Form*>& windows, Form* form) {
    windows.erase(std::remove(windows.begin(), windows.end(), form), windows.end());
}

bool SameScale(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

}  // namespace

// Sees every press and key before any window of the game does. A window manager lets a player raise
// and click any window; only the newest window of the modal chain may act, as it always has without
// one. F11 belongs to the whole game, whichever window has the keyboard.
class InputGate final : public QObject {
public:
    explicit InputGate(WindowSystem& system) : system_(system) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        bool press = false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
                press = true;
                break;
            case QEvent::MouseButtonRelease:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
                break;
            default:
                return false;
        }
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* form = qobject_cast<Form*>(static_cast<QWidget*>(watched)->window());
        if (form == nullptr) {
            return false;
        }
        // The list of keys goes at any key or press, which does nothing else.
        if (press && system_.KeyHelp() != nullptr) {
            system_.CloseKeyHelp();
            return true;
        }
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key != nullptr && key->key() == Qt::Key_F11) {
            if (!key->isAutoRepeat()) {
                system_.ToggleWholeScreen();
            }
            return true;
        }
        Form* owner = system_.InputOwner();
        if (owner == nullptr || owner == form) {
            // A question mark typed into a text field is part of the text (a password may hold one).
            const bool typed = key != nullptr && key->key() == Qt::Key_Question &&
                               qobject_cast<QLineEdit*>(static_cast<QWidget*>(watched)) != nullptr;
            if (owner != nullptr && key != nullptr && !key->isAutoRepeat() && !typed &&
                (key->key() == Qt::Key_F1 || key->key() == Qt::Key_Question)) {
                system_.ShowKeyHelp();
                return true;
            }
            return false;
        }
        if (press) {
            system_.RestoreStacking();
        }
        return true;
    }

private:
    WindowSystem& system_;
};

WindowSystem::WindowSystem(Clock& clock, Settings& settings) : clock_(clock), settings_(settings) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        gate_ = std::make_unique<InputGate>(*this);
        application->installEventFilter(gate_.get());
    }
}

WindowSystem::~WindowSystem() = default;

Form* WindowSystem::InputOwner() const {
    if (!chain_.empty()) {
        return chain_.back();
    }
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
        if ((*it)->placement_ == Form::Placement::Centred && (*it)->isVisible()) {
            return *it;
        }
    }
    return nullptr;
}

void WindowSystem::ToggleWholeScreen() {
    const double whole = WholeScreenScale(ScreenPixels());
    settings_.wholeScreen = !SameScale(ScreenScale(), whole);
    Rescale(settings_.wholeScreen ? whole : chosenScale_);
    SettingsChanged();
}

void WindowSystem::Rescale(double scale) {
    if (SameScale(ScreenScale(), scale)) {
        return;
    }
    SetScreenScale(scale);
    // Shown again rather than only moved: a window on screen keeps the drawing it had, and the
    // toolkit does not redraw a window whose size in window pixels has not changed.
    std::vector<Form*> shown;
    for (const std::vector<Form*>* layer : {&placed_, &chain_}) {
        for (Form* form : *layer) {
            if (form->isVisible() && std::find(shown.begin(), shown.end(), form) == shown.end()) {
                shown.push_back(form);
            }
        }
    }
    for (Form* form : shown) {
        form->hide();
    }
    for (Form* form : shown) {
        form->Place();
    }
    RestoreStacking();
}

void WindowSystem::ShowKeyHelp() {
    Form* owner = InputOwner();
    if (owner == nullptr) {
        return;
    }
    CloseKeyHelp();
    auto* panel = new KeyHelpPanel(*owner);
    panel->show();
    panel->raise();
    keyHelp_ = panel;
}

void WindowSystem::CloseKeyHelp() {
    if (keyHelp_ != nullptr) {
        // Let go once the event that closes it has been handled: that event may be on the panel itself.
        keyHelp_->hide();
        keyHelp_->deleteLater();
        keyHelp_.clear();
    }
}

QWidget* WindowSystem::KeyHelp() const {
    return keyHelp_.data();
}

void WindowSystem::RequestQuit() {
    quitRequested_ = true;
    // Wake the innermost loop so that every modal loop notices on its way out.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

int WindowSystem::RunMainLoop(Form& main) {
    if (!quitRequested_) {
        main.ShowPlaced();
        // Shown on its own, the main window is the active one: it sets itself up as any window does.
        main.FormActivate();
        while (!quitRequested_) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->hide();
    }
    return 0;
}

void WindowSystem::ShowWarning(const std::string& text) {
    if (warningHandler_) {
        warningHandler_(text);
        return;
    }
    // Over the active window and belonging to it, so that it makes no task-bar entry of its own.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Avertissement"), QString::fromStdString(text),
                    QMessageBox::Ok, Top());
    box.exec();
}

void WindowSystem::RestoreStacking() {
    if (restacking_) {
        return;
    }
    restacking_ = true;
    Form* top = nullptr;
    for (const std::vector<Form*>* layer : {&placed_, &chain_}) {
        for (Form* form : *layer) {
            if (form->isVisible()) {
                form->raise();
                top = form;
            }
        }
    }
    if (top != nullptr) {
        top->activateWindow();
    }
    restacking_ = false;
}

void WindowSystem::Placed(Form* form) {
    if (backdrop_ == nullptr && form->placement_ == Form::Placement::Maximised) {
        backdrop_ = form;
    }
    Remove(placed_, form);
    placed_.push_back(form);
}

void WindowSystem::Forget(Form* form) {
    if (backdrop_ == form) {
        backdrop_ = nullptr;
    }
    Remove(placed_, form);
    Remove(chain_, form);
}

void WindowSystem::Push(Form* form) {
    // The game's windows share one place: a window opened over another hides it whole. Its pixels go before
    // the new window's come, so that the two are never held at once.
    if (form->placement_ == Form::Placement::Centred) {
        for (Form* below : chain_) {
            if (below != form && below->placement_ == Form::Placement::Centred) {
                below->ReleasePixels();
            }
        }
    }
    chain_.push_back(form);
}

void WindowSystem::Pop(Form* form, bool activateNext) {
    Remove(chain_, form);
    if (keyHelp_ != nullptr && keyHelp_->parentWidget() == form) {
        CloseKeyHelp();
    }
    Form* next = Top();
    if (next != nullptr) {
        next->RestorePixels();
    }
    // A window that is already closing is not woken up again on its way out.
    if (activateNext && next != nullptr && !next->closeRequested_) {
        next->TakeKeyboard();
        next->FormUncovered();
    }
}

}  // namespace orbellis
