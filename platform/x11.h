// SPDX-License-Identifier: GPL-3.0-or-later
// x11: the program's own connection to the X server, for the few things the toolkit does not do.
#pragma once

#include <xcb/xcb.h>

namespace orbellis {

// The toolkit's connection to the X server; null on any other platform (Wayland, the test platform).
xcb_connection_t* X11Connection();

}  // namespace orbellis
