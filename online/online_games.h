// SPDX-License-Identifier: GPL-3.0-or-later
// Games with friends on other machines, as the windows play them: GO with a remote seat logs in (the account
// window asks once for what it must), makes a room, invites each friend and plays the game on the board; an
// invitation shows over whatever window is on top, and accepting it opens the board on that game with this
// player's seat; a friend who leaves or comes back is told on the board.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/board_window.h"
#include "online/account_window.h"
#include "online/invitation_window.h"
#include "online/invite_window.h"
#include "online/online_play.h"
#include "platform/bilingual.h"
#include "session/seat.h"

namespace orbellis {

class OnlineGames {
public:
    OnlineGames(WindowSystem& system, BoardWindow& board, ComputerThinking::MoveChooser chooser);
    // The board keeps nothing of this object's.
    ~OnlineGames();
    OnlineGames(const OnlineGames&) = delete;
    OnlineGames& operator=(const OnlineGames&) = delete;

    // Plays a new game with these seats across machines; why not, when it did not start (empty when the
    // player went back from the account window).
    Bilingual PlayAcrossMachines(const std::vector<Seat>& seats);
    // Logs in, asking for the account when it must, so that invitations reach this player: what to say.
    Bilingual LogIn();
    // A game of this machine's own opens on the board: the room, if any, is left and its computers play.
    void LocalGameOpens();
    // Logs in quietly with the account kept, when its password is in the secret store, so that invitations
    // reach the player.
    void LogInQuietly();

    OnlinePlay& Online() { return online_; }

private:
    // Logged in, asking for the account when it must; false when the player went back.
    bool EnsureLoggedIn();
    void OnEvent(const net::RoomEvent& event);
    void AcceptInvitation(const std::string& room, const std::string& inviter);
    // The seats of the room's game as this machine sees them: its own colours played here, the others from
    // afar.
    std::vector<Seat> SeatsSeenHere(int players);
    // The board's seats for a game across machines, with their key C.
    void UseRemoteSeats();
    // C: the colour of the first friend who left goes to this machine's computer; false when there is none.
    bool HandOverToComputer();
    // I: someone invited to watch, asked in a window; only the room's maker may let them in.
    void InviteSpectator();
    // Opens the board on the game shown, or switches the open board to it.
    void ShowOnBoard(const std::vector<Seat>& seats);

    WindowSystem& system_;
    BoardWindow& board_;
    ComputerThinking::MoveChooser chooser_;
    AccountWindow account_;
    InvitationWindow invitation_;
    InviteWindow invite_;
    // The board's seat players are this object's, for a game across machines.
    bool friendsOnBoard_ = false;
    // The colours whose friends have left the room.
    std::set<int> away_;
    static constexpr int kHandOverLevel = 3;
    OnlinePlay online_;
};

}  // namespace orbellis
