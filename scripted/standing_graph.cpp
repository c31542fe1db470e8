// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted/standing_graph.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace orbellis {

namespace {

QString PanelResource(bool french) {
    return french ? QStringLiteral(":/pictures/demo_graphe_fr.bmp")
                  : QStringLiteral(":/pictures/demo_graphe_en.bmp");
}

// The curves in the colours of the planets; the white one wears a dark edge, so that it shows on the light
// plot.
struct CurveLook {
    QColor colour;
    QColor edge;
};
const CurveLook kCurves[kColourCount + 1]{{},
                                          {QColor(250, 250, 250), QColor(60, 60, 70)},
                                          {QColor(20, 20, 24), QColor()},
                                          {QColor(30, 70, 225), QColor()},
                                          {QColor(215, 30, 25), QColor()}};

// The mark of the move shown and of the turning points: the orange of the window's titles.
const QColor kShownMark(255, 150, 20);

}  // namespace

StandingGraph::StandingGraph(QWidget* parent, QPoint topLeft)
    : Picture(parent, PanelResource(true), QRect(topLeft, kSize)) {
    setCursor(Qt::PointingHandCursor);
}

void StandingGraph::SetFrench(bool french) {
    SetResourcePath(PanelResource(french));
}

void StandingGraph::Reset(int players, int moves) {
    players_ = players;
    moves_ = std::max(0, moves);
    shown_ = 0;
    standings_.clear();
    turns_.clear();
    update();
}

void StandingGraph::AddStanding(int move, const ai::Standing& standing) {
    if (move != static_cast<int>(standings_.size()) || move > moves_) {
        return;
    }
    standings_.push_back(standing);
    update();
}

void StandingGraph::SetShown(int move) {
    if (move != shown_) {
        shown_ = move;
        update();
    }
}

void StandingGraph::SetTurns(std::vector<int> turns) {
    turns_ = std::move(turns);
    update();
}

double StandingGraph::XOf(int move) const {
    const double across = moves_ == 0 ? 0.0 : static_cast<double>(move) / moves_;
    return kPlot.left() + 0.5 + across * (kPlot.width() - 1);
}

double StandingGraph::YOf(int percent) const {
    return kPlot.top() + 0.5 + (100 - percent) / 100.0 * (kPlot.height() - 1);
}

int StandingGraph::MoveAt(QPoint point) const {
    if (moves_ == 0) {
        return 0;
    }
    const double across = (point.x() - kPlot.left() - 0.5) / (kPlot.width() - 1);
    return std::clamp(static_cast<int>(std::lround(across * moves_)), 0, moves_);
}

void StandingGraph::paintEvent(QPaintEvent* event) {
    Picture::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(kPlot);

    // The move shown, behind the curves.
    p.setPen(QPen(kShownMark, 2.0));
    p.drawLine(QPointF(XOf(shown_), kPlot.top()), QPointF(XOf(shown_), kPlot.bottom() + 1));

    // Back to front: the white curve last, with its edge, so that it shows where curves cross.
    for (const int colour : {kRed, kBlue, kBlack, kWhite}) {
        if (colour > players_ || standings_.empty()) {
            continue;
        }
        QPainterPath curve;
        for (std::size_t k = 0; k < standings_.size(); ++k) {
            const QPointF at(XOf(static_cast<int>(k)), YOf(standings_[k][static_cast<std::size_t>(colour)]));
            if (k == 0) {
                curve.moveTo(at);
            } else {
                curve.lineTo(at);
            }
        }
        const CurveLook& look = kCurves[colour];
        if (look.edge.isValid()) {
            p.setPen(QPen(look.edge, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(curve);
        }
        p.setPen(QPen(look.colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(curve);
    }

    // The turning points: a small triangle pointing down at the top of the plot.
    p.setPen(QPen(QColor(90, 40, 0), 1.0));
    p.setBrush(kShownMark);
    for (const int move : turns_) {
        const double x = XOf(move);
        const QPointF triangle[3]{
            {x - 4.5, kPlot.top() + 1.0}, {x + 4.5, kPlot.top() + 1.0}, {x, kPlot.top() + 8.0}};
        p.drawPolygon(triangle, 3);
    }
}

}  // namespace orbellis
