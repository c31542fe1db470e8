// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "jpeg_image.h"

namespace orbellis {

Picture::Picture(QWidget* parent, const QString& resourcePath, const QRect& geometry)
    : QWidget(parent), resourcePath_(resourcePath) {
    setGeometry(geometry);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& Picture::Image() {
    if (image_.isNull()) {
        image_ = LoadPicture(resourcePath_);
    }
    return image_;
}

void Picture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = Image();
    if (image.isNull()) {
        painter.fillRect(event->rect(), Qt::black);
        return;
    }
    if (image.size() == size()) {
        // Only the exposed part: a planet moving over the board repaints a few hundred pixels, not all.
        painter.drawImage(event->rect(), image, event->rect());
    } else {
        painter.drawImage(rect(), image);
    }
}

void Picture::hideEvent(QHideEvent* event) {
    // Pictures of windows that are not on screen take no memory.
    image_ = QImage();
    QWidget::hideEvent(event);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    leftPressed_ = event->button() == Qt::LeftButton;
    emit pressed(event->button(), event->modifiers(), event->position().toPoint());
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) {
        emit clicked();
    }
}

void Picture::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint()); }

}  // namespace orbellis
