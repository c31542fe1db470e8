// SPDX-License-Identifier: GPL-3.0-or-later
// FMenuFin: the closing page with the one ball that ends the program. It is also the main window
// that the main loop shows if the start chain ever unwinds without a quit.
#pragma once

#include <QPoint>

#include "form.h"

namespace orbellis {

class Picture;

class TFMenuFin : public Form {
public:
    explicit TFMenuFin(WindowSystem& system);

protected:
    void FormActivate() override;

private:
    void FondFMouseMove(QPoint position);
    void FondFMouseDown(QPoint position);

    Picture* fondGB_;
    Picture* fondF_;
};

}  // namespace orbellis
