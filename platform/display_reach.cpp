// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display_reach.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace orbellis {

namespace {

// Picks a check by the platform QT_QPA_PLATFORM names: a trial X connection for xcb, a non-empty
// WAYLAND_DISPLAY for wayland, either one when no platform is named. An empty variable counts as
// unset.
bool Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

bool XServerAnswers() {
    if (!Named("DISPLAY")) {
        return false;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, so the error is asked of it and it is
    // disconnected either way.
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

bool DisplayReachable() {
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string_view platform = chosen != nullptr ? chosen : "";
    if (platform.empty()) {
        return XServerAnswers() || Named("WAYLAND_DISPLAY");
    }
    if (platform.starts_with("xcb")) {
        return XServerAnswers();
    }
    if (platform.starts_with("wayland")) {
        return Named("WAYLAND_DISPLAY");
    }
    return false;
}

}  // namespace orbellis
