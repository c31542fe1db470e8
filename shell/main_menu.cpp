// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_menu.h"

#include "picture.h"
#include "program_state.h"

namespace orbellis {

TFicheMenu::TFicheMenu(WindowSystem& system, Form& regle, Form& demo, Form& menuJouer, Form& menuFin)
    : Form(system, QStringLiteral("    Jouer à ORBELLIS")),
      choices_{{
          {{170, 240, 45}, {170, 240, 45}, &regle},
          {{320, 240, 45}, {330, 240, 45}, &demo},
          {{460, 240, 45}, {460, 240, 45}, &menuJouer},
          {{600, 440, 30}, {600, 440, 30}, &menuFin},
      }},
      fondFrancais_(
          new Picture(this, QStringLiteral(":/pictures/menu_fr.jpg"), QRect(0, 0, kWidth, kHeight))),
      fondAnglais_(
          new Picture(this, QStringLiteral(":/pictures/menu_en.jpg"), QRect(0, 0, kWidth, kHeight))) {
    fondFrancais_->setObjectName(QStringLiteral("FondFrancais"));
    fondAnglais_->setObjectName(QStringLiteral("FondAnglais"));
    for (Picture* fond : {fondFrancais_, fondAnglais_}) {
        fond->hide();
        connect(fond, &Picture::moved, this, [this](QPoint p) { FondFrancaisMouseMove(p); });
        connect(fond, &Picture::pressed, this,
                [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint p) { FondFrancaisMouseDown(p); });
    }
}

void TFicheMenu::FormActivate() {
    // Every animation opened from here runs at this pace.
    AnimationDelay = 20;
    Picture* shown = FrenchMode ? fondFrancais_ : fondAnglais_;
    Picture* other = FrenchMode ? fondAnglais_ : fondFrancais_;
    other->hide();
    shown->show();
    shown->repaint();
}

void TFicheMenu::FondFrancaisMouseMove(QPoint p) {
    bool hand = false;
    for (const Choice& choice : choices_) {
        hand = hand || choice.hover.Contains(p.x(), p.y());
    }
    SetHandCursor(hand);
}

void TFicheMenu::FondFrancaisMouseDown(QPoint p) {
    // Any button. The zones are apart, so one press opens one window at most; the quit ball comes
    // last, so nothing is tested after the program has been asked to end.
    for (const Choice& choice : choices_) {
        if (choice.press.Contains(p.x(), p.y())) {
            choice.window->ShowModal();
        }
    }
}

}  // namespace orbellis
