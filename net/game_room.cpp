// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/game_room.h"

#include <charconv>

#include "net/xmpp_client.h"
#include "session/game_record.h"

namespace orbellis::net {

namespace {

// Runs one chat-room game as a stage machine: stanzas come in through Receive, are sorted into
// presence, message and iq handlers, and leave as stanzas and events appended to the caller's
// RoomOutput. A maker passes through Making and Configuring to Playing; a joiner passes through
// Entering and Waiting, and plays once the maker's record has been read. Claims and handovers
// change a seat only when the room sends the message back, so machines settle them in the room's
// order. An own move is played at once, and its echo is recognised by its number. Finding a
// conference service is a separate exchange with its own state, independent of the stage.
constexpr std::string_view kMuc = "http://jabber.org/protocol/muc";
constexpr std::string_view kMucUser = "http://jabber.org/protocol/muc#user";
constexpr std::string_view kMucOwner = "http://jabber.org/protocol/muc#owner";
constexpr std::string_view kMucAdmin = "http://jabber.org/protocol/muc#admin";
constexpr std::string_view kDataForms = "jabber:x:data";
constexpr std::string_view kConference = "jabber:x:conference";
constexpr std::string_view kStanzas = "urn:ietf:params:xml:ns:xmpp-stanzas";
constexpr std::string_view kPing = "urn:xmpp:ping";
constexpr std::string_view kConfigureId = "orbellis-configure";
constexpr std::string_view kDiscoItems = "http://jabber.org/protocol/disco#items";
constexpr std::string_view kDiscoInfo = "http://jabber.org/protocol/disco#info";
constexpr std::string_view kItemsId = "orbellis-items";
constexpr std::string_view kInfoId = "orbellis-info-";
// A domain with more services than this is asked about the first ones only.
constexpr std::size_t kMostServicesAsked = 16;
// The longest path a move can take: far more quarter turns than any move makes.
constexpr std::size_t kLongestPath = 900;

// "room@service" and "nick" of "room@service/nick".
std::pair<std::string, std::string> SplitOccupant(const std::string& address) {
    // Cuts at the first slash, so a nickname may itself hold slashes: "room@service/a/b" gives the
    // nick "a/b". An address without a slash gives an empty nick, which the handlers take as not
    // coming from an occupant.
    const auto slash = address.find('/');
    if (slash == std::string::npos) {
        return {address, {}};
    }
    return {address.substr(0, slash), address.substr(slash + 1)};
}

// Accepts the text only when the whole of it is a number in range: "12" passes, "12a" and " 12" do
// not. Nine characters at most keep the value within a 32-bit int. `value` may be written even
// when the result is false, so use it only after true.
bool ReadNumber(const std::string& text, int& value, int lowest, int highest) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value >= lowest && value <= highest;
}

// Checks shape only: digits, in a length that is a multiple of nine and at most 900. Whether the
// move is allowed is left to IsLegal, which PlayOwn and ApplyMove call only after this test has
// passed.
bool IsPathText(std::string_view path) {
    if (path.empty() || path.size() > kLongestPath || path.size() % 9 != 0) {
        return false;
    }
    for (const char c : path) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

XmlElement Field(std::string var, std::string value) {
    XmlElement field = Element("field");
    field.Set("var", std::move(var));
    XmlElement valueElement = Element("value");
    valueElement.text = std::move(value);
    field.Add(std::move(valueElement));
    return field;
}

// Addressed to the room itself, not to an occupant, so the service repeats it to everyone inside,
// the sender included. ClaimSeat and HandOver depend on that echo to take effect.
XmlElement RoomMessage(const std::string& room, XmlElement payload) {
    XmlElement message = Element("message");
    message.Set("to", room).Set("type", "groupchat");
    message.Add(std::move(payload));
    return message;
}

std::string ColourText(int colour) {
    return std::to_string(colour);
}

}  // namespace

GameRoom::GameRoom(std::string self) : self_(std::move(self)), selfBare_(BareAddress(self_)) {}

// Forgets what belongs to the room but keeps the game, its start and its seats, so they can still
// be read after leaving. The service lookup is left alone too, so entering a room does not cancel
// one under way.
void GameRoom::Reset() {
    stage_ = Stage::Outside;
    maker_ = false;
    room_.clear();
    holders_ = {};
    reserved_ = {};
    occupants_.clear();
    early_.clear();
    refusalsSaid_.clear();
}

void GameRoom::Host(const std::string& room, const Game& game, const Position& start, std::vector<Seat> seats,
                    std::string started, bool holdsLocalSeats, RoomOutput& out) {
    Reset();
    maker_ = true;
    room_ = room;
    game_ = Game(game, {});
    start_ = start;
    seats_ = std::move(seats);
    started_ = std::move(started);
    if (holdsLocalSeats) {
        // Seats count from 0 and colours from 1, so slot 0 of the holders stays unused and at most
        // four seats are read. With a local first seat and a remote second one, colour 1 is held
        // by this machine and colour 2 is reserved for the remote address.
        for (std::size_t k = 0; k < seats_.size() && k + 1 < holders_.size(); ++k) {
            if (seats_[k].IsRemote()) {
                reserved_[k + 1] = seats_[k].address;
            } else {
                holders_[k + 1] = selfBare_;
            }
        }
    }
    stage_ = Stage::Making;
    XmlElement presence = Element("presence");
    // The nickname is this player's own bare address, which is how OnPresence later recognises its
    // own presence and errors.
    presence.Set("to", room_ + "/" + selfBare_);
    presence.Add(Element("x", std::string(kMuc)));
    out.send.push_back(std::move(presence));
}

// Starts a two-step lookup: the domain lists its services, then each listed one is asked what it
// is. A new call discards the previous lookup's list and count, and clearing `discoDone_` is what
// lets OnDiscovery accept answers again.
void GameRoom::FindConference(const std::string& domain, RoomOutput& out) {
    discoDomain_ = domain;
    discoItems_.clear();
    discoAnswers_ = 0;
    discoDone_ = false;
    XmlElement iq = Element("iq");
    iq.Set("type", "get").Set("to", domain).Set("id", std::string(kItemsId));
    iq.Add(Element("query", std::string(kDiscoItems)));
    out.send.push_back(std::move(iq));
}

bool GameRoom::OnDiscovery(const XmlElement& stanza, RoomOutput& out) {
    const std::string id = stanza.Attribute("id");
    const std::string from = stanza.Attribute("from");
    const std::string type = stanza.Attribute("type");
    // Requests must fall through here so that OnIq still answers them. Once a lookup is done its
    // late answers fall through as well, and OnIq drops them because they are neither get nor set.
    if (discoDone_ || (type != "result" && type != "error")) {
        return false;
    }
    // Setting the flag together with the event gives one Service event per lookup, whatever
    // answers follow.
    auto finish = [&](const std::string& service) {
        discoDone_ = true;
        out.events.push_back({RoomEvent::Kind::Service, service, {}, 0});
    };
    if (id == kItemsId && from == discoDomain_) {
        const XmlElement* query = stanza.Child("query", kDiscoItems);
        if (type == "result" && query) {
            for (const XmlElement& item : query->children) {
                const std::string jid = item.Attribute("jid");
                // A service is a domain: no name before an @, no resource.
                if (item.name == "item" && !jid.empty() && jid.size() < 300 &&
                    jid.find_first_of("@/ <>&\"'") == std::string::npos &&
                    discoItems_.size() < kMostServicesAsked) {
                    discoItems_.push_back(jid);
                }
            }
        }
        // Reached with an empty list after an error, a reply without a query or one with no usable
        // item; the lookup then ends at once with no service.
        if (discoItems_.empty()) {
            finish({});
            return true;
        }
        // The position in the list is carried in the id, so an answer to "orbellis-info-2" is
        // matched with `discoItems_[2]`.
        for (std::size_t k = 0; k < discoItems_.size(); ++k) {
            XmlElement iq = Element("iq");
            iq.Set("type", "get")
                .Set("to", discoItems_[k])
                .Set("id", std::string(kInfoId) + std::to_string(k));
            iq.Add(Element("query", std::string(kDiscoInfo)));
            out.send.push_back(std::move(iq));
        }
        return true;
    }
    if (id.rfind(kInfoId, 0) != 0) {
        return false;
    }
    const std::string number = id.substr(kInfoId.size());
    // One to three digits only, so std::stoul below can neither throw nor overflow. A malformed
    // number still returns true: the prefix marks the stanza as part of the lookup, and nothing
    // else should handle it.
    if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) {
        return true;
    }
    const std::size_t index = std::stoul(number);
    // The answer must come from the very service asked under that number; otherwise it is
    // swallowed without being counted.
    if (index >= discoItems_.size() || discoItems_[index] != from) {
        return true;
    }
    // Errors count as answers too, so a service that refuses the question does not hold up the
    // result. With three services, the third answer ends the lookup with an empty name if none of
    // them was a text conference; the first that is one ends it early.
    ++discoAnswers_;
    if (const XmlElement* query = stanza.Child("query", kDiscoInfo); type == "result" && query) {
        for (const XmlElement& identity : query->children) {
            if (identity.name == "identity" && identity.Attribute("category") == "conference" &&
                identity.Attribute("type") == "text") {
                finish(from);
                return true;
            }
        }
    }
    if (discoAnswers_ >= discoItems_.size()) {
        finish({});
    }
    return true;
}

