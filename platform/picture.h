// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: shows one picture resource, decoded when it is first shown and let go when hidden.
#pragma once

#include <QImage>
#include <QWidget>

namespace orbellis {

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& resourcePath, const QRect& geometry);

    const QString& ResourcePath() const { return resourcePath_; }
    // The decoded picture (decoding it now if needed); null when the resource cannot be read.
    const QImage& Image();
    bool IsDecoded() const { return !image_.isNull(); }

signals:
    // Any mouse button, in the picture's own coordinates.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void moved(QPoint position);
    // A left-button click: pressed and released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString resourcePath_;
    QImage image_;
    bool leftPressed_ = false;
};

}  // namespace orbellis
