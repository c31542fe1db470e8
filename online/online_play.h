// SPDX-License-Identifier: GPL-3.0-or-later
// The game's one connection to its players' network, on the windows' side: requests that wait on the server
// run on a thread of their own while the windows go on, and what the room says reaches the windows through
// their own event queue, as a press does: moves to the board's inbox, the rest to whoever listens.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "net/room_link.h"
#include "online/remote_seats.h"

namespace orbellis {

class OnlinePlay : public QObject {
public:
    OnlinePlay();
    ~OnlinePlay() override;

    net::RoomLink& Link() { return *link_; }
    const std::shared_ptr<MoveInbox>& Inbox() const { return inbox_; }

    // Runs a request that waits on the network on a thread of its own, the windows answering meanwhile (busy
    // tells the caller's window to refuse a second one); its answer.
    std::string Await(const std::function<std::string()>& request);
    bool Busy() const { return busy_; }

    // Everything the room says but its moves, on the windows' thread.
    void SetOnEvent(std::function<void(const net::RoomEvent&)> onEvent) { onEvent_ = std::move(onEvent); }

private:
    void Drain();

    std::shared_ptr<MoveInbox> inbox_ = std::make_shared<MoveInbox>();
    std::function<void(const net::RoomEvent&)> onEvent_;
    bool busy_ = false;
    bool drainPosted_ = false;
    // Last: its network thread ends before the rest goes.
    std::unique_ptr<net::RoomLink> link_;
};

}  // namespace orbellis
