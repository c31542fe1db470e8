// SPDX-License-Identifier: GPL-3.0-or-later
// A small drawn entry field: the game's framed box (its corners and edges stretched to the field's size) with
// a line of white text typed over it. The keyboard works as in any text field: typing, the arrows, Home and
// End, pasting. A secret field shows dots and lets nothing be copied out of it.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace orbellis {

class EntryField : public QWidget {
    Q_OBJECT
public:
    // `place` in window pixels; `secret`: shows dots (a password).
    EntryField(QWidget* parent, const QRect& place, bool secret = false);

    QString Text() const;
    void SetText(const QString& text);
    void SetMaxLength(int characters);
    // Enter pressed in the field; the key goes no further.
    void SetOnEnter(std::function<void()> enter);
    void SetOnChanged(std::function<void(const QString&)> changed);
    void Focus();

    // The frame's picture.
    static constexpr const char* kFramePicture = ":/pictures/champ.png";

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    class Line;

    Line* line_;
    std::function<void()> enter_;
    std::function<void(const QString&)> changed_;
    QImage frame_;
};

}  // namespace orbellis
