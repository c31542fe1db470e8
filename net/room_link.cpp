// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/room_link.h"

#include <algorithm>
#include <utility>

namespace orbellis::net {

namespace {

// Turns the event-driven XMPP connection into calls that block until they are answered. A room
// request locks mutex_, has GameRoom check it and fill a RoomOutput, and passes that to Dispatch,
// which queues the stanzas on the client and sorts the events into replies_ and events_. Stanzas
// coming back take the same path through OnClientEvent on the network thread, which then wakes
// AwaitReply or NextEvent. Login must succeed first, since it brings room_ into being; a lost
// connection destroys room_, so the methods that use it test it under the lock.
bool IsRoomAddress(const std::string& room) {
    return IsAddress(room) && room.find('/') == std::string::npos;
}

}  // namespace

RoomLink::RoomLink() {
    client_ =
        std::make_unique<XmppClient>([this](XmppClient::Event event) { OnClientEvent(std::move(event)); });
}

// mutex_ is not taken here: Shutdown joins the network thread, and that thread may need the mutex
// in OnClientEvent before it can end.
RoomLink::~RoomLink() {
    // The network thread ends first: what it says while it closes still finds everything here.
    client_->Shutdown();
}

void RoomLink::OnClientEvent(XmppClient::Event event) {
    // The callback is copied under the lock and called after it is released. It may then call
    // NextEvent or another method here, which would deadlock if mutex_ were still held.
    std::function<void()> notify;
    {
        std::lock_guard lock(mutex_);
        switch (event.kind) {
            case XmppClient::Event::Kind::Connected:
                loggedIn_ = true;
                // The text is copied before the event is moved into loginAnswer_ below; the other
                // order would leave self_ with a moved-from string.
                self_ = event.text;
                room_ = std::make_unique<GameRoom>(self_);
                loginAnswer_ = std::move(event);
                break;
            // loggedIn_ and room_ stay as they are: the client also answers Failed to a second
            // Connect while a connection stands.
            case XmppClient::Event::Kind::Failed:
                loginAnswer_ = std::move(event);
                break;
            case XmppClient::Event::Kind::Disconnected: {
                // Read before room_ is reset, since the answer decides below whether the Closed
                // event must be queued even when events_ is full.
                const bool wasInRoom = room_ && room_->InRoom();
                loggedIn_ = false;
                room_.reset();
                client_->SetLively(false);
                // The Failed reply ends a Host, Join or seat request still waiting in AwaitReply,
                // so it need not sit out its patience. The Closed event below tells the player the
                // same thing through NextEvent.
                replies_.push_back({RoomEvent::Kind::Failed, "the connection ended: " + event.text, {}, 0});
                if (wasInRoom || events_.size() < kMostWaitingEvents) {
                    events_.push_back({RoomEvent::Kind::Closed,
                                       event.text.empty() ? "connection ended" : event.text,
                                       {},
                                       0});
                }
                notify = notify_;
                break;
            }
            case XmppClient::Event::Kind::Stanza:
                if (room_) {
                    RoomOutput out;
                    room_->Receive(event.stanza, out);
                    Dispatch(out);
                    notify = notify_;
                }
                break;
        }
    }
    // Login, AwaitReply and NextEvent wait on this one condition variable for different things, so
    // all are woken and each looks for its own.
    changed_.notify_all();
    if (notify) {
        notify();
    }
}

// Must be called with mutex_ held. Sending here only queues a command for the network thread, so
// the lock is not held through network traffic.
void RoomLink::Dispatch(RoomOutput& out) {
    for (XmlElement& stanza : out.send) {
        client_->Send(std::move(stanza));
    }
    // Set after every batch, because the room may just have been entered or left: in a room the
    // network thread polls often, outside it may sleep.
    client_->SetLively(room_ && room_->InRoom());
    const std::string self = room_ ? room_->Self() : std::string();
    for (RoomEvent& event : out.events) {
        using Kind = RoomEvent::Kind;
        // Seat and Refused count as answers only when they carry this machine's address. If
        // another player gets colour 2, that Seat event goes to events_ alone and cannot satisfy a
        // claim waiting here. Closed goes to both queues, which is why the reply is copied and the
        // later push moves.
        const bool answer =
            event.kind == Kind::Hosted || event.kind == Kind::Entered || event.kind == Kind::Failed ||
            event.kind == Kind::Closed || event.kind == Kind::Service ||
            ((event.kind == Kind::Seat || event.kind == Kind::Refused) && event.address == self);
        if (answer) {
            replies_.push_back(event);
        }
        // This machine's own requests are answered, not told; losing the room is news.
        const bool told = !answer || event.kind == Kind::Closed;
        // A Move is queued even past the limit, as losing one would leave the caller's game behind
        // the room's. With 10,000 events waiting, a further Seat event is dropped but a Move is
        // still stored.
        if (told && (events_.size() < kMostWaitingEvents || event.kind == Kind::Move)) {
            events_.push_back(std::move(event));
        }
    }
}

std::string RoomLink::AwaitReply(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds patience,
                                 const std::function<std::optional<std::string>(const RoomEvent&)>& taken) {
    // The deadline is fixed once, so being woken by unrelated stanzas does not prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Looked through before the first wait, because the caller's own Dispatch may already have
        // queued the answer.
        for (auto it = replies_.begin(); it != replies_.end(); ++it) {
            if (std::optional<std::string> answer = taken(*it)) {
                // Drops the accepted reply and the older ones, and keeps those that came after it.
                replies_.erase(replies_.begin(), it + 1);
                return *answer;
            }
        }
        replies_.clear();
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // FindConference and Join compare against this exact text to recognise a timeout, so
            // it must be changed in all three places together.
            return "no answer from the server";
        }
    }
}

