// SPDX-License-Identifier: GPL-3.0-or-later
// A game played in an XMPP chat room: what this machine sends to set it up, join it, take a seat and play,
// and the check of everything that arrives. It holds the room's own copy of the game, changed only by moves
// that the rules accept from the occupant who holds the colour to move. No network and no threads here: it
// takes stanzas and gives back stanzas to send and events to tell, so the tests can drive it whole.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/xml_element.h"
#include "rules/game.h"
#include "rules/position.h"
#include "session/seat.h"

namespace orbellis::net {

inline constexpr std::string_view kGameNamespace = "urn:orbellis:game:1";
// The largest game message read: a record of a few thousand moves.
inline constexpr std::size_t kLargestGameMessage = 200 * 1024;
inline constexpr std::size_t kLargestMoveMessage = 1024;
// Moves and seat claims kept while a joiner waits for the game they follow.
inline constexpr std::size_t kMostEarlyMessages = 2000;

struct RoomEvent {
    enum class Kind {
        Hosted,   // the room is made and set up: the game is open to those invited
        Entered,  // this machine follows the room's game (its record has arrived)
        Move,     // `text`: a move played by another machine, already played on the room's game
        Seat,     // `colour` is now held by `address`
        Joined,   // `address` entered the room
        Left,     // `address` left the room (their seat, if any, waits for them)
        Refused,  // `text`: a message refused, said once for each sender and reason
        Invited,  // `address` invites this player to the room `text`
        Failed,   // `text`: the room could not be made or entered
        Closed,   // this machine is out of the room
        Service,  // `text`: the domain's conference service, empty when it has none that answers
    };
    Kind kind;
    std::string text;
    std::string address;
    int colour = 0;

    friend bool operator==(const RoomEvent&, const RoomEvent&) = default;
};

struct RoomOutput {
    std::vector<XmlElement> send;
    std::vector<RoomEvent> events;
};

class GameRoom {
public:
    // `self` is this machine's address as the server bound it (with its resource).
    explicit GameRoom(std::string self);

    // Makes the room (it must not exist yet) for a game as it stands, with the position its moves start from.
    // With `holdsLocalSeats`, each seat of a person or a computer is held by this machine from the start and
    // each remote seat is kept for the address it names; otherwise every seat waits for a claim.
    void Host(const std::string& room, const Game& game, const Position& start, std::vector<Seat> seats,
              std::string started, bool holdsLocalSeats, RoomOutput& out);
    // Asks the account's domain which of its services holds chat rooms (the answer comes as a Service event).
    void FindConference(const std::string& domain, RoomOutput& out);
    // Enters a room to follow its game; its maker sends the record.
    void Join(const std::string& room, RoomOutput& out);
    // Lets a friend into the room and invites them.
    void Invite(const std::string& address, RoomOutput& out);
    // Asks for a colour; granted when the room's order of messages reaches the claim and the seat is free.
    std::string ClaimSeat(int colour, RoomOutput& out);
    // The room's maker gives the colour of a player who has left to this machine (its computer plays it from
    // then on); why not, when this machine is not the maker or the player is in the room.
    std::string HandOver(int colour, RoomOutput& out);
    // Plays this machine's move and sends it; why not, when its colour is not this machine's or the move
    // is not legal.
    std::string PlayOwn(std::string_view path, RoomOutput& out);
    void Leave(RoomOutput& out);

    void Receive(const XmlElement& stanza, RoomOutput& out);

    bool InRoom() const { return stage_ == Stage::Playing; }
    // This machine made the room: it sends the record to whoever enters.
    bool Maker() const { return maker_; }
    const std::string& Room() const { return room_; }
    const Game& CurrentGame() const { return game_; }
    // The game as the maker's record brought it, before the moves the room said meanwhile.
    const Game& EntryGame() const { return entryGame_; }
    const Position& Start() const { return start_; }
    const std::vector<Seat>& Seats() const { return seats_; }
    // Who holds a colour (its machine plays it), empty while free.
    const std::string& Holder(int colour) const { return holders_.at(static_cast<std::size_t>(colour)); }
    // Whom a free colour waits for, empty when anyone may take it.
    const std::string& Reserved(int colour) const { return reserved_.at(static_cast<std::size_t>(colour)); }
    std::string Self() const { return selfBare_; }

private:
    enum class Stage { Outside, Making, Configuring, Entering, Waiting, Playing };
    struct Occupant {
        std::string address;
        std::string affiliation;
    };

    void OnPresence(const XmlElement& stanza, RoomOutput& out);
    void OnMessage(const XmlElement& stanza, RoomOutput& out);
    void OnIq(const XmlElement& stanza, RoomOutput& out);
    // An answer about the domain's services; true when it was one.
    bool OnDiscovery(const XmlElement& stanza, RoomOutput& out);
    void OnGame(const Occupant& sender, const XmlElement& game, RoomOutput& out);
    void OnRoomMessage(const Occupant& sender, const XmlElement& payload, RoomOutput& out);
    void ApplyMove(const Occupant& sender, const XmlElement& move, RoomOutput& out);
    void ApplyClaim(const Occupant& sender, const XmlElement& claim, RoomOutput& out);
    void ApplyHandOver(const Occupant& sender, const XmlElement& handOver, RoomOutput& out);
    bool Present(const std::string& address) const;
    void Refuse(const std::string& sender, const std::string& reason, RoomOutput& out);
    void SendGameTo(const std::string& nick, RoomOutput& out) const;
    XmlElement GameElement() const;
    void Reset();

    std::string self_;
    std::string selfBare_;
    Stage stage_ = Stage::Outside;
    bool maker_ = false;
    std::string room_;
    Game game_;
    Game entryGame_;
    Position start_;
    std::vector<Seat> seats_;
    std::string started_;
    std::array<std::string, 5> holders_{};
    std::array<std::string, 5> reserved_{};
    std::map<std::string, Occupant> occupants_;
    // Room messages that came before the game they belong to, played once it arrives.
    std::vector<std::pair<Occupant, XmlElement>> early_;
    std::set<std::pair<std::string, std::string>> refusalsSaid_;
    // The services of the domain asked about, while their answers are awaited.
    std::string discoDomain_;
    std::vector<std::string> discoItems_;
    std::size_t discoAnswers_ = 0;
    bool discoDone_ = true;
};

}  // namespace orbellis::net
