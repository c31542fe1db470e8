// SPDX-License-Identifier: GPL-3.0-or-later
// FLangue: the choice of French or English by a press on one of two flag balls, once per run.
// Closing it opens the main menu, which it waits for.
#pragma once

#include "form.h"
#include "zoned_background.h"

namespace orbellis {

class TFLangue : public Form {
public:
    TFLangue(WindowSystem& system, Form& noir, Form& menu);

protected:
    void FormActivate() override;
    void FormClose() override;
    // Left or F: French; Right or E: English; Enter: the flag under the pointer, as a press there.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Form& noir_;
    Form& menu_;
    ZonedBackground* background_;
};

}  // namespace orbellis
