// SPDX-License-Identifier: GPL-3.0-or-later
// The backgrounds of the demonstration and of the rules tutorial, both under a blue sky.
#include "paint_kit.h"
#include "pictures.h"

namespace artgen {

namespace {

void paintQuitGlobe(QPainter& p, Language language) {
    paintSphere(p, QPointF(600, 440), 34, QColor(40, 90, 230));
    paintLabel(p, QPointF(600, 442), pick(language, "Quitter", "Quit"),
               ballLabelStyle(language == Language::French ? 17 : 19));
}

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
