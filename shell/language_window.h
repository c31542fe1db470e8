// SPDX-License-Identifier: GPL-3.0-or-later
// FLangue: the choice of French or English by a press on one of two flag balls, once per run.
// Closing it opens the main menu, which it waits for.
#pragma once

#include <QPoint>

#include "form.h"

namespace orbellis {

class Picture;

class TFLangue : public Form {
public:
    TFLangue(WindowSystem& system, Form& noir, Form& menu);

protected:
    void FormActivate() override;
    void FormClose() override;

private:
    void FondMouseMove(QPoint position);
    void FondMouseDown(QPoint position);

    Form& noir_;
    Form& menu_;
    Picture* fond_;
};

}  // namespace orbellis
