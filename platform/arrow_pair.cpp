// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/arrow_pair.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace orbellis {

// Draws two stacked bevelled arrow buttons and keeps a bounded position for them. A left press
// records the half under the pointer, paints it sunken, then goes through Press, which moves the
// position and emits clicked; a release clears the half. Calling Press directly moves the position
// without the sunken look.
ArrowPair::ArrowPair(QWidget* parent, const QRect& geometry) : QWidget(parent) {
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void ArrowPair::Press(Arrow arrow) {
    const int next = arrow == Arrow::Up ? position_ + 1 : position_ - 1;
    // At 100 an Up gives 101 and is dropped: no move, no signal.
    if (next < kMinimum || next > kMaximum) {
        return;
    }
    // Stored before the signal, so a handler reading Position() sees the new value.
    position_ = next;
    emit clicked(arrow);
}

void ArrowPair::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 25 gives 12 and 13.
    const QRect halves[2] = {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int k = 0; k < 2; ++k) {
        const QRect r = halves[k].adjusted(0, 0, -1, -1);
        const bool sunken = pressedHalf_ == k;
        painter.fillRect(r, QColor(212, 208, 200));
        painter.setPen(sunken ? QColor(64, 64, 64) : Qt::white);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(sunken ? Qt::white : QColor(64, 64, 64));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        const QPoint c = r.center() + (sunken ? QPoint(1, 1) : QPoint(0, 0));
        QPolygon arrow;
        if (k == 0) {
            arrow << QPoint(c.x() - 4, c.y() + 2) << QPoint(c.x() + 4, c.y() + 2) << QPoint(c.x(), c.y() - 2);
        } else {
            arrow << QPoint(c.x() - 4, c.y() - 2) << QPoint(c.x() + 4, c.y() - 2) << QPoint(c.x(), c.y() + 2);
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPolygon(arrow);
    }
}

void ArrowPair::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    pressedHalf_ = event->position().y() < height() / 2 ? 0 : 1;
    // Painted now rather than queued, so the sunken look does not wait for the clicked handlers.
    repaint();
    Press(pressedHalf_ == 0 ? Arrow::Up : Arrow::Down);
}

void ArrowPair::mouseReleaseEvent(QMouseEvent*) {
    pressedHalf_ = -1;
    update();
}

}  // namespace orbellis
