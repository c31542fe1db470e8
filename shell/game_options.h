// SPDX-License-Identifier: GPL-3.0-or-later
// FMenuJouer: the number of players, chosen with two arrows beside a miniature of the start
// layout, then GO to the board window, or back to the main menu.
#pragma once

#include <functional>

#include "arrow_pair.h"
#include "form.h"
#include "zoned_background.h"

class QLabel;

namespace orbellis {

class Picture;

class TFMenuJouer : public Form {
public:
    // `showLayout` shows the board window's start-layout picture for a number of players.
    TFMenuJouer(WindowSystem& system, Form& plateau, std::function<void(int playerCount)> showLayout);

protected:
    void FormActivate() override;
    // Up and Down: the arrows; Enter: GO; Escape: back to the menu.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpDownClick(ArrowPair::Arrow arrow);
    void WritePlayerCount();
    void ShowMiniature();

    Form& plateau_;
    std::function<void(int)> showLayout_;
    ZonedBackground* background_;
    Picture* c4p0_;
    Picture* c2p0_;
    Picture* c3p0_;
    QLabel* labelEquipe_;
    ArrowPair* upDown_;
};

}  // namespace orbellis
