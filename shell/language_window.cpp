// SPDX-License-Identifier: GPL-3.0-or-later
#include "language_window.h"

#include "hot_zone.h"
#include "picture.h"
#include "program_state.h"

namespace orbellis {

namespace {

constexpr HotZone kFrenchFlag{160, 365, 23};
constexpr HotZone kEnglishFlag{475, 365, 23};

}  // namespace

TFLangue::TFLangue(WindowSystem& system, Form& noir, Form& menu)
    : Form(system, QStringLiteral("Découvrez et jouez à ORBELLIS")),
      noir_(noir),
      menu_(menu),
      fond_(new Picture(this, QStringLiteral(":/pictures/langue.jpg"), QRect(0, 0, kWidth, kHeight))) {
    fond_->setObjectName(QStringLiteral("Fond"));
    connect(fond_, &Picture::moved, this, [this](QPoint p) { FondMouseMove(p); });
    connect(fond_, &Picture::pressed, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) { FondMouseDown(p); });
}

void TFLangue::FormActivate() {
    // From here on the plain backdrop surrounds the windows.
    noir_.show();
    noir_.repaint();
}

void TFLangue::FondMouseMove(QPoint p) {
    SetHandCursor(kFrenchFlag.Contains(p.x(), p.y()) || kEnglishFlag.Contains(p.x(), p.y()));
}

void TFLangue::FondMouseDown(QPoint p) {
    // Any button; a press beside both flags keeps the language as it is (English at start).
    if (kFrenchFlag.Contains(p.x(), p.y())) {
        FrenchMode = true;
    }
    if (kEnglishFlag.Contains(p.x(), p.y())) {
        FrenchMode = false;
    }
    Close();
}

void TFLangue::FormClose() {
    SetHandCursor(false);
    menu_.ShowModal();
}

}  // namespace orbellis
