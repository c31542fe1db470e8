// SPDX-License-Identifier: GPL-3.0-or-later
// A bare window in the place of one the menus open, so that the shell's tests see which handlers
// run without playing a game: a dark ground and the usual quit zone at (600, 440).
#pragma once

#include "platform/form.h"

namespace orbellis {

class StandInWindow : public Form {
public:
    StandInWindow(WindowSystem& system, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace orbellis
