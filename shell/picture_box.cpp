// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_box.h"

#include "key_input.h"
#include "picture.h"

namespace orbellis {

TFBoite::TFBoite(WindowSystem& system, Form& noir, Form& langue)
    : Form(system, QStringLiteral("FBoite")),
      noir_(noir),
      langue_(langue),
      fond_(new Picture(this, QString::fromLatin1(kPicture), QRect(0, 0, kWidth, kHeight))) {
    fond_->setObjectName(QStringLiteral("fond"));
    connect(fond_, &Picture::clicked, this, [this] { fondClick(); });
}

void TFBoite::FormActivate() {
    fond_->repaint();
    // The whole picture is the button.
    SetHandCursor(true);
}

void TFBoite::fondClick() {
    // The box finishes closing only once this click has been handled, that is at the very end of the run.
    Close();
    SetHandCursor(false);
    if (notice_ != nullptr) {
        notice_->Close();
    }
    noir_.repaint();
    langue_.ShowModal();
}

void TFBoite::keyPressEvent(QKeyEvent* event) {
    // F11 changes the scale; a held key goes on once.
    if (event->isAutoRepeat() || IsModifierKey(event->key()) || event->key() == Qt::Key_F11) {
        Form::keyPressEvent(event);
        return;
    }
    fondClick();
}

}  // namespace orbellis