void GameRoom::Join(const std::string& room, RoomOutput& out) {
    Reset();
    room_ = room;
    stage_ = Stage::Entering;
    XmlElement history = Element("history");
    // Asks the room for no past messages: the maker's record already brings the moves played so
    // far.
    history.Set("maxstanzas", "0");
    XmlElement x = Element("x", std::string(kMuc));
    x.Add(std::move(history));
    XmlElement presence = Element("presence");
    presence.Set("to", room_ + "/" + selfBare_);
    presence.Add(std::move(x));
    out.send.push_back(std::move(presence));
}

// Works on the bare address because membership belongs to an account, not to one of its
// connections. `room_` must already name the room. The membership request is sent ahead of the
// invitation, so the friend is not told to come before being let in.
void GameRoom::Invite(const std::string& address, RoomOutput& out) {
    const std::string friendAddress = BareAddress(address);
    // A members-only room lets in only its members.
    XmlElement item = Element("item");
    item.Set("affiliation", "member").Set("jid", friendAddress);
    XmlElement query = Element("query", std::string(kMucAdmin));
    query.Add(std::move(item));
    XmlElement iq = Element("iq");
    iq.Set("type", "set").Set("to", room_).Set("id", "orbellis-member");
    iq.Add(std::move(query));
    out.send.push_back(std::move(iq));

    // This invitation goes straight to the friend instead of through the room. OnMessage on the
    // other side reads the same `jid` attribute and reports it as Invited.
    XmlElement x = Element("x", std::string(kConference));
    x.Set("jid", room_).Set("reason", "Orbellis");
    XmlElement message = Element("message");
    message.Set("to", friendAddress);
    message.Add(std::move(x));
    out.send.push_back(std::move(message));
}

