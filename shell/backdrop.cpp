// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/backdrop.h"

namespace orbellis {

BackdropWindow::BackdropWindow(WindowSystem& system)
    : Form(system, QStringLiteral("FNoir"), Placement::Maximised) {
    LeaveBlackToServer();
    // The game's one task-bar entry: every other window is shown above this one and belongs to it.
    NameTaskBarEntry(QStringLiteral("Orbellis"));
    ShowPlaced();
}

}  // namespace orbellis
