// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/computer_thinking.h"

#include <QMetaObject>
#include <chrono>

namespace orbellis {

ComputerThinking::ComputerThinking(MoveChooser chooser, MoveFound found)
    : chooser_(std::move(chooser)), found_(std::move(found)) {}

ComputerThinking::~ComputerThinking() {
    Stop();
}

int ComputerThinking::Start(const Game& game, int level, int minimumMs) {
    Stop();
    const int search = ++search_;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    done_ = std::make_shared<std::atomic<bool>>(false);
    // The worker's game reports its warnings nowhere: a box opened from another thread would be a fault.
    auto copy = std::make_shared<Game>(game, WarningSink{});
    const auto began = std::chrono::steady_clock::now();
    // The worker is joined before this object goes, and a move posted to it after that is dropped with it.
    worker_ = std::thread(
        [this, chooser = chooser_, copy, level, minimumMs, began, search, stop = stop_, done = done_] {
            std::optional<std::string> move = chooser ? chooser(*copy, level, *stop) : std::nullopt;
            // People follow a computer's moves better when they do not come at once.
            while (!stop->load() &&
                   std::chrono::steady_clock::now() - began < std::chrono::milliseconds(minimumMs)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            done->store(true);
            if (stop->load()) {
                return;
            }
            QMetaObject::invokeMethod(
                this,
                [this, search, move = std::move(move)]() mutable {
                    if (found_) {
                        found_(search, std::move(move));
                    }
                },
                Qt::QueuedConnection);
        });
    return search;
}

void ComputerThinking::Stop() {
    stop_->store(true);
    if (worker_.joinable()) {
        worker_.join();
    }
    // A move already on its way belongs to a search that is over.
    ++search_;
}

}  // namespace orbellis