// An empty result means the claim was sent, not that the seat is held. If two players claim colour
// 2 at once, both may pass these checks; the claim the room delivers first wins in ApplyClaim and
// the other is refused there.
std::string GameRoom::ClaimSeat(int colour, RoomOutput& out) {
    if (stage_ != Stage::Playing) {
        return "not in a game room";
    }
    // Must come before Holder and `reserved_.at`, which throw for an index outside their five
    // slots.
    if (colour < 1 || colour > game_.Players()) {
        return "colour " + ColourText(colour) + " does not play";
    }
    const std::string& holder = Holder(colour);
    if (!holder.empty()) {
        return "colour " + ColourText(colour) + " is held by " + holder;
    }
    const std::string& kept = reserved_.at(static_cast<std::size_t>(colour));
    if (!kept.empty() && kept != selfBare_) {
        return "colour " + ColourText(colour) + " is kept for " + kept;
    }
    XmlElement seat = Element("seat", std::string(kGameNamespace));
    seat.Set("colour", ColourText(colour));
    out.send.push_back(RoomMessage(room_, std::move(seat)));
    return {};
}

// Like a claim, this only sends the request; the seat changes hands in ApplyHandOver when the room
// returns it. The checks here mirror the ones made there, so the caller gets a reason at once.
std::string GameRoom::HandOver(int colour, RoomOutput& out) {
    if (stage_ != Stage::Playing || !maker_) {
        return "only the room's maker hands a seat over";
    }
    if (colour < 1 || colour > game_.Players()) {
        return "colour " + ColourText(colour) + " does not play";
    }
    const std::string& holder = Holder(colour);
    if (holder.empty() || holder == selfBare_ || Present(holder)) {
        return "colour " + ColourText(colour) + " has nobody who left";
    }
    XmlElement handOver = Element("handover", std::string(kGameNamespace));
    handOver.Set("colour", ColourText(colour));
    out.send.push_back(RoomMessage(room_, std::move(handOver)));
    return {};
}

