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
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

#include "platform/form.h"
#include "platform/key_help.h"
#include "platform/stage.h"

namespace orbellis {

namespace {

void Remove(std::vector<Form*>& windows, Form* form) {
    windows.erase(std::remove(windows.begin(), windows.end(), form), windows.end());
}

// The page a widget belongs to, if any.
Form* PageOf(QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    for (auto* widget = static_cast<QWidget*>(object); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(widget)) {
            return form;
        }
    }
    return nullptr;
}

}  // namespace

// Sees every press and key before any page of the game does: only the page on top may act, whatever the
// desktop's focus does. F11 belongs to the whole game, whichever page has the keyboard.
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
        Form* form = PageOf(watched);
        if (form != nullptr && event->type() == QEvent::KeyPress) {
            pageKey_ = event;
        }
        if (form == nullptr) {
            if (watched != system_.StageWindow()) {
                return false;
            }
            // The window itself has the keyboard (the desktop gave it back, say): its keys are the top
            // page's. A key a page left unanswered comes on to the window too, and stops there.
            Form* owner = system_.InputOwner();
            if (event->type() == QEvent::KeyPress && event != pageKey_ && owner != nullptr) {
                pageKey_ = event;
                QCoreApplication::sendEvent(owner, event);
                return true;
            }
        }
        // The list of keys goes at any key or press, which does nothing else.
        if (press && system_.KeyHelp() != nullptr) {
            system_.CloseKeyHelp();
            return true;
        }
        const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key != nullptr && key->key() == Qt::Key_F11) {
            if (!key->isAutoRepeat()) {
                system_.ToggleFullScreen();
            }
            return true;
        }
        if (form == nullptr) {
            // A press on the black around the page.
            return false;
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
        return true;
    }

private:
    WindowSystem& system_;
    // The last key seen on its way to a page, which the window then sees again if the page lets it go.
    const QEvent* pageKey_ = nullptr;
};

WindowSystem::WindowSystem(Clock& clock, Settings& settings) : clock_(clock), settings_(settings) {
    if (QCoreApplication* application = QCoreApplication::instance()) {
        gate_ = std::make_unique<InputGate>(*this);
        application->installEventFilter(gate_.get());
    }
    stage_ = std::make_unique<Stage>();
    logPages_ = qEnvironmentVariable("ORBELLIS_LOG").split(QLatin1Char(',')).contains(QStringLiteral("pages"));
    stage_->SetOnLayout([this] { LayOutAll(); });
    stage_->SetOnCloseRequest([this] { CloseRequested(); });
}

WindowSystem::~WindowSystem() {
    // The pages belong to whoever made them, not to the window they show in.
    for (Form* form : std::vector<Form*>(forms_)) {
        form->hide();
        form->setParent(nullptr);
    }
}

QWidget* WindowSystem::StageWindow() const {
    return stage_.get();
}

void WindowSystem::ShowStage() {
    if (!stage_->isVisible()) {
        // As the player chose last time.
        stage_->SetFramed(settings_.framed);
    }
    stage_->ShowOnScreen();
}

void WindowSystem::ActivateStage() {
    // The headless test platform has no keyboard focus to move between windows.
    if (stage_->isVisible() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        stage_->activateWindow();
    }
}

bool WindowSystem::Framed() const {
    return settings_.framed;
}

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

void WindowSystem::ToggleFullScreen() {
    settings_.framed = !settings_.framed;
    stage_->SetFramed(settings_.framed);
    if (Form* owner = InputOwner()) {
        owner->TakeKeyboard();
    }
    SettingsChanged();
}

void WindowSystem::LayOut(Form* form) {
    if (form->placement_ == Form::Placement::Maximised) {
        form->setGeometry(stage_->rect());
    } else {
        form->move(stage_->PageRect().topLeft());
    }
}

void WindowSystem::LayOutAll() {
    for (Form* form : forms_) {
        LayOut(form);
        if (form->isVisible()) {
            form->FormPlaced();
        }
    }
}

void WindowSystem::SayTopPage() {
    const Form* top = InputOwner();
    if (!logPages_ || top == pageSaid_) {
        return;
    }
    pageSaid_ = top;
    if (top == nullptr) {
        std::fprintf(stderr, "orbellis: page (none)\n");
    } else {
        // The class tells pages of one caption apart (the main menu and the options share theirs).
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(*top).name(), nullptr, nullptr, &status);
        std::string shown = status == 0 && name != nullptr ? name : typeid(*top).name();
        std::free(name);
        if (const std::size_t colon = shown.rfind(':'); colon != std::string::npos) {
            shown.erase(0, colon + 1);
        }
        std::fprintf(stderr, "orbellis: page %s \"%s\"\n", shown.c_str(),
                     top->windowTitle().toUtf8().constData());
    }
    std::fflush(stderr);
}

