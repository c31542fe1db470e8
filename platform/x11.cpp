// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11.h"

#include <QGuiApplication>

namespace orbellis {

// Borrows the toolkit's own X connection through its native interface; null also while no
// application object exists yet.
xcb_connection_t* X11Connection() {
    if (qGuiApp == nullptr) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace orbellis
