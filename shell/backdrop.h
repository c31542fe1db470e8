// SPDX-License-Identifier: GPL-3.0-or-later
// backdrop: the black that covers the whole window, behind every page, for the whole run.
#pragma once

#include "platform/form.h"

namespace orbellis {

class BackdropWindow : public Form {
public:
    // The backdrop is on screen from the moment it exists.
    explicit BackdropWindow(WindowSystem& system);
};

}  // namespace orbellis
