// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer's graph of who was ahead over a kept game: each colour's chance of winning after every move,
// as the computer players judge it, filled in while the analysis runs. The move shown is marked, and so
// are the turning points, where a person's chance fell most. A press picks the move under it.
#pragma once

#include <vector>

#include "ai/game_analysis.h"
#include "platform/picture.h"

namespace orbellis {

class StandingGraph : public Picture {
    Q_OBJECT
public:
    // The panel's size, and the plot inside it, in window pixels of the panel.
    static constexpr QSize kSize{156, 136};
    static constexpr QRect kPlot{6, 20, 144, 110};

    StandingGraph(QWidget* parent, QPoint topLeft);

    void SetFrench(bool french);
    // A game of `players` and `moves` moves, nothing judged yet.
    void Reset(int players, int moves);
    // The standing after `move` moves; they come in order, from move 0.
    void AddStanding(int move, const ai::Standing& standing);
    const std::vector<ai::Standing>& Standings() const { return standings_; }
    bool Complete() const { return static_cast<int>(standings_.size()) == moves_ + 1; }
    void SetShown(int move);
    // The turning points, by move number, as marked.
    void SetTurns(std::vector<int> turns);
    const std::vector<int>& Turns() const { return turns_; }
    // The move whose place on the plot is nearest to a point of the panel.
    int MoveAt(QPoint point) const;
    // Where a move stands across the plot, in panel pixels.
    double XOf(int move) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double YOf(int percent) const;

    int players_ = 2;
    int moves_ = 0;
    int shown_ = 0;
    std::vector<ai::Standing> standings_;
    std::vector<int> turns_;
};

}  // namespace orbellis
