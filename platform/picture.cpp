// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/picture.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>

#include "platform/jpeg_image.h"
#include "platform/resource_bytes.h"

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
        for (const QPointer<Picture>& inlay : inlays_) {
            if (inlay && inlay->isVisibleTo(window()) && !image_.isNull()) {
                Inset(*inlay);
            }
        }
    }
    return image_;
}

void Picture::LayOver(std::initializer_list<Picture*> hosts) {
    for (Picture* host : hosts) {
        hosts_.emplace_back(host);
        host->inlays_.emplace_back(this);
    }
    Release();
    RedrawHosts();
}

Picture* Picture::ShownHost() const {
    for (const QPointer<Picture>& host : hosts_) {
        if (host && host->isVisible()) {
            return host;
        }
    }
    return nullptr;
}

QRect Picture::PlaceOf(const Picture& inlay) const {
    return {inlay.mapTo(window(), QPoint()) - mapTo(window(), QPoint()), inlay.size()};
}

void Picture::Inset(const Picture& inlay) {
    const QRect place = PlaceOf(inlay);
    // The inlay drawn for the host's density, so that their pixels meet one to one.
    const qreal density = image_.devicePixelRatio();
    const QString twin = SharpTwin(inlay.resourcePath_);
    const bool sharp = density == 2.0 && QFile::exists(twin);
    const QString resource = sharp ? twin : inlay.resourcePath_;
    const QRect pixels(place.topLeft() * (sharp ? 2 : 1), place.size() * (sharp ? 2 : 1));
    if ((sharp || density == 1.0) && resource.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) &&
        DecodeJpegInto(ResourceBytes(resource), image_, pixels)) {
        ReleaseResourcePages(resource);
        return;
    }
    // Any other picture is decoded on its own for a moment and drawn to the place's size.
    QImage own = LoadPicture(resource);
    own.setDevicePixelRatio(sharp ? 2.0 : 1.0);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(place), own);
}

void Picture::RedrawHosts() {
    for (const QPointer<Picture>& host : hosts_) {
        if (host) {
            host->Release();
            host->update();
        }
    }
}

void Picture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    if (Picture* host = ShownHost()) {
        const QImage& whole = host->Image();
        if (!whole.isNull()) {
            // The host's own pixels where this picture stands, at the host's density.
            const QPoint at = host->PlaceOf(*this).topLeft();
            const qreal across = whole.width() / static_cast<qreal>(host->width());
            const qreal down = whole.height() / static_cast<qreal>(host->height());
            const QRectF source((exposed.x() + at.x()) * across, (exposed.y() + at.y()) * down,
                                exposed.width() * across, exposed.height() * down);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, whole.devicePixelRatio() != devicePixelRatioF());
            painter.drawImage(QRectF(exposed), whole, source);
            return;
        }
    }
    const QImage& image = Image();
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
    RedrawHosts();
}

void Picture::Release() {
    image_ = QImage();
    decodedResource_.clear();
}

void Picture::hideEvent(QHideEvent* event) {
    // Pictures of windows that are not on screen take no memory.
    Release();
    // Hidden over a host still shown, it must no longer show in the host's pixels.
    if (!event->spontaneous() && ShownHost() != nullptr) {
        RedrawHosts();
    }
    QWidget::hideEvent(event);
}

void Picture::showEvent(QShowEvent* event) {
    // Shown again over a host still shown: the host decodes it in again.
    if (!event->spontaneous() && ShownHost() != nullptr) {
        RedrawHosts();
    }
    QWidget::showEvent(event);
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
