// SPDX-License-Identifier: GPL-3.0-or-later
#include "end_menu.h"

#include "picture.h"

namespace orbellis {

TFMenuFin::TFMenuFin(WindowSystem& system)
    : Form(system, QStringLiteral("FMenuFin")),
      // Any button; there is no way back to the menu from here.
      background_(new ZonedBackground(*this, QStringLiteral(":/pictures/menufin_fr.jpg"),
                                      QStringLiteral(":/pictures/menufin_en.jpg"),
                                      {{{47, 435, 27}, [this] { System().RequestQuit(); }}})) {
    background_->English().setObjectName(QStringLiteral("FondGB"));
    background_->French().setObjectName(QStringLiteral("FondF"));
}

void TFMenuFin::FormActivate() {
    background_->Show();
}

}  // namespace orbellis