// Searches by address because the map is keyed by nickname. Someone in the room under a second
// nickname therefore still counts as present after the first one leaves.
bool GameRoom::Present(const std::string& address) const {
    for (const auto& [nick, occupant] : occupants_) {
        if (occupant.address == address) {
            return true;
        }
    }
    return false;
}

std::string GameRoom::PlayOwn(std::string_view path, RoomOutput& out) {
    if (stage_ != Stage::Playing) {
        return "not in a game room";
    }
    const int mover = game_.CurrentPlayer();
    if (mover == 0 || game_.Winner() != 0) {
        return "the game is over";
    }
    // A colour nobody holds has an empty holder, so it cannot be moved from here either; the seat
    // has to be claimed first.
    if (Holder(mover) != selfBare_) {
        const std::string& holder = Holder(mover);
        return "colour " + ColourText(mover) + " is to move, held by " + (holder.empty() ? "nobody" : holder);
    }
    if (!IsPathText(path) || !game_.IsLegal(path)) {
        return "not a legal move";
    }
    // Played before the room confirms it, so this machine's game is ahead until the echo returns.
    // ApplyMove then finds the same path already in the history and passes over it.
    game_.Play(path);
    XmlElement move = Element("move", std::string(kGameNamespace));
    // The number is read after Play and so counts from 1 and includes this move: with six moves
    // played before, the new one is sent as 7.
    move.Set("n", std::to_string(game_.History().size())).Set("path", std::string(path));
    out.send.push_back(RoomMessage(room_, std::move(move)));
    return {};
}

// Outside a room this does nothing, so a second call gives no second Closed event. The farewell
// has to be built before Reset, which empties `room_`; the room's own confirmation then arrives in
// stage Outside and is ignored.
void GameRoom::Leave(RoomOutput& out) {
    if (stage_ == Stage::Outside) {
        return;
    }
    XmlElement presence = Element("presence");
    presence.Set("to", room_ + "/" + selfBare_).Set("type", "unavailable");
    out.send.push_back(std::move(presence));
    Reset();
    out.events.push_back({RoomEvent::Kind::Closed, {}, {}, 0});
}

void GameRoom::Receive(const XmlElement& stanza, RoomOutput& out) {
    if (stanza.name == "presence") {
        OnPresence(stanza, out);
    } else if (stanza.name == "message") {
        OnMessage(stanza, out);
    } else if (stanza.name == "iq") {
        OnIq(stanza, out);
    }
}

