// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/picture_box.h"

#include "platform/key_input.h"
#include "platform/picture.h"

namespace orbellis {

PictureBox::PictureBox(WindowSystem& system, Form& backdrop, Form& languageWindow)
    : Form(system, QStringLiteral("FBoite")),
      backdrop_(backdrop),
      languageWindow_(languageWindow),
      picture_(new Picture(this, QString::fromLatin1(kPicture), QRect(0, 0, kWidth, kHeight))) {
    picture_->setObjectName(QStringLiteral("fond"));
    connect(picture_, &Picture::clicked, this, [this] { PictureClicked(); });
}

void PictureBox::FormActivate() {
    picture_->repaint();
    // The whole picture is the button.
    SetHandCursor(true);
}

void PictureBox::PictureClicked() {
    // The box finishes closing only once this click has been handled, that is at the very end of the run.
    Close();
    SetHandCursor(false);
    if (notice_ != nullptr) {
        notice_->Close();
    }
    backdrop_.repaint();
    languageWindow_.ShowModal();
}

void PictureBox::keyPressEvent(QKeyEvent* event) {
    // F11 changes the scale; a held key goes on once.
    if (event->isAutoRepeat() || IsModifierKey(event->key()) || event->key() == Qt::Key_F11) {
        Form::keyPressEvent(event);
        return;
    }
    PictureClicked();
}

}  // namespace orbellis