std::string RoomLink::Login(Account account, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (loggedIn_) {
        return "already logged in as " + self_;
    }
    if (!IsAddress(account.address) || account.address.find('/') != std::string::npos) {
        return "not an address: " + account.address;
    }
    // Clears the answer of an earlier attempt, which would otherwise end the wait at once. Connect
    // only queues the attempt, and mutex_ stays held until the wait begins, so the new answer
    // cannot slip in between.
    loginAnswer_.reset();
    client_->Connect(std::move(account));
    if (!changed_.wait_for(lock, patience, [this] { return loginAnswer_.has_value(); })) {
        client_->Disconnect();
        return "the server did not answer";
    }
    if (loginAnswer_->kind == XmppClient::Event::Kind::Connected) {
        return {};
    }
    return loginAnswer_->text;
}

std::string RoomLink::Host(const std::string& room, const Game& game, const Position& start,
                           std::vector<Seat> seats, std::string started, bool holdsLocalSeats,
                           std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!room_) {
        return "not logged in";
    }
    if (room_->InRoom()) {
        return "already in " + room_->Room();
    }
    if (!IsRoomAddress(room)) {
        return "not a room address: " + room;
    }
    // Replies left from an earlier request, such as one that timed out, must not be taken for the
    // answer to this one.
    replies_.clear();
    RoomOutput out;
    room_->Host(room, game, start, std::move(seats), std::move(started), holdsLocalSeats, out);
    Dispatch(out);
    return AwaitReply(lock, patience, [](const RoomEvent& event) -> std::optional<std::string> {
        if (event.kind == RoomEvent::Kind::Hosted) {
            return std::string();
        }
        if (event.kind == RoomEvent::Kind::Failed || event.kind == RoomEvent::Kind::Closed) {
            // An empty text means success to the caller, so a failure without a reason is given
            // words.
            return event.text.empty() ? std::string("left the room") : event.text;
        }
        return std::nullopt;
    });
}

std::string RoomLink::FindConference(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!room_) {
        return {};
    }
    const std::string self = room_->Self();
    replies_.clear();
    RoomOutput out;
    room_->FindConference(self.substr(self.find('@') + 1), out);
    Dispatch(out);
    std::string service =
        AwaitReply(lock, patience, [](const RoomEvent& event) -> std::optional<std::string> {
            if (event.kind == RoomEvent::Kind::Service) {
                return event.text;
            }
            return std::nullopt;
        });
    return service == "no answer from the server" ? std::string() : service;
}

// Does not wait for the server: an empty answer means the invitation was handed to the network
// thread, not that it arrived.
std::string RoomLink::Invite(const std::string& address) {
    std::lock_guard lock(mutex_);
    if (!room_ || !room_->InRoom()) {
        return "not in a game room";
    }
    if (!IsAddress(address) || address.find('/') != std::string::npos) {
        return "not an address: " + address;
    }
    RoomOutput out;
    room_->Invite(address, out);
    Dispatch(out);
    return {};
}

std::string RoomLink::Join(const std::string& room, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!room_) {
        return "not logged in";
    }
    if (room_->InRoom()) {
        return "already in " + room_->Room();
    }
    if (!IsRoomAddress(room)) {
        return "not a room address: " + room;
    }
    replies_.clear();
    RoomOutput out;
    room_->Join(room, out);
    Dispatch(out);
    std::string answer = AwaitReply(lock, patience, [](const RoomEvent& event) -> std::optional<std::string> {
        if (event.kind == RoomEvent::Kind::Entered) {
            return std::string();
        }
        if (event.kind == RoomEvent::Kind::Failed || event.kind == RoomEvent::Kind::Closed) {
            return event.text.empty() ? std::string("left the room") : event.text;
        }
        return std::nullopt;
    });
    // room_ is tested again because AwaitReply releases the lock while it waits, and a
    // disconnection in that time destroys the room. If the login still stands, the failed attempt
    // is withdrawn through Leave.
    if (!answer.empty() && room_ && !room_->InRoom()) {
        RoomOutput leaving;
        room_->Leave(leaving);
        Dispatch(leaving);
        if (answer == "no answer from the server") {
            answer = "no game in " + room;
        }
    }
    // The moves the record brought are the game's; those after it are for the player to hear.
    return answer;
}

