// SPDX-License-Identifier: GPL-3.0-or-later
// inviteWindow: asks for the address of someone to invite to watch the game being played across machines,
// then OK, or back.
#pragma once

#include <QRect>
#include <optional>
#include <string>
#include <vector>

#include "platform/bilingual.h"
#include "platform/form.h"
#include "platform/zoned_background.h"

class QLabel;

namespace orbellis {

class EntryField;

class InviteWindow : public Form {
public:
    explicit InviteWindow(WindowSystem& system);

    // Opens modally over the window on top with an empty field. Returns the address, trimmed, once the player
    // confirms (the OK ball, or Enter in the field or on the window), nothing when they go back (the back
    // ball or Escape). What is not an address is said on a line and the window stays.
    std::optional<std::string> Ask();

    std::vector<KeyHelpLine> KeyHelp() const override;

    static constexpr HotZone kOkZone{320, 410, 38};
    static constexpr HotZone kBackZone{600, 440, 30};
    static QRect FieldPlace() { return {220, 190, 350, 34}; }

protected:
    void FormActivate() override;
    // Escape: back; Enter: OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Confirm();
    void Back();
    void SayNotice(const Bilingual& text);

    ZonedBackground* background_;
    EntryField* address_;
    QLabel* notice_;
    std::optional<std::string> result_;
};

}  // namespace orbellis
