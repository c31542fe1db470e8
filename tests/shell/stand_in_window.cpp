// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/stand_in_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/hot_zone.h"

namespace orbellis {

namespace {

constexpr HotZone kQuit{600, 440, 30};

}  // namespace

StandInWindow::StandInWindow(WindowSystem& system, const QString& caption) : Form(system, caption) {
    setMouseTracking(true);
}

void StandInWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(8, 10, 28));
    // A faint ring, so that the way back can be found on the empty ground.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 110, 170), 2));
    painter.drawEllipse(QPoint(kQuit.cx, kQuit.cy), kQuit.r - 2, kQuit.r - 2);
}

void StandInWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (kQuit.Contains(p.x(), p.y())) {
        Close();
    }
}

void StandInWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    SetHandCursor(kQuit.Contains(p.x(), p.y()));
}

}  // namespace orbellis
