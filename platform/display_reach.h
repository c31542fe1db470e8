// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a window would be seen: asked before the toolkit starts, since the toolkit ends the program when it
// reaches no display.
#pragma once

namespace orbellis {

// True when the toolkit would show windows on a display a person looks at: an X server that answers, or a
// Wayland display named by the environment. False for the platforms that show nothing (offscreen, minimal).
bool DisplayReachable();

}  // namespace orbellis
