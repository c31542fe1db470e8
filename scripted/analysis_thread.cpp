// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted/analysis_thread.h"

#include <QMetaObject>

namespace orbellis {

AnalysisThread::AnalysisThread(Heard heard) : heard_(std::move(heard)) {}

AnalysisThread::~AnalysisThread() {
    Stop();
}

void AnalysisThread::Start(const Position& start, std::vector<std::string> moves) {
    Stop();
    const int analysis = analysis_;
    stop_ = std::make_shared<std::atomic<bool>>(false);
    // The worker is joined before this object goes, and a standing posted to it after that goes with it.
    worker_ = std::thread([this, start, moves = std::move(moves), analysis, stop = stop_] {
        ai::AnalyseGame(start, moves, ai::kAnalysisLevel, *stop,
                        [this, analysis](int move, const ai::Standing& standing) {
                            QMetaObject::invokeMethod(
                                this,
                                [this, analysis, move, standing] {
                                    if (analysis == analysis_ && heard_) {
                                        heard_(move, standing);
                                    }
                                },
                                Qt::QueuedConnection);
                        });
    });
}

void AnalysisThread::Stop() {
    stop_->store(true);
    if (worker_.joinable()) {
        worker_.join();
    }
    // Standings already on their way belong to an analysis that is over.
    ++analysis_;
}

}  // namespace orbellis