void WindowSystem::Restack(Form* form) {
    form->raise();
    if (form->placement_ == Form::Placement::Centred) {
        return;
    }
    for (Form* page : forms_) {
        if (page->placement_ == Form::Placement::Centred && page->isVisible()) {
            form->stackUnder(page);
            break;
        }
    }
    // stackUnder puts it beneath one page only: the others of the pile keep their order above it.
    for (const std::vector<Form*>* layer : {&placed_, &chain_}) {
        for (Form* page : *layer) {
            if (page->placement_ == Form::Placement::Centred && page->isVisible()) {
                page->raise();
            }
        }
    }
}

void WindowSystem::CloseRequested() {
    if (Form* owner = InputOwner()) {
        owner->close();
    } else {
        RequestQuit();
    }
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
    // Newest first, and without their close handlers: nothing is set up or opened on the way out.
    while (!chain_.empty()) {
        Form* form = chain_.back();
        chain_.pop_back();
        form->open_ = false;
        form->hide();
    }
    CloseKeyHelp();
    SayTopPage();
    // Wake the event loop so that the main loop notices.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

int WindowSystem::RunMainLoop(Form& main, std::function<void()> beforeMain) {
    mainPage_ = &main;
    beforeMain_ = std::move(beforeMain);
    if (!quitRequested_ && chain_.empty()) {
        ShowMainPage();
    }
    while (!quitRequested_) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    for (Form* form : forms_) {
        form->hide();
    }
    stage_->hide();
    mainPage_ = nullptr;
    return 0;
}

void WindowSystem::RunWhileOpen(const Form& page) {
    // A loop of its own: a tool's or a test's step that handles events itself (a synthetic mouse move
    // does) then leaves the steps queued after it for this loop.
    QEventLoop loop;
    while (page.open_ && !quitRequested_) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void WindowSystem::ShowMainPage() {
    if (beforeMain_) {
        beforeMain_();
    }
    mainPage_->ShowPlaced();
    // Shown on its own, the main page is the active one: it sets itself up as any page does.
    mainPage_->FormActivate();
}

void WindowSystem::ShowWarning(const std::string& text) {
    if (warningHandler_) {
        warningHandler_(text);
        return;
    }
    // Over the active window and belonging to it, so that it makes no task-bar entry of its own.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Avertissement"), QString::fromStdString(text),
                    QMessageBox::Ok, stage_.get());
    box.exec();
}

void WindowSystem::Made(Form* form) {
    forms_.push_back(form);
}

void WindowSystem::Placed(Form* form) {
    Remove(placed_, form);
    placed_.push_back(form);
    SayTopPage();
}

void WindowSystem::Forget(Form* form) {
    Remove(forms_, form);
    Remove(placed_, form);
    Remove(chain_, form);
}

void WindowSystem::Push(Form* form) {
    // The pages share one place: a page opened over another hides it whole. Its pictures go before the new
    // page's come, so that the two are never held at once.
    if (form->placement_ == Form::Placement::Centred) {
        for (Form* below : chain_) {
            if (below != form && below->placement_ == Form::Placement::Centred) {
                below->ReleasePixels();
            }
        }
    }
    chain_.push_back(form);
    SayTopPage();
}

void WindowSystem::Pop(Form* form) {
    // A page opened by the closing page's own handler stands above it and is set up already.
    const bool wasTop = !chain_.empty() && chain_.back() == form;
    Remove(chain_, form);
    SayTopPage();
    if (keyHelp_ != nullptr && keyHelp_->parentWidget() == form) {
        CloseKeyHelp();
    }
    Form* next = Top();
    if (next != nullptr) {
        next->RestorePixels();
    }
    if (wasTop && next != nullptr && !next->closing_) {
        next->TakeKeyboard();
        next->FormUncovered();
    }
    // Every page closed without the quit request (the desktop closed the main menu): the main page.
    if (chain_.empty() && mainPage_ != nullptr && !quitRequested_) {
        ShowMainPage();
    }
}

}  // namespace orbellis
