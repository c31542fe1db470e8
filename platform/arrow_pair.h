// SPDX-License-Identifier: GPL-3.0-or-later
// A vertical pair of arrow buttons with a position of its own (0..100, no wrap-around).
// It reports a press only when the press moves its position.
#pragma once

#include <QWidget>

namespace orbellis {

class ArrowPair : public QWidget {
    Q_OBJECT
public:
    enum class Arrow { Up, Down };
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 100;

    ArrowPair(QWidget* parent, const QRect& geometry);

    int Position() const { return position_; }
    // Presses an arrow as the mouse would.
    void Press(Arrow arrow);

signals:
    void clicked(orbellis::ArrowPair::Arrow arrow);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int position_ = kMinimum;
    int pressedHalf_ = -1;  // 0 upper, 1 lower, -1 none: drawn sunken while held
};

}  // namespace orbellis