void GameRoom::OnPresence(const XmlElement& stanza, RoomOutput& out) {
    if (stage_ == Stage::Outside) {
        return;
    }
    const auto [room, nick] = SplitOccupant(stanza.Attribute("from"));
    if (room != room_ || nick.empty()) {
        return;
    }
    const std::string type = stanza.Attribute("type");
    const bool self = nick == selfBare_;
    if (type == "error") {
        // Errors count only while getting in. Once the game is being played, a refused presence
        // does not throw this machine out of it.
        if (!self || stage_ == Stage::Playing) {
            return;
        }
        const XmlElement* error = stanza.Child("error");
        std::string reason = "the room refused this player";
        if (error && error->Child("registration-required", kStanzas)) {
            reason = "not invited to " + room_;
        } else if (error && error->Child("conflict", kStanzas)) {
            reason = "already in " + room_ + " from another place";
        } else if (error && error->Child("item-not-found", kStanzas)) {
            reason = "no room " + room_;
        } else if (error && error->Child("not-allowed", kStanzas)) {
            reason = "rooms cannot be made on this service";
        }
        // For a maker these two conditions mean that somebody's room already has this name, so the
        // more general reason chosen above is replaced.
        if (stage_ == Stage::Making && error &&
            (error->Child("registration-required", kStanzas) || error->Child("conflict", kStanzas))) {
            reason = "the room " + room_ + " already exists";
        }
        // Comes after the reason is composed, since the reason quotes `room_`. The room was never
        // entered, so no farewell is sent, and the caller gets Failed without Closed.
        Reset();
        out.events.push_back({RoomEvent::Kind::Failed, reason, {}, 0});
        return;
    }
    const XmlElement* user = stanza.Child("x", kMucUser);
    if (type == "unavailable") {
        const auto found = occupants_.find(nick);
        // Reached when the room ends this player's stay, for instance by removing them or closing
        // down. After a Leave the stage is already Outside and the presence is dropped further up.
        if (self) {
            if (stage_ != Stage::Outside) {
                Reset();
                out.events.push_back({RoomEvent::Kind::Closed, {}, {}, 0});
            }
            return;
        }
        if (found != occupants_.end()) {
            // Copied because erase destroys the entry. The holders are not touched: the seat keeps
            // its player's address, so they can return to it, until a handover moves it.
            const std::string address = found->second.address;
            occupants_.erase(found);
            out.events.push_back({RoomEvent::Kind::Left, {}, address, 0});
        }
        return;
    }
    if (!user) {
        return;
    }
    const XmlElement* item = user->Child("item");
    Occupant occupant;
    if (item) {
        occupant.address = BareAddress(item->Attribute("jid"));
        occupant.affiliation = item->Attribute("affiliation");
    }
    // In the multi-user chat protocol, status 201 says that this entry created the room and 110
    // marks a presence as the receiver's own. The second recognises this machine even if the
    // service gave it another nickname.
    bool created = false;
    bool mine = false;
    for (const XmlElement& status : user->children) {
        if (status.name == "status") {
            created = created || status.Attribute("code") == "201";
            mine = mine || status.Attribute("code") == "110";
        }
    }
    if (self || mine) {
        // Set from what this machine knows about itself, so it does not depend on the room showing
        // the address.
        occupant.address = selfBare_;
        occupants_[nick] = occupant;
        if (stage_ == Stage::Making) {
            if (!created) {
                // Someone else's room, or one left from an earlier game: never taken over.
                RoomOutput ignored;
                // The name is copied because Leave empties `room_`. Leave writes to a separate
                // output so that its farewell can be passed on while its Closed event is held
                // back: the caller sees one Failed event.
                const std::string name = room_;
                Leave(ignored);
                out.send.insert(out.send.end(), ignored.send.begin(), ignored.send.end());
                out.events.push_back(
                    {RoomEvent::Kind::Failed, "the room " + name + " already exists", {}, 0});
                return;
            }
            // A newly created room stays locked to others until its owner submits a configuration.
            // The stage is therefore Configuring until the result arrives in OnIq, and only then
            // is the game reported as hosted.
            XmlElement form = Element("x", std::string(kDataForms));
            form.Set("type", "submit");
            form.Add(Field("FORM_TYPE", "http://jabber.org/protocol/muc#roomconfig"));
            // This is why Invite has to make a friend a member before inviting them.
            form.Add(Field("muc#roomconfig_membersonly", "1"));
            form.Add(Field("muc#roomconfig_publicroom", "0"));
            // Everyone sees who is who: a seat belongs to an address, not to a nickname.
            form.Add(Field("muc#roomconfig_whois", "anyone"));
            // Gone once its last player leaves: a server is not left with a room for every game ever played.
            form.Add(Field("muc#roomconfig_persistentroom", "0"));
            form.Add(Field("muc#roomconfig_historylength", "0"));
            XmlElement query = Element("query", std::string(kMucOwner));
            query.Add(std::move(form));
            XmlElement iq = Element("iq");
            iq.Set("type", "set").Set("to", room_).Set("id", std::string(kConfigureId));
            iq.Add(std::move(query));
            out.send.push_back(std::move(iq));
            stage_ = Stage::Configuring;
        } else if (stage_ == Stage::Entering) {
            // A room sends a newcomer the presences of those inside before the newcomer's own, so
            // by now `occupants_` can name the senders of what follows. Only the record is still
            // awaited.
            stage_ = Stage::Waiting;
        }
        return;
    }
    if (occupant.address.empty()) {
        return;  // a room that hides addresses is not a game room of ours
    }
    // Looked up before the entry is written. A later presence from the same nickname, such as one
    // with a changed affiliation, updates the entry without a second Joined event or another copy
    // of the record.
    const bool known = occupants_.count(nick) != 0;
    occupants_[nick] = occupant;
    if (!known && stage_ == Stage::Playing) {
        out.events.push_back({RoomEvent::Kind::Joined, {}, occupant.address, 0});
        if (maker_) {
            SendGameTo(nick, out);
        }
    }
}

