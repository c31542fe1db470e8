// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_menu.h"

#include "hot_zone.h"
#include "picture.h"
#include "program_state.h"

namespace orbellis {

namespace {

constexpr HotZone kQuit{47, 435, 27};

}  // namespace

TFMenuFin::TFMenuFin(WindowSystem& system)
    : Form(system, QStringLiteral("FMenuFin")),
      fondGB_(new Picture(this, QStringLiteral(":/pictures/menufin_en.jpg"), QRect(0, 0, kWidth, kHeight))),
      fondF_(new Picture(this, QStringLiteral(":/pictures/menufin_fr.jpg"), QRect(0, 0, kWidth, kHeight))) {
    fondGB_->setObjectName(QStringLiteral("FondGB"));
    fondF_->setObjectName(QStringLiteral("FondF"));
    for (Picture* fond : {fondGB_, fondF_}) {
        fond->hide();
        connect(fond, &Picture::moved, this, [this](QPoint p) { FondFMouseMove(p); });
        connect(fond, &Picture::pressed, this,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) { FondFMouseDown(p); });
    }
}

void TFMenuFin::FormActivate() {
    Picture* shown = FrenchMode ? fondF_ : fondGB_;
    Picture* other = FrenchMode ? fondGB_ : fondF_;
    other->hide();
    shown->show();
    shown->repaint();
}

void TFMenuFin::FondFMouseMove(QPoint p) {
    SetHandCursor(kQuit.Contains(p.x(), p.y()));
}

void TFMenuFin::FondFMouseDown(QPoint p) {
    // Any button; there is no way back to the menu from here.
    if (kQuit.Contains(p.x(), p.y())) {
        System().RequestQuit();
    }
}

}  // namespace orbellis
