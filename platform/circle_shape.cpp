// SPDX-License-Identifier: GPL-3.0-or-later
#include "circle_shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbellis {

CircleShape::CircleShape(QWidget* parent, int size, QColor fill, int tag) : QWidget(parent), tag_(tag), fill_(fill) {
    resize(size, size);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CircleShape::SetFill(QColor colour) {
    fill_ = colour;
    solid_ = true;
    update();
}

void CircleShape::SetFillSolid() {
    solid_ = true;
    update();
}

void CircleShape::ClearFill() {
    solid_ = false;
    fill_ = Qt::white;
    update();
}

void CircleShape::SetOutline(QColor colour, int width) {
    outline_ = colour;
    outlineWidth_ = width;
    update();
}

void CircleShape::paintEvent(QPaintEvent*) {
    if (!solid_ && outlineWidth_ == 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (outlineWidth_ > 0) {
        painter.setPen(QPen(outline_, outlineWidth_));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(solid_ ? QBrush(fill_) : QBrush(Qt::NoBrush));
    const qreal inset = outlineWidth_ / 2.0;
    painter.drawEllipse(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void CircleShape::mousePressEvent(QMouseEvent* event) { emit pressed(this, event->button(), event->modifiers()); }

void CircleShape::mouseMoveEvent(QMouseEvent*) { emit hovered(this); }

}  // namespace orbellis