void GameRoom::OnIq(const XmlElement& stanza, RoomOutput& out) {
    if (OnDiscovery(stanza, out)) {
        return;
    }
    const std::string type = stanza.Attribute("type");
    const std::string id = stanza.Attribute("id");
    // Both the id and the room must match; an answer with this id from elsewhere does not open the
    // game.
    if (stage_ == Stage::Configuring && id == kConfigureId &&
        SplitOccupant(stanza.Attribute("from")).first == room_) {
        if (type == "result") {
            stage_ = Stage::Playing;
            out.events.push_back({RoomEvent::Kind::Hosted, room_, {}, 0});
        } else if (type == "error") {
            // Copied before Leave clears `room_`. Here Leave writes to the caller's output, so the
            // caller gets Closed first and then Failed.
            const std::string name = room_;
            Leave(out);
            out.events.push_back({RoomEvent::Kind::Failed, "the room " + name + " cannot be set up", {}, 0});
        }
        return;
    }
    // Results and errors are never answered, as XMPP requires; replying to them could set two
    // sides answering each other endlessly.
    if (type != "get" && type != "set") {
        return;
    }
    // Every request is answered: a ping with a result, anything else as not offered.
    XmlElement answer = Element("iq");
    answer.Set("to", stanza.Attribute("from")).Set("id", id);
    if (type == "get" && stanza.Child("ping", kPing)) {
        answer.Set("type", "result");
    } else {
        answer.Set("type", "error");
        XmlElement error = Element("error");
        error.Set("type", "cancel");
        error.Add(Element("service-unavailable", std::string(kStanzas)));
        answer.Add(std::move(error));
    }
    out.send.push_back(std::move(answer));
}

void GameRoom::OnMessage(const XmlElement& stanza, RoomOutput& out) {
    const std::string from = stanza.Attribute("from");
    const std::string type = stanza.Attribute("type");
    if (type == "error") {
        return;
    }
    // Handled before the room check because an invitation comes from a person, not from the
    // current room, and may arrive at any stage. It is only reported; entering is left to a later
    // call of Join.
    if (const XmlElement* invitation = stanza.Child("x", kConference)) {
        const std::string room = invitation->Attribute("jid");
        const std::string inviter = BareAddress(from);
        if (IsAddress(room) && room.find('/') == std::string::npos && IsAddress(inviter)) {
            out.events.push_back({RoomEvent::Kind::Invited, room, inviter, 0});
        }
        return;
    }
    const auto [room, nick] = SplitOccupant(from);
    if (stage_ == Stage::Outside || room != room_ || nick.empty()) {
        return;
    }
    // Only the first child in the game's namespace is read, so one message carries at most one
    // game action.
    const XmlElement* payload = nullptr;
    for (const XmlElement& child : stanza.children) {
        if (child.ns == kGameNamespace) {
            payload = &child;
            break;
        }
    }
    if (!payload) {
        return;  // chat between players, or the room's own notices
    }
    const auto found = occupants_.find(nick);
    if (found == occupants_.end()) {
        return;  // nobody the room has announced: nothing to hold to account
    }
    // Who sent the message is taken from what the room announced about the nickname, never from
    // the payload. Seats and rights are judged by this address and affiliation.
    const Occupant sender = found->second;
    // A record is meant for one newcomer and must come privately. Moves, claims and handovers must
    // go to the whole room instead, or the machines would not all see them in the same order.
    if (payload->name == "game") {
        if (type != "chat") {
            Refuse(sender.address, "a game record sent to the whole room", out);
            return;
        }
        OnGame(sender, *payload, out);
        return;
    }
    if (type != "groupchat") {
        Refuse(sender.address, "a game message sent aside", out);
        return;
    }
    // Kept together with the sender as known now, since that player may have left by the time the
    // record arrives. Once the limit of 2000 is reached, further messages are not kept.
    if (stage_ == Stage::Waiting) {
        if (early_.size() < kMostEarlyMessages) {
            early_.emplace_back(sender, *payload);
        }
        return;
    }
    if (stage_ == Stage::Playing) {
        OnRoomMessage(sender, *payload, out);
    }
}

void GameRoom::OnRoomMessage(const Occupant& sender, const XmlElement& payload, RoomOutput& out) {
    // Measured before anything is parsed. The limit of 1024 leaves space around a path of the
    // greatest allowed length, 900 digits.
    if (ElementSize(payload) > kLargestMoveMessage) {
        Refuse(sender.address, "a message too large", out);
    } else if (payload.name == "move") {
        ApplyMove(sender, payload, out);
    } else if (payload.name == "seat") {
        ApplyClaim(sender, payload, out);
    } else if (payload.name == "handover") {
        ApplyHandOver(sender, payload, out);
    } else {
        Refuse(sender.address, "an unknown game message", out);
    }
}

