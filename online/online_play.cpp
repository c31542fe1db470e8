// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/online_play.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <chrono>
#include <thread>

namespace orbellis {

// Carries what the network thread announces over to the windows' thread, and lets slow requests
// run without freezing the windows. A notification only queues a drain, which then empties the
// link: moves go to the inbox, other events to the listener if one is set.
OnlinePlay::OnlinePlay() : link_(std::make_unique<net::RoomLink>()) {
    QPointer<OnlinePlay> self(this);
    // Called on the network thread: only a note to look, carried by the windows' queue.
    link_->SetNotify([self] {
        QMetaObject::invokeMethod(
            self.data(),
            [self] {
                if (self) {
                    self->Drain();
                }
            },
            Qt::QueuedConnection);
    });
}

OnlinePlay::~OnlinePlay() {
    link_->SetNotify({});
}

void OnlinePlay::Drain() {
    while (std::optional<net::RoomEvent> event = link_->NextEvent(std::chrono::milliseconds(0))) {
        if (event->kind == net::RoomEvent::Kind::Move) {
            inbox_->Arrived(event->text);
        } else if (onEvent_) {
            onEvent_(*event);
        }
    }
}

std::string OnlinePlay::Await(const std::function<std::string()>& request) {
    busy_ = true;
    std::string answer;
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        answer = request();
        done = true;
        // Queued rather than called directly: a quit that came before the loop had started would
        // be lost, whereas a queued one waits until exec runs it.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    if (!done) {
        loop.exec();
    }
    worker.join();
    busy_ = false;
    return answer;
}

}  // namespace orbellis
