// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/picture_box.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "platform/key_input.h"
#include "platform/picture.h"

namespace orbellis {

PictureBox::PictureBox(WindowSystem& system, Form& backdrop, Form& languageWindow)
    : PictureBox(system, backdrop, [&languageWindow]() -> Form& { return languageWindow; }) {}

PictureBox::PictureBox(WindowSystem& system, Form& backdrop, std::function<Form&()> languageWindow)
    : Form(system, QStringLiteral("FBoite")),
      backdrop_(backdrop),
      languageWindow_(std::move(languageWindow)),
      picture_(new Picture(this, QString::fromLatin1(kPicture), QRect(0, 0, kWidth, kHeight))) {
    picture_->setObjectName(QStringLiteral("fond"));
    connect(picture_, &Picture::clicked, this, [this] { PictureClicked(); });
}

void PictureBox::AfterFirstPicture(std::function<void()> then) {
    afterFirstPicture_ = std::move(then);
}

bool PictureBox::eventFilter(QObject* watched, QEvent* event) {
    const QWindow* window = System().StageWindow()->windowHandle();
    if (event->type() == QEvent::Expose && window != nullptr && watched == window && window->isExposed() &&
        afterFirstPicture_) {
        // Queued: the window is painted and its picture sent to the screen as this event is handled.
        QTimer::singleShot(0, this, std::exchange(afterFirstPicture_, {}));
    }
    return Form::eventFilter(watched, event);
}

void PictureBox::FormActivate() {
    if (QWindow* window = System().StageWindow()->windowHandle(); afterFirstPicture_ && window != nullptr) {
        window->installEventFilter(this);
    }
    picture_->repaint();
    // The whole picture is the button.
    SetHandCursor(true);
}

void PictureBox::PictureClicked() {
    // The language window opens over the box, which then closes beneath it: the run goes on from there.
    SetHandCursor(false);
    if (notice_ != nullptr) {
        notice_->Close();
    }
    backdrop_.repaint();
    languageWindow_().Open();
    Close();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // F11 switches between full screen and a window; a held key goes on once.
    if (event->isAutoRepeat() || IsModifierKey(event->key()) || event->key() == Qt::Key_F11) {
        Form::keyPressEvent(event);
        return;
    }
    PictureClicked();
}

}  // namespace orbellis
