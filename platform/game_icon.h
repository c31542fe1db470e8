// SPDX-License-Identifier: GPL-3.0-or-later
// The icon every window of the game carries.
#pragma once

#include <QIcon>

namespace orbellis {

// The planet on its orbit in the sizes a task bar shows (16 to 64 pixels).
QIcon GameIcon();

}  // namespace orbellis
