// SPDX-License-Identifier: GPL-3.0-or-later
// The background of the board window: three small planets for the move aids and the undo, and the quit globe.
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace artgen {

namespace {

// A curved arrow turning back on itself, the usual sign for taking a move back.
void paintUndoArrow(QPainter& p, QPointF c, double radius) {
    QPainterPath arc;
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, -30);
    arc.arcTo(box, -30, 230);
    const double end = 200.0 * std::numbers::pi / 180.0;
    const QPointF tip(c.x() + radius * std::cos(end), c.y() - radius * std::sin(end));
    // The head points along the arc, counter-clockwise on the screen.
    const QPointF along(-std::sin(end), -std::cos(end));
    const QPointF across(-along.y(), along.x());
    QPainterPath head;
    head.moveTo(tip + along * 5.0);
    head.lineTo(tip - along * 1.0 + across * 4.5);
    head.lineTo(tip - along * 1.0 - across * 4.5);
    head.closeSubpath();

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 20, 0), 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(QPen(QColor(40, 20, 0), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 20, 0));
    p.drawPath(head);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(head);
    p.restore();
}

// A curved arrow going round clockwise, its head at the top: the game begins again.
void paintAgainArrow(QPainter& p, QPointF c, double radius) {
    QPainterPath arc;
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    arc.arcMoveTo(box, 110);
    arc.arcTo(box, 110, -290);
    const double end = -180.0 * std::numbers::pi / 180.0;
    const QPointF tip(c.x() + radius * std::cos(end), c.y() - radius * std::sin(end));
    QPainterPath head;
    head.moveTo(tip + QPointF(0, -5.5));
    head.lineTo(tip + QPointF(-4.5, 1.0));
    head.lineTo(tip + QPointF(4.5, 1.0));
    head.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& [colour, width] :
         {std::pair(QColor(30, 25, 0), 4.6), std::pair(QColor(255, 255, 255), 2.2)}) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(arc);
        p.setPen(QPen(colour, width - 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(colour);
        p.drawPath(head);
    }
    p.restore();
}

// A play sign: the game plays again before the eyes.
void paintPlaySign(QPainter& p, QPointF c, double size) {
    QPainterPath play;
    play.moveTo(c + QPointF(-0.55 * size, -0.75 * size));
    play.lineTo(c + QPointF(0.85 * size, 0));
    play.lineTo(c + QPointF(-0.55 * size, 0.75 * size));
    play.closeSubpath();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(10, 30, 60, 200), 2));
    p.setBrush(QColor(250, 252, 255));
    p.drawPath(play);
    p.restore();
}

}  // namespace

QImage boardWindowBackground(double scale, Language language) {
    SkyStyle sky = nightSky(51);
    // The message panel, the labels beside the planets and the layout picture lie over these places.
    sky.calm = {QRectF(470, 24, 163, 89),   QRectF(505, 125, 135, 80), QRectF(505, 362, 135, 30),
                QRectF(504, 226, 100, 100), QRectF(470, 120, 40, 80),  QRectF(470, 360, 40, 40),
                QRectF(560, 400, 80, 80)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The board panel covers this part.
    p.fillRect(QRect(0, 30, 450, 450), QColor(4, 5, 16));
    LabelStyle title = titleStyle(26);
    title.outlineWidth = 2.5;
    paintLabel(p, QPointF(225, 15), "ORBELLIS", title);

    paintSphere(p, QPointF(490, 140), 15, QColor(40, 180, 140));
    paintSphere(p, QPointF(490, 180), 15, QColor(170, 70, 200));
    paintSphere(p, QPointF(490, 380), 15, QColor(235, 120, 30));
    paintUndoArrow(p, QPointF(490, 381), 7.5);

    paintSphere(p, QPointF(600, 440), 34, QColor(40, 90, 230));
    paintLabel(p, QPointF(600, 442), pick(language, "Quitter", "QUIT"),
               ballLabelStyle(language == Language::French ? 17 : 19));
    return image;
}

QImage whatNextBall(double scale, bool playAgain) {
    // Where the start layout stands while a game goes on; the balls stand one under the other there.
    const QPointF centre = playAgain ? QPointF(490, 246) : QPointF(490, 290);
    const QRectF piece(centre - QPointF(18, 18), QSizeF(36, 36));
    QImage image = backgroundPiece(boardWindowBackground(scale, Language::French), piece, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-piece.topLeft());
    if (playAgain) {
        paintSphere(p, centre, 15, QColor(230, 175, 35));
        paintAgainArrow(p, centre + QPointF(0, 1), 7.0);
    } else {
        paintSphere(p, centre, 15, QColor(40, 140, 225));
        paintPlaySign(p, centre + QPointF(1, 0), 7.0);
    }
    return image;
}

}  // namespace artgen
