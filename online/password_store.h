// SPDX-License-Identifier: GPL-3.0-or-later
// The player's password, kept by the desktop's secret store (the Secret Service or KWallet, through
// QtKeychain) under the service "Orbellis" and the account's address. Never in the settings file, and never
// in a plain file when no store runs: the game then asks for it each time.
#pragma once

#include <optional>
#include <string>

namespace orbellis {

class PasswordStore {
public:
    // The password kept for `address`; nothing when none is kept or no secret store runs. Waits at most about
    // two seconds, never longer: a machine without a store must not hang.
    static std::optional<std::string> Read(const std::string& address);
    // Keeps it; false when no store runs (the game then asks each time).
    static bool Write(const std::string& address, const std::string& password);
    static void Forget(const std::string& address);

    // The most a call waits for the store.
    static constexpr int kPatienceMs = 2000;
};

}  // namespace orbellis
