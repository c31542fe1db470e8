// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form.h"

#include <QCloseEvent>
#include <QEventLoop>

#include "platform/picture.h"
#include "platform/stage.h"

namespace orbellis {

Form::Form(WindowSystem& system, const QString& caption, Placement placement)
    : QWidget(system.StageWindow()), system_(system), placement_(placement) {
    // The page's own name, as the game has always called it; the one window is titled "Orbellis".
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    if (placement_ == Placement::Centred) {
        setFixedSize(kWidth, kHeight);
        // The page on top takes the keys.
        setFocusPolicy(Qt::StrongFocus);
    }
    // Made hidden: a page shows when it is opened, not with the window.
    hide();
    system_.Made(this);
}

Form::~Form() {
    system_.Forget(this);
}

void Form::Place() {
    system_.ShowStage();
    system_.LayOut(this);
    show();
    update();
    FormPlaced();
    system_.Restack(this);
    if (placement_ == Placement::Centred) {
        TakeKeyboard();
    }
}

void Form::TakeKeyboard() {
    setFocus(Qt::OtherFocusReason);
    system_.ActivateStage();
}

void Form::ShowPlaced() {
    Place();
    system_.Placed(this);
}

void Form::Open() {
    if (open_ || system_.QuitRequested()) {
        return;
    }
    open_ = true;
    closing_ = false;
    system_.Push(this);
    Place();
    FormActivate();
}

void Form::Close() {
    if (!open_) {
        hide();
        return;
    }
    if (closing_) {
        return;
    }
    closing_ = true;
    FormClose();
    hide();
    open_ = false;
    closing_ = false;
    FormDeactivate();
    system_.Pop(this);
}

void Form::ShowModal() {
    Open();
    system_.RunWhileOpen(*this);
}

void Form::ReleasePixels() {
    if (pixelsReleased_ || !isVisible()) {
        return;
    }
    for (Picture* picture : findChildren<Picture*>()) {
        picture->Release();
    }
    pixelsReleased_ = true;
}

void Form::RestorePixels() {
    if (!pixelsReleased_) {
        return;
    }
    pixelsReleased_ = false;
    // Every part is drawn again: a child that paints its whole area itself is not drawn with the page.
    update();
    for (QWidget* child : findChildren<QWidget*>()) {
        child->update();
    }
}

void Form::SetHandCursor(bool hand) {
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Form::closeEvent(QCloseEvent* event) {
    // Closed from outside (the desktop's close request on the one window is the top page's): an open page
    // closes as it does by its own quit ball, and the main page ends the program.
    event->ignore();
    // Only the top page acts on the player's requests; closing one beneath it would unwind the chain under
    // the page in use.
    if (Form* owner = system_.InputOwner(); owner != nullptr && owner != this) {
        return;
    }
    if (open_) {
        Close();
    } else if (isVisible() && placement_ == Placement::Centred) {
        system_.RequestQuit();
    }
}

}  // namespace orbellis
