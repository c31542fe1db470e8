// SPDX-License-Identifier: GPL-3.0-or-later
// Judges a kept game move by move on a worker thread while the viewer shows it. Each standing comes back
// to the window's thread as soon as it is known, tagged with the analysis it belongs to, so that nothing of
// a game no longer shown ever reaches the window.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ai/game_analysis.h"

namespace orbellis {

class AnalysisThread : public QObject {
    Q_OBJECT
public:
    // Runs on the window's thread, for each move in order from 0.
    using Heard = std::function<void(int move, const ai::Standing& standing)>;

    explicit AnalysisThread(Heard heard);
    ~AnalysisThread() override;

    // Stops any analysis under way and starts judging this game.
    void Start(const Position& start, std::vector<std::string> moves);
    // Stops the analysis under way, if any, and waits for its thread; nothing more of it is heard.
    void Stop();

private:
    Heard heard_;
    std::thread worker_;
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    // The number of the latest analysis; a standing of any other is stale.
    int analysis_ = 0;
};

}  // namespace orbellis
