// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/backdrop.h"

namespace orbellis {

BackdropWindow::BackdropWindow(WindowSystem& system)
    : Form(system, QStringLiteral("FNoir"), Placement::Maximised) {
    // Black beneath every page, over the whole window.
    ShowPlaced();
}

}  // namespace orbellis
