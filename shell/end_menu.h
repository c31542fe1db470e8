// SPDX-License-Identifier: GPL-3.0-or-later
// endMenu: the closing page with the one ball that ends the program. It is also the main window
// that the main loop shows if the start chain ever unwinds without a quit.
#pragma once

#include "platform/form.h"
#include "platform/zoned_background.h"

namespace orbellis {

class EndMenu : public Form {
public:
    explicit EndMenu(WindowSystem& system);

    std::vector<KeyHelpLine> KeyHelp() const override {
        return {{{QStringLiteral("Entrée ou Échap"), QStringLiteral("Enter or Escape")},
                 {QStringLiteral("quitter Orbellis"), QStringLiteral("quit Orbellis")}}};
    }

protected:
    void FormActivate() override;
    // Enter or Escape: the quit ball.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ZonedBackground* background_;
};

}  // namespace orbellis
