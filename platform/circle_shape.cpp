// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/circle_shape.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

namespace orbellis {

namespace {

// A fill colour shaded as a lit sphere: a soft highlight up and to the left, the full colour across
// the middle and a slightly darker rim, so the planets look round on the painted boards.
QRadialGradient Sphere(QColor fill, const QRectF& disc) {
    const QPointF highlight = disc.center() - QPointF(disc.width() * 0.18, disc.height() * 0.22);
    QRadialGradient gradient(disc.center(), disc.width() * 0.55, highlight);
    const QColor light = QColor::fromRgbF(fill.redF() * 0.45f + 0.55f, fill.greenF() * 0.45f + 0.55f,
                                          fill.blueF() * 0.45f + 0.55f);
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(0.45, fill);
    gradient.setColorAt(1.0, fill.darker(fill.lightness() > 200 ? 125 : 160));
    return gradient;
}

}  // namespace

CircleShape::CircleShape(QWidget* parent, int size, QColor fill, int tag)
    : QWidget(parent), tag_(tag), fill_(fill) {
    resize(size, size);
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CircleShape::SetFill(QColor colour) {
    cache_ = QPixmap();
    fill_ = colour;
    solid_ = true;
    update();
}

void CircleShape::SetFillSolid() {
    cache_ = QPixmap();
    solid_ = true;
    update();
}

void CircleShape::ClearFill() {
    cache_ = QPixmap();
    solid_ = false;
    fill_ = Qt::white;
    update();
}

void CircleShape::SetOutline(QColor colour, int width) {
    cache_ = QPixmap();
    outline_ = colour;
    outlineWidth_ = width;
    update();
}

void CircleShape::paintEvent(QPaintEvent*) {
    if (!solid_ && outlineWidth_ == 0) {
        return;
    }
    // A moving planet is drawn at every frame: its look is drawn once and then copied.
    const qreal ratio = devicePixelRatioF();
    if (cache_.isNull() || cache_.size() != size() * ratio) {
        cache_ = QPixmap(size() * ratio);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(Qt::transparent);
        QPainter painter(&cache_);
        painter.setRenderHint(QPainter::Antialiasing);
        if (outlineWidth_ > 0) {
            painter.setPen(QPen(outline_, outlineWidth_));
        } else {
            painter.setPen(Qt::NoPen);
        }
        const qreal inset = outlineWidth_ / 2.0;
        const QRectF disc = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        painter.setBrush(solid_ ? QBrush(Sphere(fill_, disc)) : QBrush(Qt::NoBrush));
        painter.drawEllipse(disc);
    }
    QPainter(this).drawPixmap(0, 0, cache_);
}

void CircleShape::mousePressEvent(QMouseEvent* event) {
    emit pressed(this, event->button(), event->modifiers());
}

void CircleShape::mouseMoveEvent(QMouseEvent*) {
    emit hovered(this);
}

}  // namespace orbellis
