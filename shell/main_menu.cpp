// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_menu.h"

#include "picture.h"
#include "program_state.h"

namespace orbellis {

TFicheMenu::TFicheMenu(WindowSystem& system, Form& regle, Form& demo, Form& menuJouer, Form& menuFin)
    : Form(system, QStringLiteral("    Jouer à ORBELLIS")),
      // Any button. The zones are apart, so one press opens one window at most; the quit ball comes last, so
      // nothing is tested after the program has been asked to end. The demonstration's ball answers presses
      // a little to the right of where it shows the hand.
      background_(new ZonedBackground(*this, QStringLiteral(":/pictures/menu_fr.jpg"),
                                      QStringLiteral(":/pictures/menu_en.jpg"),
                                      {{{170, 240, 45}, [&regle] { regle.ShowModal(); }},
                                       {{320, 240, 45}, {330, 240, 45}, [&demo] { demo.ShowModal(); }},
                                       {{460, 240, 45}, [&menuJouer] { menuJouer.ShowModal(); }},
                                       {{600, 440, 30}, [&menuFin] { menuFin.ShowModal(); }}})) {
    background_->French().setObjectName(QStringLiteral("FondFrancais"));
    background_->English().setObjectName(QStringLiteral("FondAnglais"));
}

void TFicheMenu::FormActivate() {
    // Every animation opened from here runs at this pace.
    AnimationDelay = 20;
    background_->Show();
}

}  // namespace orbellis
