// SPDX-License-Identifier: GPL-3.0-or-later
#include "backdrop.h"

namespace orbellis {

TFNoir::TFNoir(WindowSystem& system) : Form(system, QStringLiteral("FNoir"), Placement::Maximised) {
    LeaveBlackToServer();
    ShowPlaced();
}

}  // namespace orbellis
