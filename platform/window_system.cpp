// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_system.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <algorithm>

#include "form.h"

namespace orbellis {

namespace {

void Remove(std::vector<Form*>& windows, Form* form) {
    windows.erase(std::remove(windows.begin(), windows.end(), form), windows.end());
}

}  // namespace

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
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Avertissement"), QString::fromStdString(text),
                    QMessageBox::Ok);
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
    Remove(placed_, form);
    placed_.push_back(form);
}

void WindowSystem::Forget(Form* form) {
    Remove(placed_, form);
    Remove(chain_, form);
}

void WindowSystem::Push(Form* form) {
    chain_.push_back(form);
}

void WindowSystem::Pop(Form* form, bool activateNext) {
    Remove(chain_, form);
    Form* next = Top();
    // A window that is already closing is not woken up again on its way out.
    if (activateNext && next != nullptr && !next->closeRequested_) {
        next->FormActivate();
    }
}

}  // namespace orbellis
