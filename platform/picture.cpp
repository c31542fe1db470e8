// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include "platform/jpeg_image.h"

namespace orbellis {

Picture::Picture(QWidget* parent, const QString& resourcePath, const QRect& geometry)
    : QWidget(parent), resourcePath_(resourcePath) {
    setGeometry(geometry);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString Picture::SharpTwin(const QString& resourcePath) {
    const qsizetype dot = resourcePath.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        return resourcePath + QLatin1String("@2x");
    }
    return resourcePath.left(dot) + QLatin1String("@2x") + resourcePath.mid(dot);
}

const QImage& Picture::Image() {
    const qreal ratio = devicePixelRatioF();
    if (image_.isNull() || ratio != decodedForRatio_) {
        const QString twin = SharpTwin(resourcePath_);
        const bool sharp = ratio > 1.0 && QFile::exists(twin);
        decodedResource_ = sharp ? twin : resourcePath_;
        decodedForRatio_ = ratio;
        image_ = LoadPicture(decodedResource_);
        if (sharp) {
            image_.setDevicePixelRatio(2.0);
        }
        if (image_.isNull()) {
            decodedResource_.clear();
        }
    }
    return image_;
}

void Picture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QImage& image = Image();
    const QRect exposed = event->rect();
    if (image.isNull()) {
        painter.fillRect(exposed, Qt::black);
        return;
    }
    // Pixels map one to one when the picture's density is the screen's; otherwise it is resampled smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, image.devicePixelRatio() != devicePixelRatioF());
    if (image.deviceIndependentSize() == QSizeF(size())) {
        // Only the exposed part: a planet moving over the board repaints a few hundred pixels, not all.
        const qreal density = image.devicePixelRatio();
        const QRectF source(exposed.x() * density, exposed.y() * density, exposed.width() * density,
                            exposed.height() * density);
        painter.drawImage(QRectF(exposed), image, source);
    } else {
        painter.drawImage(rect(), image);
    }
}

void Picture::SetResourcePath(const QString& resourcePath) {
    if (resourcePath == resourcePath_) {
        return;
    }
    resourcePath_ = resourcePath;
    Release();
    update();
}

void Picture::Release() {
    image_ = QImage();
    decodedResource_.clear();
}

void Picture::hideEvent(QHideEvent* event) {
    // Pictures of windows that are not on screen take no memory.
    Release();
    QWidget::hideEvent(event);
}

void Picture::mousePressEvent(QMouseEvent* event) {
    leftPressed_ = event->button() == Qt::LeftButton;
    emit pressed(event->button(), event->modifiers(), event->position().toPoint());
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        leftPressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) {
        emit clicked();
    }
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
    emit moved(event->position().toPoint());
}

}  // namespace orbellis
