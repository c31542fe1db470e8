// SPDX-License-Identifier: GPL-3.0-or-later
// accountWindow: asks for the player's own account for games across machines (its address, its password, and
// where its server listens when the address's domain does not say), then OK, or back.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/bilingual.h"
#include "platform/form.h"
#include "platform/zoned_background.h"

class QLabel;

namespace orbellis {

class EntryField;

struct AccountDetails {
    std::string address;  // "alice@example.org"
    std::string password;
    std::string
        server;  // "HOST[:PORT]" when the domain's own records do not say where the server is; may be empty
};

class AccountWindow : public Form {
public:
    explicit AccountWindow(WindowSystem& system);

    // Opens modally over the window on top with what is known (the address and the server filled, the
    // password field empty unless known.password is set) and, when not empty, a line saying why it is asked
    // again (the server's refusal, say). Returns the details once the player confirms (the OK ball, or Enter
    // on the last field), nothing when they go back (the back ball or Escape). An address that is not one, or
    // a server that is not a HOST[:PORT], is said on a line and the window stays.
    std::optional<AccountDetails> Ask(const AccountDetails& known, const Bilingual& problem);

    std::vector<KeyHelpLine> KeyHelp() const override;

    static constexpr HotZone kOkZone{320, 410, 38};
    static constexpr HotZone kBackZone{600, 440, 30};
    // The fields, top to bottom: the address, the password, the server.
    static QRect FieldPlace(int index) { return {220, 165 + 55 * index, 350, 34}; }

protected:
    void FormActivate() override;
    void FormClose() override;
    // Escape: back; Enter outside the fields: OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Confirm();
    void Back();
    void SayNotice(const Bilingual& text);

    ZonedBackground* background_;
    EntryField* address_;
    EntryField* password_;
    EntryField* server_;
    QLabel* problem_;
    QLabel* notice_;
    Bilingual problemText_;
    std::optional<AccountDetails> result_;
};

}  // namespace orbellis
