// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/language_window.h"

#include <QCursor>

#include "platform/hot_zone.h"
#include "platform/key_input.h"
#include "platform/picture.h"

namespace orbellis {

namespace {

constexpr HotZone kFrenchFlag{160, 365, 23};
constexpr HotZone kEnglishFlag{475, 365, 23};

}  // namespace

LanguageWindow::LanguageWindow(WindowSystem& system, Form& backdrop, Form& menu)
    : Form(system, QStringLiteral("Découvrez et jouez à ORBELLIS")),
      backdrop_(backdrop),
      menu_(menu),
      background_(new ZonedBackground(
          *this, QStringLiteral(":/pictures/langue.jpg"), QString(),
          {{kFrenchFlag, [this] { Choose(true); }}, {kEnglishFlag, [this] { Choose(false); }}})) {
    background_->French().setObjectName(QStringLiteral("Fond"));
    // Any button; the window closes whatever was hit, and a press beside both flags keeps the language as it
    // is (the one chosen last time, English at the very first start).
    background_->SetPressHandler([this](QPoint position) {
        background_->Press(position);
        Close();
    });
}

void LanguageWindow::Choose(bool french) {
    System().GetSettings().french = french;
    System().SettingsChanged();
}

void LanguageWindow::FormActivate() {
    // From here on the plain backdrop surrounds the windows.
    backdrop_.show();
    backdrop_.repaint();
}

void LanguageWindow::FormClose() {
    SetHandCursor(false);
    menu_.Open();
}

void LanguageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->isAutoRepeat() || !IsPlainKey(*event)) {
        Form::keyPressEvent(event);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_F) {
        background_->PressCentreOf(kFrenchFlag);
    } else if (key == Qt::Key_Right || key == Qt::Key_E) {
        background_->PressCentreOf(kEnglishFlag);
    } else if (IsEnterKey(key)) {
        // The flag that shows the hand; beside both flags (or off the window) the language stays as it is.
        background_->PressAt(mapFromGlobal(QCursor::pos()));
    } else {
        Form::keyPressEvent(event);
    }
}

}  // namespace orbellis
