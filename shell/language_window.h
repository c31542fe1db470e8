// SPDX-License-Identifier: GPL-3.0-or-later
// languageWindow: the choice of French or English by a press on one of two flag balls, once per run.
// Closing it opens the main menu, which it waits for.
#pragma once

#include "platform/form.h"
#include "platform/zoned_background.h"

namespace orbellis {

class LanguageWindow : public Form {
public:
    LanguageWindow(WindowSystem& system, Form& backdrop, Form& menu);

    std::vector<KeyHelpLine> KeyHelp() const override {
        return {{{QStringLiteral("Gauche ou F"), QStringLiteral("Left or F")},
                 {QStringLiteral("français"), QStringLiteral("French")}},
                {{QStringLiteral("Droite ou E"), QStringLiteral("Right or E")},
                 {QStringLiteral("anglais"), QStringLiteral("English")}},
                {{QStringLiteral("Entrée"), QStringLiteral("Enter")},
                 {QStringLiteral("le drapeau sous la souris (ailleurs, la langue choisie la dernière fois)"),
                  QStringLiteral("the flag under the pointer (elsewhere, the language chosen last time)")}}};
    }

protected:
    void FormActivate() override;
    void FormClose() override;
    // Left or F: French; Right or E: English; Enter: the flag under the pointer, as a press there.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The language of every window from now on, and of the next run.
    void Choose(bool french);

    Form& backdrop_;
    Form& menu_;
    ZonedBackground* background_;
};

}  // namespace orbellis
