// SPDX-License-Identifier: GPL-3.0-or-later
// mainMenu: the hub. Four balls open the rules tutorial, the demonstration, the game options and
// the end menu; it has no way to close itself.
#pragma once

#include "platform/form.h"
#include "platform/zoned_background.h"

namespace orbellis {

class MainMenu : public Form {
public:
    MainMenu(WindowSystem& system, Form& tutorial, Form& demo, Form& gameOptions, Form& endMenu);

    std::vector<KeyHelpLine> KeyHelp() const override {
        return {{{QStringLiteral("R"), QStringLiteral("R")},
                 {QStringLiteral("les règles"), QStringLiteral("the rules")}},
                {{QStringLiteral("D"), QStringLiteral("D")},
                 {QStringLiteral("la démonstration"), QStringLiteral("the demonstration")}},
                {{QStringLiteral("J ou P"), QStringLiteral("P or J")},
                 {QStringLiteral("jouer"), QStringLiteral("play")}},
                {{QStringLiteral("Échap"), QStringLiteral("Escape")},
                 {QStringLiteral("quitter"), QStringLiteral("quit")}}};
    }

protected:
    void FormActivate() override;
    // R, D, P or J open the rules, the demonstration and the options (the initials of both languages);
    // Escape the end menu.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ZonedBackground* background_;
};

}  // namespace orbellis
