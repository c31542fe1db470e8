// SPDX-License-Identifier: GPL-3.0-or-later
// A computer player thinking on a worker thread, on a copy of the game, while the window goes on answering
// the players. At most one search at a time; stopping it waits the few milliseconds the search needs to
// notice. Its move comes back to the window's thread, tagged with the search it answers, so that a move found
// for a game that has changed since is never played.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "rules/game.h"

namespace orbellis {

class ComputerThinking : public QObject {
    Q_OBJECT
public:
    // Chooses a move of the player to move at a level (1..5), or nothing when there is none; it returns soon
    // once `stop` is set. Runs on the worker thread, on a game of its own.
    using MoveChooser =
        std::function<std::optional<std::string>(const Game& game, int level, const std::atomic<bool>& stop)>;
    // Runs on the window's thread with the move found, for the search numbered `search`.
    using MoveFound = std::function<void(int search, std::optional<std::string> move)>;

    ComputerThinking(MoveChooser chooser, MoveFound found);
    ~ComputerThinking() override;

    // Starts a search for the player to move of `game` (copied) and returns its number. The move is not
    // handed back before `minimumMs` have passed since the start, so that people can follow.
    int Start(const Game& game, int level, int minimumMs);
    // Stops the search under way, if any, and waits for its thread; nothing it found is handed back.
    void Stop();
    bool Thinking() const { return worker_.joinable() && !done_->load(); }
    // The number of the latest search; a move found for any other is stale.
    int Latest() const { return search_; }

    void SetChooser(MoveChooser chooser) { chooser_ = std::move(chooser); }

private:
    MoveChooser chooser_;
    MoveFound found_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> done_ = std::make_shared<std::atomic<bool>>(true);
    int search_ = 0;
};

}  // namespace orbellis