// Everything is read into local values and checked before a member changes, so a refused record
// leaves the machine in Waiting, able to accept another. The maker counts as owner because the
// room gives that affiliation to whoever created it.
void GameRoom::OnGame(const Occupant& sender, const XmlElement& gameElement, RoomOutput& out) {
    if (stage_ != Stage::Waiting) {
        Refuse(sender.address, "a game record sent after the game began", out);
        return;
    }
    if (sender.affiliation != "owner") {
        Refuse(sender.address, "a game record from someone other than the room's maker", out);
        return;
    }
    if (ElementSize(gameElement) > kLargestGameMessage) {
        Refuse(sender.address, "a game record too large", out);
        return;
    }
    const XmlElement* recordElement = gameElement.Child("record");
    if (!recordElement) {
        Refuse(sender.address, "a game without its record", out);
        return;
    }
    RecordReading reading = ReadRecord(recordElement->text);
    if (!reading.record) {
        Refuse(sender.address, "a game record that does not read: " + reading.error, out);
        return;
    }
    std::array<std::string, 5> holders{};
    std::array<std::string, 5> reserved{};
    const int players = reading.game->Players();
    // A colour without a seat element stays free, and if a colour appears twice the later one
    // counts. An empty holder or reservation is valid, but one that is present must be an address,
    // or the whole record is refused.
    for (const XmlElement& seat : gameElement.children) {
        if (seat.name != "seat") {
            continue;
        }
        int colour = 0;
        const std::string holder = seat.Attribute("holder");
        const std::string kept = seat.Attribute("reserved");
        if (!ReadNumber(seat.Attribute("colour"), colour, 1, players) ||
            (!holder.empty() && !IsAddress(holder)) || (!kept.empty() && !IsAddress(kept))) {
            Refuse(sender.address, "a game record with a seat that does not read", out);
            return;
        }
        // Reduced to the bare form because occupants are stored that way, and later checks compare
        // the two strings directly.
        holders.at(static_cast<std::size_t>(colour)) = BareAddress(holder);
        reserved.at(static_cast<std::size_t>(colour)) = BareAddress(kept);
    }
    game_ = Game(*reading.game, {});
    start_ = reading.record->start;
    seats_ = reading.record->seats;
    started_ = reading.record->started;
    holders_ = holders;
    reserved_ = reserved;
    // Taken before the waiting messages are replayed, so it stays at the record's position while
    // `game_` moves on.
    entryGame_ = Game(game_, {});
    stage_ = Stage::Playing;
    // Told before the replay, so the caller learns of the game before the moves and seats that
    // follow it.
    out.events.push_back({RoomEvent::Kind::Entered, room_, sender.address, 0});
    // What the room said while the record was on its way: moves the record already holds are passed over.
    std::vector<std::pair<Occupant, XmlElement>> early;
    early.swap(early_);
    for (const auto& [occupant, payload] : early) {
        // With a record of ten moves and moves 9, 10 and 11 waiting, the first two match the
        // history and are skipped and the eleventh is played. Waiting claims and handovers go
        // through their usual checks as well.
        OnRoomMessage(occupant, payload, out);
    }
}

void GameRoom::ApplyMove(const Occupant& sender, const XmlElement& move, RoomOutput& out) {
    int number = 0;
    const std::string path = move.Attribute("path");
    if (!ReadNumber(move.Attribute("n"), number, 1, 100'000'000) || !IsPathText(path)) {
        Refuse(sender.address, "a move that does not read", out);
        return;
    }
    const auto& history = game_.History();
    // With five moves played, number 5 is compared with `history[4]`: the same path is a harmless
    // repeat, a different one is refused. Number 6 goes on to the checks below, and 7 is refused
    // as out of order.
    if (static_cast<std::size_t>(number) <= history.size()) {
        if (history[static_cast<std::size_t>(number) - 1] != path) {
            Refuse(sender.address, "a move in place of one already played", out);
        }
        return;  // already played: this machine's own, or one the record brought
    }
    if (static_cast<std::size_t>(number) != history.size() + 1) {
        Refuse(sender.address, "a move out of order", out);
        return;
    }
    // Read before Play passes the turn on, because the event has to name the colour that moved.
    const int mover = game_.CurrentPlayer();
    if (mover == 0 || game_.Winner() != 0) {
        Refuse(sender.address, "a move after the end of the game", out);
        return;
    }
    // A free colour has an empty holder, and other occupants are stored only with an address, so
    // none of them can move for a seat nobody has claimed.
    if (Holder(mover) != sender.address) {
        Refuse(sender.address, "a move for a colour that is not theirs to play", out);
        return;
    }
    if (!game_.IsLegal(path)) {
        Refuse(sender.address, "a move the rules do not allow", out);
        return;
    }
    game_.Play(path);
    out.events.push_back({RoomEvent::Kind::Move, path, sender.address, mover});
}

