// SPDX-License-Identifier: GPL-3.0-or-later
// A circle control: a planet or a board point. It catches presses over its whole square, drawn or not.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace orbellis {

class CircleShape : public QWidget {
    Q_OBJECT
public:
    CircleShape(QWidget* parent, int size, QColor fill, int tag);

    int Tag() const { return tag_; }

    QColor FillColour() const { return fill_; }
    bool FillSolid() const { return solid_; }
    // A solid fill in this colour.
    void SetFill(QColor colour);
    // Solid fill in the current colour.
    void SetFillSolid();
    // Clear fill: nothing is drawn inside; the fill colour goes back to white.
    void ClearFill();

    QColor OutlineColour() const { return outline_; }
    int OutlineWidth() const { return outlineWidth_; }
    // Width 0 draws no outline.
    void SetOutline(QColor colour, int width);

    // Top-left position inside the parent panel, as the rules read it.
    int Top() const { return y(); }
    int Left() const { return x(); }

signals:
    void pressed(orbellis::CircleShape* circle, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void hovered(orbellis::CircleShape* circle);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int tag_;
    QColor fill_;
    bool solid_ = true;
    QColor outline_ = Qt::black;
    int outlineWidth_ = 1;
    QPixmap cache_;
};

}  // namespace orbellis
