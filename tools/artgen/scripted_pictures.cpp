// SPDX-License-Identifier: GPL-3.0-or-later
// The backgrounds of the demonstration and of the rules tutorial, both under a blue sky.
#include <QPainterPath>

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace artgen {

namespace {

void paintQuitGlobe(QPainter& p, Language language) {
    paintSphere(p, QPointF(600, 440), 34, QColor(40, 90, 230));
    paintLabel(p, QPointF(600, 442), pick(language, "Quitter", "Quit"),
               ballLabelStyle(language == Language::French ? 17 : 19));
}

// Where the viewer's play and pause ball stands, over the demonstration's sky.
constexpr QPointF kPlayBallCentre(547, 287);

}  // namespace

QImage demoBackground(double scale, Language language) {
    SkyStyle sky = blueSky(61);
    sky.calm = {QRectF(472, 32, 147, 89), QRectF(496, 152, 100, 100), QRectF(0, 30, 450, 450),
                QRectF(500, 312, 95, 50), QRectF(560, 400, 80, 80),   QRectF(455, 380, 100, 75)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    LabelStyle title = titleStyle(28);
    title.outlineWidth = 2.5;
    paintLabel(p, QPointF(320, 15), "DEMO", title);
    paintArrowButton(p, QPointF(525, 337), 18, false);
    paintArrowButton(p, QPointF(569, 337), 18, true);
    // The player's own finished games, replayed here in turn.
    paintSphere(p, QPointF(505, 405), 20, QColor(150, 90, 215));
    paintLabel(p, QPointF(505, 440), pick(language, "Vos parties", "Your games"), ballLabelStyle(15));
    paintQuitGlobe(p, language);
    return image;
}

QImage viewerPlayBall(double scale, bool playing) {
    const QRectF piece(kPlayBallCentre - QPointF(18, 18), QSizeF(36, 36));
    QImage image = backgroundPiece(demoBackground(scale, Language::French), piece, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-piece.topLeft());
    paintSphere(p, kPlayBallCentre, 15, QColor(40, 160, 90));
    p.setPen(QPen(QColor(10, 40, 20, 200), 1.5));
    p.setBrush(QColor(250, 252, 255));
    const QPointF c = kPlayBallCentre;
    if (playing) {
        // Two bars: what is playing stops.
        p.drawRoundedRect(QRectF(c.x() - 6, c.y() - 7, 4.4, 14), 1, 1);
        p.drawRoundedRect(QRectF(c.x() + 1.6, c.y() - 7, 4.4, 14), 1, 1);
    } else {
        QPainterPath play;
        play.moveTo(c + QPointF(-4.5, -7.5));
        play.lineTo(c + QPointF(8, 0));
        play.lineTo(c + QPointF(-4.5, 7.5));
        play.closeSubpath();
        p.drawPath(play);
    }
    return image;
}

QImage viewerStandingPanel(double scale, Language language) {
    // The look of the layout miniatures it stands in for: their light blue, their one-pixel black frame.
    const QColor field(153, 184, 255);
    QImage image = canvas(QSize(156, 136), scale);
    image.fill(field);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(informalFont(13));
    p.setPen(QColor(20, 30, 80));
    p.drawText(QRectF(0, 1, 156, 18), Qt::AlignCenter, pick(language, "Qui menait ?", "Who was ahead?"));
    // The plot: a chance of winning from 0 (bottom) to 100% (top), with a line at each quarter and a
    // stronger one at even chances.
    const QRectF plot(6, 20, 144, 110);
    p.fillRect(plot, mix(field, QColor(255, 255, 255), 0.35));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int quarter = 1; quarter <= 3; ++quarter) {
        const double y = plot.bottom() - plot.height() * quarter / 4.0;
        QPen pen(quarter == 2 ? QColor(70, 90, 150) : QColor(120, 145, 210), 1.0);
        if (quarter != 2) {
            pen.setStyle(Qt::DashLine);
        }
        p.setPen(pen);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p.setPen(QColor(70, 90, 150));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    for (const QRect& edge :
         {QRect(0, 0, 156, 1), QRect(0, 135, 156, 1), QRect(0, 0, 1, 136), QRect(155, 0, 1, 136)}) {
        p.fillRect(edge, Qt::black);
    }
    return image;
}

QImage tutorialBackground(double scale, Language language) {
    SkyStyle sky = blueSky(71);
    sky.calm = {QRectF(112, 24, 417, 89), QRectF(180, 122, 281, 308), QRectF(180, 150, 281, 330),
                QRectF(484, 250, 95, 50), QRectF(560, 400, 80, 80)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintRingedPlanet(p, QPointF(78, 300), 30, QColor(210, 140, 70), -16);
    paintArrowButton(p, QPointF(509, 275), 18, false);
    paintArrowButton(p, QPointF(554, 275), 18, true);
    paintQuitGlobe(p, language);
    return image;
}

}  // namespace artgen
