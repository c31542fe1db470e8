// SPDX-License-Identifier: GPL-3.0-or-later
// invitationWindow: a friend on another machine invites the player to a game; accept or decline.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/zoned_background.h"

class QLabel;

namespace orbellis {

class InvitationWindow : public Form {
public:
    explicit InvitationWindow(WindowSystem& system);

    // Modal over whatever window is on top: who invites, and the two balls. A or Enter accepts, D or Escape
    // declines. True when accepted.
    bool Ask(const std::string& inviter);

    std::vector<KeyHelpLine> KeyHelp() const override;

    static constexpr HotZone kAcceptZone{220, 360, 42};
    static constexpr HotZone kDeclineZone{420, 360, 42};
    // What the window says, in each language; the inviter's address as it is shown.
    static QString Invitation(const QString& inviter, bool french);

protected:
    void FormActivate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Answer(bool accepted);

    ZonedBackground* background_;
    QLabel* message_;
    QString inviter_;
    bool accepted_ = false;
};

}  // namespace orbellis
