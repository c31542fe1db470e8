// SPDX-License-Identifier: GPL-3.0-or-later
// FicheMenu: the hub. Four balls open the rules tutorial, the demonstration, the game options and
// the end menu; it has no way to close itself.
#pragma once

#include <QPoint>
#include <array>

#include "form.h"
#include "hot_zone.h"

namespace orbellis {

class Picture;

class TFicheMenu : public Form {
public:
    TFicheMenu(WindowSystem& system, Form& regle, Form& demo, Form& menuJouer, Form& menuFin);

protected:
    void FormActivate() override;

private:
    void FondFrancaisMouseMove(QPoint position);
    void FondFrancaisMouseDown(QPoint position);

    // The demonstration's ball answers presses a little to the right of where it shows the hand.
    struct Choice {
        HotZone hover;
        HotZone press;
        Form* window;
    };
    std::array<Choice, 4> choices_;
    Picture* fondFrancais_;
    Picture* fondAnglais_;
};

}  // namespace orbellis