// Shares AwaitSeat with HandOver; they differ in the GameRoom method asked and the wording of a
// refusal, as in "colour 2 was taken first".
std::string RoomLink::ClaimSeat(int colour, std::chrono::milliseconds patience) {
    return AwaitSeat(colour, &GameRoom::ClaimSeat, "was taken first", patience);
}

std::string RoomLink::HandOver(int colour, std::chrono::milliseconds patience) {
    return AwaitSeat(colour, &GameRoom::HandOver, "was not handed over", patience);
}

std::string RoomLink::AwaitSeat(int colour, std::string (GameRoom::*ask)(int, RoomOutput&),
                                const char* refusal, std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!room_) {
        return "not logged in";
    }
    replies_.clear();
    RoomOutput out;
    // The room may refuse at once, on what it already knows. Then out is discarded undispatched
    // and there is no answer to wait for.
    if (std::string refused = (room_.get()->*ask)(colour, out); !refused.empty()) {
        return refused;
    }
    Dispatch(out);
    return AwaitReply(
        lock, patience, [colour, refusal](const RoomEvent& event) -> std::optional<std::string> {
            // Dispatch lets only this machine's own Seat events into replies_, so matching the
            // colour is enough here.
            if (event.kind == RoomEvent::Kind::Seat && event.colour == colour) {
                return std::string();
            }
            if (event.kind == RoomEvent::Kind::Refused) {
                return "colour " + std::to_string(colour) + " " + refusal;
            }
            if (event.kind == RoomEvent::Kind::Failed || event.kind == RoomEvent::Kind::Closed) {
                return event.text.empty() ? std::string("left the room") : event.text;
            }
            return std::nullopt;
        });
}

std::string RoomLink::Play(const std::string& path) {
    std::lock_guard lock(mutex_);
    if (!room_) {
        return "not logged in";
    }
    // Scans the whole queue, since the Move may stand behind events of other kinds.
    const bool moveWaiting = std::any_of(events_.begin(), events_.end(), [](const RoomEvent& event) {
        return event.kind == RoomEvent::Kind::Move;
    });
    if (moveWaiting) {
        return "a move has arrived that is not yet taken";
    }
    RoomOutput out;
    if (std::string refused = room_->PlayOwn(path, out); !refused.empty()) {
        return refused;
    }
    Dispatch(out);
    return {};
}

std::string RoomLink::Leave() {
    std::lock_guard lock(mutex_);
    if (!room_ || !room_->InRoom()) {
        return "not in a game room";
    }
    RoomOutput out;
    room_->Leave(out);
    // This machine's own leaving is not news to it.
    out.events.clear();
    Dispatch(out);
    return {};
}

// With zero patience it just looks: a queued event is returned at once, an empty queue gives
// nullopt. The event is moved out and removed, so of several callers only one receives it.
std::optional<RoomEvent> RoomLink::NextEvent(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_for(lock, patience, [this] { return !events_.empty(); })) {
        return std::nullopt;
    }
    RoomEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

// OnClientEvent calls a copy outside the lock, so the previous callback may still run shortly
// after this returns. What it uses must live that long.
void RoomLink::SetNotify(std::function<void()> notify) {
    std::lock_guard lock(mutex_);
    notify_ = std::move(notify);
}

bool RoomLink::LoggedIn() const {
    std::lock_guard lock(mutex_);
    return loggedIn_;
}

bool RoomLink::InRoom() const {
    std::lock_guard lock(mutex_);
    return room_ && room_->InRoom();
}

bool RoomLink::Maker() const {
    std::lock_guard lock(mutex_);
    return room_ && room_->InRoom() && room_->Maker();
}

Game RoomLink::EntryGame() const {
    std::lock_guard lock(mutex_);
    return room_ ? Game(room_->EntryGame(), {}) : Game();
}

Position RoomLink::Start() const {
    std::lock_guard lock(mutex_);
    return room_ ? room_->Start() : Position{};
}

// Colours run from 1 to 4. Anything else, or no login, gives an empty text without asking the
// room.
std::string RoomLink::Holder(int colour) const {
    std::lock_guard lock(mutex_);
    return room_ && colour >= 1 && colour <= 4 ? room_->Holder(colour) : std::string();
}

std::string RoomLink::Reserved(int colour) const {
    std::lock_guard lock(mutex_);
    return room_ && colour >= 1 && colour <= 4 ? room_->Reserved(colour) : std::string();
}

// Asks the room rather than self_, which keeps the old address after a disconnection; so this is
// empty once the connection has ended.
std::string RoomLink::Self() const {
    std::lock_guard lock(mutex_);
    return room_ ? room_->Self() : std::string();
}

}  // namespace orbellis::net
