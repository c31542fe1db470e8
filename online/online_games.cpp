// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/online_games.h"

#include <random>

#include "board/board_messages.h"
#include "online/password_store.h"
#include "session/game_record.h"

namespace orbellis {

namespace {

// A room of this game's own on the conference service: "orbellis-3f9c01d2@conference.example.org".
std::string NewRoomName(const std::string& service) {
    std::random_device random;
    char name[32];
    // One 32-bit number gives eight hexadecimal digits, padded with zeros: 42 becomes
    // "orbellis-0000002a". With its closing zero the name takes 18 of the 32 characters, and
    // snprintf would cut rather than overrun.
    std::snprintf(name, sizeof name, "orbellis-%08x", static_cast<unsigned>(random()));
    return std::string(name) + "@" + service;
}

}  // namespace

// Two callbacks drive this object from outside: OnEvent for what happens in the room,
// LocalGameOpens when the board closes. Both capture this, so neither may be called once the
// object is gone.
OnlineGames::OnlineGames(WindowSystem& system, BoardWindow& board, ComputerThinking::MoveChooser chooser)
    : system_(system),
      board_(board),
      chooser_(std::move(chooser)),
      account_(system),
      invitation_(system),
      invite_(system) {
    online_.SetOnEvent([this](const net::RoomEvent& event) { OnEvent(event); });
    // Whatever game the board showed, once it closes the room is left and the next game is this machine's
    // own.
    board_.SetOnClose([this] { LocalGameOpens(); });
}

// The board is only referred to, not owned, so what it holds from here is taken back: the close
// callback, and the remote seats, which were built on this object's link and inbox. Computer seats
// replace them while those members still exist.
OnlineGames::~OnlineGames() {
    board_.SetOnClose({});
    if (friendsOnBoard_) {
        board_.SetSeatPlayers(std::make_unique<ComputerSeats>(chooser_));
    }
}

// True means the link is logged in; false, that the player went back from the account window. A
// refused login is not a way out: it leads to another question.
bool OnlineGames::EnsureLoggedIn() {
    net::RoomLink& link = online_.Link();
    if (link.LoggedIn()) {
        return true;
    }
    Settings& settings = system_.GetSettings();
    AccountDetails details{settings.accountAddress, {}, settings.accountServer};
    if (!details.address.empty()) {
        // No stored password gives an empty one, which makes the loop below ask for it.
        details.password = PasswordStore::Read(details.address).value_or(std::string());
    }
    Bilingual problem;
    // With a saved address and password the first pass logs in without showing the window. A
    // refusal fills the problem, so the next pass asks, with the refused details in the fields and
    // the reason above them.
    for (;;) {
        if (details.address.empty() || details.password.empty() || !problem.french.isEmpty()) {
            std::optional<AccountDetails> asked = account_.Ask(details, problem);
            if (!asked) {
                return false;
            }
            details = *asked;
        }
        net::Account account{details.address, details.password, {}, 0};
        // Host and port start as empty and 0, which leave the choice to the domain's records.
        // "xmpp.example.org:5222" fills them with "xmpp.example.org" and 5222; an empty server
        // changes nothing.
        net::ReadServerPlace(details.server, account);
        // An empty string from Await is success; otherwise it is the reason to show.
        const std::string refused = online_.Await([&link, account] { return link.Login(account); });
        if (refused.empty()) {
            break;
        }
        problem = {QStringLiteral("La connexion a échoué : ") + QString::fromStdString(refused),
                   QStringLiteral("The login failed: ") + QString::fromStdString(refused)};
    }
    // Saved only after the server has accepted them, so a mistyped account does not replace one
    // that worked.
    settings.accountAddress = details.address;
    settings.accountServer = details.server;
    system_.SettingsChanged();
    // Where no secret store runs, the password is asked again next time: it is never written elsewhere.
    PasswordStore::Write(details.address, details.password);
    return true;
}

// Returns the line to show, or an empty one when there is nothing to say: another request is under
// way, or the player gave up the login.
Bilingual OnlineGames::LogIn() {
    if (online_.Busy() || !EnsureLoggedIn()) {
        return {};
    }
    const QString self = QString::fromStdString(online_.Link().Self());
    return {QStringLiteral("Connecté : ") + self +
                QStringLiteral(". Les invitations de vos amis arriveront ici."),
            QStringLiteral("Logged in as ") + self +
                QStringLiteral(". Your friends' invitations will show here.")};
}

// The variant that never opens a window: with no saved address or no stored password it gives up,
// and a refusal goes to the error output. The settings are left as they are.
void OnlineGames::LogInQuietly() {
    const Settings& settings = system_.GetSettings();
    if (settings.accountAddress.empty() || online_.Link().LoggedIn() || online_.Busy()) {
        return;
    }
    const std::optional<std::string> password = PasswordStore::Read(settings.accountAddress);
    if (!password) {
        return;
    }
    net::Account account{settings.accountAddress, *password, {}, 0};
    net::ReadServerPlace(settings.accountServer, account);
    net::RoomLink& link = online_.Link();
    const std::string refused = online_.Await([&link, account] { return link.Login(account); });
    if (!refused.empty()) {
        std::fprintf(stderr, "orbellis: not logged in as %s: %s\n", account.address.c_str(), refused.c_str());
    }
}

// The room is made before the board changes, so a failure leaves the board's game in place and
// comes back as a text. An empty answer means that the game was opened, or that nothing was
// started because a request was under way or the login was abandoned.
Bilingual OnlineGames::PlayAcrossMachines(const std::vector<Seat>& seats) {
    if (online_.Busy()) {
        return {};
    }
    if (!EnsureLoggedIn()) {
        return {};
    }
    net::RoomLink& link = online_.Link();
    if (link.InRoom()) {
        // The earlier room is left, and the answer awaited, before the inbox is cleared; the other
        // way round, its last moves could still slip in behind the clearing.
        online_.Await([&link] { return link.Leave(); });
    }
    // As on entering another's room: a game left behind leaves no move to this one.
    online_.Inbox()->Clear();
    Game game;
    game.Start(static_cast<int>(seats.size()));
    const Position start = game.GetPosition();
    // The domain's own conference service; where none answers, the name most servers give it.
    std::string service = online_.Await([&link] { return link.FindConference(); });
    if (service.empty()) {
        const std::string self = link.Self();
        service = "conference." + self.substr(self.find('@') + 1);
    }
    const std::string room = NewRoomName(service);
    const std::string refused = online_.Await([&link, &game, &start, &seats, &room] {
        return link.Host(room, game, start, seats, UniversalTimeNow(), true);
    });
    if (!refused.empty()) {
        return {QStringLiteral("La partie n'a pas pu être créée : ") + QString::fromStdString(refused),
                QStringLiteral("The game could not be made: ") + QString::fromStdString(refused)};
    }
    std::vector<std::string> invited;
    for (const Seat& seat : seats) {
        if (seat.IsRemote() && std::find(invited.begin(), invited.end(), seat.address) == invited.end()) {
            link.Invite(seat.address);
            invited.push_back(seat.address);
        }
    }
    // The remote seats are in place before the new game opens, so the board does not start it with
    // the players of the one before.
    UseRemoteSeats();
    friendsOnBoard_ = true;
    board_.OpenNewGame(seats);
    ShowOnBoard(seats);
    return {};
}

// Turns the room's holders into seats as this machine sees them: a person where this account holds
// the colour, remote elsewhere, even if a computer plays there on its holder's machine. Colour 1
// goes to index 0. The holders must be settled first, so call it after the claims.
std::vector<Seat> OnlineGames::SeatsSeenHere(int players) {
    const net::RoomLink& link = online_.Link();
    const std::string self = link.Self();
    std::vector<Seat> seats;
    for (int colour = 1; colour <= players; ++colour) {
        const std::string holder = link.Holder(colour);
        seats.push_back(holder == self ? Seat::Person() : Seat::Remote(holder));
    }
    return seats;
}

// Nothing is left or cleared until the player has accepted. The order then matters: leave the old
// room, empty the inbox, join, claim the kept seats, read who holds what, and open the board on
// the entry's game.
void OnlineGames::AcceptInvitation(const std::string& room, const std::string& inviter) {
    if (online_.Busy() || !invitation_.Ask(inviter)) {
        return;
    }
    net::RoomLink& link = online_.Link();
    if (link.InRoom()) {
        online_.Await([&link] { return link.Leave(); });
    }
    // The moves of a game left behind go; those the room says from the entry on are this game's, and the
    // board plays them in turn from the entry's position. Emptied afterwards, a move said while this
    // machine claimed its seat was lost and its board stayed a move behind the others'.
    online_.Inbox()->Clear();
    if (const std::string refused = online_.Await([&link, &room] { return link.Join(room); });
        !refused.empty()) {
        std::fprintf(stderr, "orbellis: cannot enter %s: %s\n", room.c_str(), refused.c_str());
        return;
    }
    // A copy taken on entry, before the claims are awaited, so the board opens on the position
    // from which the inbox's moves follow.
    const Game entry = link.EntryGame();
    // The seats kept for this player are taken; the others' holders play them from afar.
    const std::string self = link.Self();
    for (int colour = 1; colour <= entry.Players(); ++colour) {
        // A seat is claimed if it is kept for this account and nobody holds it yet. Someone
        // invited to watch has no seat kept, so nothing is claimed.
        if (link.Reserved(colour) == self && link.Holder(colour).empty()) {
            online_.Await([&link, colour] { return link.ClaimSeat(colour); });
        }
    }
    // Read back from the room rather than deduced from the claims, so a seat that was not obtained
    // is not shown as this player's.
    const std::vector<Seat> seats = SeatsSeenHere(entry.Players());
    const GameRecord record =
        RecordOf(entry, link.Start(), seats, system_.French() ? "fr" : "en", UniversalTimeNow());
    UseRemoteSeats();
    friendsOnBoard_ = true;
    board_.OpenSavedGame(record, entry);
    ShowOnBoard(seats);
}

void OnlineGames::UseRemoteSeats() {
    auto seats = std::make_unique<RemoteSeats>(online_.Link(), online_.Inbox(), chooser_);
    seats->SetOnKey([this](int key) {
        if (key == Qt::Key_I) {
            InviteSpectator();
            return true;
        }
        return key == Qt::Key_C && HandOverToComputer();
    });
    // Colours noted as away belong to the previous game; kept, they would let C hand over a seat
    // whose holder is present.
    away_.clear();
    board_.SetSeatPlayers(std::move(seats));
}

// One press hands over one colour, so with two friends away C is pressed twice. False means the
// key had nothing to do here: nobody away, not the room's maker, or a request under way.
bool OnlineGames::HandOverToComputer() {
    net::RoomLink& link = online_.Link();
    if (away_.empty() || !link.Maker() || online_.Busy()) {
        return false;
    }
    const int colour = *away_.begin();
    const std::string refused = online_.Await([&link, colour] { return link.HandOver(colour); });
    // After a refusal the colour stays in away_, so pressing C tries again. The key still counts
    // as used.
    if (!refused.empty()) {
        std::fprintf(stderr, "orbellis: colour %d not handed over: %s\n", colour, refused.c_str());
        return true;
    }
    // The room has agreed by now, so the local side follows: the colour is no longer away, its
    // seat becomes a computer of this machine, and the board is told to look at its seats again.
    away_.erase(colour);
    board_.Session().SetSeat(colour, Seat::Computer(kHandOverLevel));
    board_.SeatsChanged();
    return true;
}

void OnlineGames::InviteSpectator() {
    net::RoomLink& link = online_.Link();
    if (online_.Busy() || !link.InRoom()) {
        return;
    }
    if (!link.Maker()) {
        board_.Tell(board_messages::OnlyTheMakerInvites());
        return;
    }
    const std::optional<std::string> address = invite_.Ask();
    // Invite answers with an empty text on success. The board announces the spectator in that case
    // alone.
    if (!address || link.Invite(*address) != "") {
        return;
    }
    board_.Tell(board_messages::SpectatorInvited(QString::fromStdString(*address)));
}

void OnlineGames::ShowOnBoard(const std::vector<Seat>& seats) {
    // This player's own colours, said under the first turn's line.
    std::vector<int> mine;
    // Colours count from 1 and the list from 0: with the first and third of three seats played
    // here, mine becomes {1, 3}. For a spectator it stays empty.
    for (std::size_t k = 0; k < seats.size(); ++k) {
        if (!seats[k].IsRemote()) {
            mine.push_back(static_cast<int>(k) + 1);
        }
    }
    board_.SayWhenBegun(board_messages::YouPlay(mine));
    // An invitation may be accepted while the board is already open: the game is then switched in
    // place instead of opening the board a second time.
    if (board_.IsModalOpen()) {
        board_.SwitchGame();
        return;
    }
    board_.Open();
}

// Undoes what opening a shared game set up. The flag is lowered as the computer seats return, so a
// second call, or the destructor after it, does not replace them again.
void OnlineGames::LocalGameOpens() {
    net::RoomLink& link = online_.Link();
    if (link.InRoom()) {
        link.Leave();
    }
    if (friendsOnBoard_) {
        friendsOnBoard_ = false;
        board_.SetSeatPlayers(std::make_unique<ComputerSeats>(chooser_));
    }
}

void OnlineGames::OnEvent(const net::RoomEvent& event) {
    using Kind = net::RoomEvent::Kind;
    switch (event.kind) {
        case Kind::Invited:
            AcceptInvitation(event.text, event.address);
            return;
        case Kind::Left: {
            bool seated = false;
            // One friend may hold several colours, so the loop goes through them all. Each is
            // announced and noted in away_, where HandOverToComputer and the Joined case look for
            // it.
            for (int colour = 1; colour <= kColourCount; ++colour) {
                if (online_.Link().Holder(colour) == event.address && friendsOnBoard_) {
                    board_.Tell(board_messages::RemoteLeft(colour));
                    // The hint is for the maker alone, as HandOverToComputer does nothing on other
                    // machines.
                    if (online_.Link().Maker()) {
                        board_.Tell(board_messages::HandOverHint(colour));
                    }
                    away_.insert(colour);
                    seated = true;
                }
            }
            // The way back to the seat: an invitation, which the friend's server keeps for them if they are
            // gone.
            if (seated && online_.Link().Maker()) {
                // Sent after the loop, so a friend who held two colours gets one invitation back.
                online_.Link().Invite(event.address);
            }
            return;
        }
        case Kind::Joined:
            // Only a colour that was noted as away is announced as back: erase gives 0 for the
            // others, so a first arrival says nothing.
            for (int colour = 1; colour <= kColourCount; ++colour) {
                if (online_.Link().Holder(colour) == event.address && away_.erase(colour) != 0) {
                    board_.Tell(board_messages::RemoteBack(colour));
                }
            }
            return;
        // This account's own claims are skipped, and so is a seat that already shows this holder.
        // The colour comes from the room, so it is checked against the game's number of players
        // before it reaches the session.
        case Kind::Seat:
            // Another machine plays this colour now: the maker's, when it took a friend's seat.
            if (friendsOnBoard_ && event.address != online_.Link().Self() && event.colour >= 1 &&
                event.colour <= board_.Session().Players() &&
                !(board_.Session().SeatOf(event.colour) == Seat::Remote(event.address))) {
                // The colour has a player again, so C must no longer offer to hand it over.
                away_.erase(event.colour);
                board_.Session().SetSeat(event.colour, Seat::Remote(event.address));
                board_.SeatsChanged();
            }
            return;
        case Kind::Refused:
            std::fprintf(stderr, "orbellis: refused from %s: %s\n", event.address.c_str(),
                         event.text.c_str());
            return;
        // Other kinds need nothing from this object.
        default:
            return;
    }
}

}  // namespace orbellis
