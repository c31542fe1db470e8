// SPDX-License-Identifier: GPL-3.0-or-later
// FicheMenu: the hub. Four balls open the rules tutorial, the demonstration, the game options and
// the end menu; it has no way to close itself.
#pragma once

#include "form.h"
#include "zoned_background.h"

namespace orbellis {

class TFicheMenu : public Form {
public:
    TFicheMenu(WindowSystem& system, Form& regle, Form& demo, Form& menuJouer, Form& menuFin);

protected:
    void FormActivate() override;

private:
    ZonedBackground* background_;
};

}  // namespace orbellis
