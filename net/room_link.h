// SPDX-License-Identifier: GPL-3.0-or-later
// A game room reached over the network: the XMPP connection's thread feeds the room's checks, and what the
// players must hear waits in a queue for them. Safe to call from any thread. The engine waits on it; a window
// is told through `SetNotify` and drains the queue on its own thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "net/game_room.h"
#include "net/xmpp_client.h"

namespace orbellis::net {

// How long a request to the server waits for its answer.
inline constexpr std::chrono::milliseconds kAnswerTime{10'000};
// Events kept for a player who does not take them: a flood beyond this is dropped, never stored.
inline constexpr std::size_t kMostWaitingEvents = 10'000;

class RoomLink {
public:
    RoomLink();
    ~RoomLink();
    RoomLink(const RoomLink&) = delete;
    RoomLink& operator=(const RoomLink&) = delete;

    // Each answers an empty text when done, else why not.
    std::string Login(Account account, std::chrono::milliseconds patience = kAnswerTime);
    // See GameRoom::Host.
    std::string Host(const std::string& room, const Game& game, const Position& start,
                     std::vector<Seat> seats, std::string started, bool holdsLocalSeats,
                     std::chrono::milliseconds patience = kAnswerTime);
    std::string Invite(const std::string& address);
    // The conference service of this account's domain ("conference.example.org"), empty when none answers.
    std::string FindConference(std::chrono::milliseconds patience = kAnswerTime);
    std::string Join(const std::string& room, std::chrono::milliseconds patience = kAnswerTime);
    std::string ClaimSeat(int colour, std::chrono::milliseconds patience = kAnswerTime);
    // See GameRoom::HandOver; done once the room has said it.
    std::string HandOver(int colour, std::chrono::milliseconds patience = kAnswerTime);
    // This machine's move, played on the room's game and sent; refused while a move that arrived has not
    // been taken by `NextEvent` (the caller's game would be behind the room's).
    std::string Play(const std::string& path);
    std::string Leave();

    // The next thing the players must hear, waiting up to `patience` for it.
    std::optional<RoomEvent> NextEvent(std::chrono::milliseconds patience);
    // Called on the network thread whenever an event is queued.
    void SetNotify(std::function<void()> notify);

    bool LoggedIn() const;
    bool InRoom() const;
    bool Maker() const;
    // The position the room's moves start from.
    Position Start() const;
    // The game as it stood when this machine entered the room: the moves since come as events.
    Game EntryGame() const;
    std::string Holder(int colour) const;
    std::string Reserved(int colour) const;
    std::string Self() const;

private:
    void OnClientEvent(XmppClient::Event event);
    void Dispatch(RoomOutput& out);
    // Asks the room for a seat (a claim, a hand-over) and waits until the room's order of messages grants or
    // refuses it.
    std::string AwaitSeat(int colour, std::string (GameRoom::*ask)(int, RoomOutput&), const char* refusal,
                          std::chrono::milliseconds patience);
    // Waits for an answer the `taken` test accepts among the replies; its text, or the reason of the wait's
    // end.
    std::string AwaitReply(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds patience,
                           const std::function<std::optional<std::string>(const RoomEvent&)>& taken);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool loggedIn_ = false;
    std::string self_;
    std::optional<XmppClient::Event> loginAnswer_;
    std::unique_ptr<GameRoom> room_;
    // Answers to this machine's own requests, and what everyone must hear.
    std::deque<RoomEvent> replies_;
    std::deque<RoomEvent> events_;
    std::function<void()> notify_;
    // Last: the network thread ends before anything it calls into.
    std::unique_ptr<XmppClient> client_;
};

}  // namespace orbellis::net
