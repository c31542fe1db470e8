// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/message_panel.h"

#include <QPainter>

namespace orbellis {

// Keeps one message with its alignment and paints it in black on white, inside a sunken edge when
// the frame asks for one. SetText stores the message and schedules a paint, and paintEvent turns
// the stored text into what is drawn. ShowMessageText chooses the language and alignment, then
// paints at once.
MessagePanel::MessagePanel(QWidget* parent, const QRect& geometry, const QFont& font, Frame frame)
    : QWidget(parent), frame_(frame) {
    setGeometry(geometry);
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    // Qt then clears nothing beneath the panel, so paintEvent has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MessagePanel::SetText(const QString& text, Qt::Alignment alignment) {
    text_ = text;
    alignment_ = alignment;
    update();
}

QRect MessagePanel::TextArea() const {
    const int margin = frame_ == Frame::Sunken ? 5 : 3;
    // The top margin is one pixel smaller: a sunken panel of 200 by 100 writes its text in 190 by
    // 91 pixels from (5, 4).
    return rect().adjusted(margin, margin - 1, -margin, -margin);
}

QString MessagePanel::Displayed(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

void MessagePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (frame_ == Frame::Sunken) {
        // A two-pixel sunken edge: dark above and left, light below and right.
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(128, 128, 128));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(QColor(64, 64, 64));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        painter.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        // Drawn last, so the light lines take the two corners they share with the outer dark ones.
        painter.setPen(QColor(224, 224, 224));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(TextArea(), TextFlags(), Displayed(text_));
}

void ShowMessageText(MessagePanel& panel, bool inFrench, const QString& french, const QString& english,
                     int centreLimit) {
    const QString& text = inFrench ? french : english;
    // With a limit of 40, a text of 40 is centred and one of 41 is not.
    panel.SetText(text, text.size() <= centreLimit ? Qt::AlignHCenter : Qt::AlignLeft);
    // On the screen before any animation that follows.
    panel.repaint();
}

}  // namespace orbellis
