// SPDX-License-Identifier: GPL-3.0-or-later
// A picture control: shows one picture resource, decoded when it is first shown and let go when hidden.
// On a screen of more than one device pixel per window pixel it shows the resource's sharp twin
// ("name@2x.jpg", twice the size) when there is one, in the same window pixels.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace orbellis {

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(QWidget* parent, const QString& resourcePath, const QRect& geometry);

    const QString& ResourcePath() const { return resourcePath_; }
    // Shows another resource from now on (a picture of the other language, say).
    void SetResourcePath(const QString& resourcePath);
    // The decoded picture that fits the screen (decoding it now if needed); null when the resource cannot
    // be read. Its devicePixelRatio says how many of its pixels make one window pixel.
    const QImage& Image();
    bool IsDecoded() const { return !image_.isNull(); }
    // Lets the decoded picture go; it is decoded again when next painted.
    void Release();
    // The resource behind Image(): ResourcePath() or its sharp twin; empty while nothing is decoded.
    const QString& DecodedResource() const { return decodedResource_; }

    // "name@2x.jpg" for "name.jpg".
    static QString SharpTwin(const QString& resourcePath);

    // Lays this picture over larger ones of the same window that are shown with it (a window's background
    // in each language, say), which it covers where it stands: it is then decoded into the shown one's
    // pixels, in place of those it hides, and painted from there. It keeps no picture of its own, and the
    // window holds one picture where it held two. A host that is not shown leaves it to paint on its own.
    void LayOver(std::initializer_list<Picture*> hosts);

signals:
    // Any mouse button, in the picture's own coordinates.
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);
    void moved(QPoint position);
    // A left-button click: pressed and released over the picture.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // The first of the pictures it is laid over that is on the screen.
    Picture* ShownHost() const;
    // Where `inlay` stands in this picture, in window pixels.
    QRect PlaceOf(const Picture& inlay) const;
    // Decodes `inlay` into the decoded picture, at its place.
    void Inset(const Picture& inlay);
    // Its pixels in a host change: the host decodes again when next painted.
    void RedrawHosts();

    QString resourcePath_;
    std::vector<QPointer<Picture>> hosts_;
    std::vector<QPointer<Picture>> inlays_;
    QString decodedResource_;
    // The screen density the decoded picture was chosen for: a window moved to another screen chooses again.
    qreal decodedForRatio_ = 0.0;
    QImage image_;
    bool leftPressed_ = false;
};

}  // namespace orbellis