void GameRoom::ApplyClaim(const Occupant& sender, const XmlElement& claim, RoomOutput& out) {
    int colour = 0;
    if (!ReadNumber(claim.Attribute("colour"), colour, 1, game_.Players())) {
        Refuse(sender.address, "a seat that does not play", out);
        return;
    }
    // A reference into the array, so the assignment at the end is what gives the seat away. This
    // machine's own claims come through here too and are reported by the same Seat event.
    std::string& holder = holders_.at(static_cast<std::size_t>(colour));
    // Repeating a claim one has already won is neither an error nor news, so it gives no event.
    if (holder == sender.address) {
        return;
    }
    const std::string& kept = reserved_.at(static_cast<std::size_t>(colour));
    // The reservation is not cleared when its player takes the seat; from then on the holder is
    // what keeps others out.
    if (!holder.empty() || (!kept.empty() && kept != sender.address)) {
        Refuse(sender.address, "a seat that is not free", out);
        return;
    }
    holder = sender.address;
    out.events.push_back({RoomEvent::Kind::Seat, {}, sender.address, colour});
}

// The seat goes to the sender, who must be the room's owner, and not to a player named in the
// message. Each machine checks against its own list of occupants that the former holder has gone.
void GameRoom::ApplyHandOver(const Occupant& sender, const XmlElement& handOver, RoomOutput& out) {
    int colour = 0;
    if (sender.affiliation != "owner") {
        Refuse(sender.address, "a seat handed over by someone other than the room's maker", out);
        return;
    }
    if (!ReadNumber(handOver.Attribute("colour"), colour, 1, game_.Players())) {
        Refuse(sender.address, "a seat that does not play", out);
        return;
    }
    std::string& holder = holders_.at(static_cast<std::size_t>(colour));
    if (holder == sender.address) {
        return;
    }
    // Never the seat of someone still in the room.
    if (holder.empty() || Present(holder)) {
        Refuse(sender.address, "a seat handed over while its player is here", out);
        return;
    }
    holder = sender.address;
    out.events.push_back({RoomEvent::Kind::Seat, {}, sender.address, colour});
}

void GameRoom::Refuse(const std::string& sender, const std::string& reason, RoomOutput& out) {
    // The insertion succeeds only the first time a sender and reason meet, so a flood of the same
    // bad message gives one event. Reset empties the set, and a new room starts afresh.
    if (refusalsSaid_.emplace(sender, reason).second) {
        out.events.push_back({RoomEvent::Kind::Refused, reason, sender, 0});
    }
}

// Writes what OnGame reads: one seat element for each playing colour, with holder and reservation
// left out when empty, followed by the record of the moves.
XmlElement GameRoom::GameElement() const {
    XmlElement element = Element("game", std::string(kGameNamespace));
    for (int colour = 1; colour <= game_.Players(); ++colour) {
        XmlElement seat = Element("seat");
        seat.Set("colour", ColourText(colour));
        const auto at = static_cast<std::size_t>(colour);
        if (!holders_.at(at).empty()) {
            seat.Set("holder", holders_.at(at));
        }
        if (!reserved_.at(at).empty()) {
            seat.Set("reserved", reserved_.at(at));
        }
        element.Add(std::move(seat));
    }
    XmlElement record = Element("record");
    std::vector<Seat> seats = seats_;
    // Done on a copy, since the method is const. It pads or cuts the list so that the record has
    // exactly one seat for each player.
    seats.resize(static_cast<std::size_t>(game_.Players()));
    record.text = WriteRecord(RecordOf(game_, start_, seats, "en", started_));
    element.Add(std::move(record));
    return element;
}

void GameRoom::SendGameTo(const std::string& nick, RoomOutput& out) const {
    XmlElement message = Element("message");
    // Sent through the room to one occupant, so it reaches the newcomer alone yet still comes from
    // the maker's room address, which OnMessage looks up. The type must be chat, as a record of
    // any other type is refused there.
    message.Set("to", room_ + "/" + nick).Set("type", "chat");
    message.Add(GameElement());
    out.send.push_back(std::move(message));
}

}  // namespace orbellis::net
