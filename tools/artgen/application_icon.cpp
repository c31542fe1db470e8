// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon: a glossy planet inside its tilted orbit, a small moon riding the orbit, all on a
// round patch of night sky. Drawn in a 256-unit square and scaled; the small sizes get thicker strokes and
// fewer details so the shape still reads at 16 pixels.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace artgen {

namespace {

constexpr double kUnits = 256.0;
constexpr double kTilt = -24.0;

// What changes between a desktop's big tile and a 16-pixel menu entry; lengths in 256ths of the icon.
struct IconDetail {
    double skyRadius;
    double planetRadius;
    double orbitRadiusX;
    double orbitRadiusY;
    double orbitWidth;
    double outlineWidth;
    double moonRadius;
    double moonAngle;  // degrees along the orbit, counter-clockwise from its right end
    bool stars;
    bool glints;
};

IconDetail detailFor(int size) {
    if (size <= 16) {
        return {120, 72, 126, 48, 28, 16, 38, 300, false, true};
    }
    if (size <= 32) {
        return {118, 72, 124, 46, 20, 13, 30, 300, false, true};
    }
    return {114, 66, 122, 46, 11, 9, 22, 300, true, true};
}

QPointF onOrbit(const IconDetail& d, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    const QPointF local(d.orbitRadiusX * std::cos(a), -d.orbitRadiusY * std::sin(a));
    const double t = kTilt * std::numbers::pi / 180.0;
    return QPointF(kUnits / 2 + local.x() * std::cos(t) - local.y() * std::sin(t),
                   kUnits / 2 + local.x() * std::sin(t) + local.y() * std::cos(t));
}

void paintSkyPatch(QPainter& p, const IconDetail& d) {
    const QPointF c(kUnits / 2, kUnits / 2);
    QRadialGradient sky(c, d.skyRadius, c + QPointF(-0.3 * d.skyRadius, -0.35 * d.skyRadius));
    sky.setColorAt(0.0, QColor(44, 58, 138));
    sky.setColorAt(0.6, QColor(16, 22, 70));
    sky.setColorAt(1.0, QColor(6, 8, 30));
    p.setPen(QPen(QColor(4, 6, 22), d.outlineWidth * 0.6));
    p.setBrush(sky);
    p.drawEllipse(c, d.skyRadius - d.outlineWidth * 0.3, d.skyRadius - d.outlineWidth * 0.3);
    if (!d.stars) {
        return;
    }
    const struct {
        double x, y, r;
    } stars[] = {{60, 70, 4.5},  {186, 52, 3.5}, {206, 170, 3.0},
                 {84, 200, 3.0}, {150, 34, 2.5}, {44, 138, 2.5}};
    p.setPen(Qt::NoPen);
    for (const auto& s : stars) {
        QRadialGradient glow(QPointF(s.x, s.y), s.r * 2.6);
        glow.setColorAt(0.0, QColor(255, 255, 255, 255));
        glow.setColorAt(0.35, QColor(220, 230, 255, 160));
        glow.setColorAt(1.0, QColor(200, 215, 255, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(s.x, s.y), s.r * 2.6, s.r * 2.6);
    }
}

// The orbit as a band: a dark edge under a bright line keeps it apart from the sky and from the planet.
void paintOrbit(QPainter& p, const IconDetail& d, bool nearHalf) {
    p.save();
    p.translate(kUnits / 2, kUnits / 2);
    p.rotate(kTilt);
    if (nearHalf) {
        p.setClipRect(QRectF(-kUnits, 0, 2 * kUnits, kUnits));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(6, 8, 30), d.orbitWidth + 2 * d.outlineWidth * 0.7));
    p.drawEllipse(QPointF(0, 0), d.orbitRadiusX, d.orbitRadiusY);
    QLinearGradient light(QPointF(-d.orbitRadiusX, 0), QPointF(d.orbitRadiusX, 0));
    light.setColorAt(0.0, QColor(120, 200, 255));
    light.setColorAt(0.5, QColor(200, 240, 255));
    light.setColorAt(1.0, QColor(255, 214, 120));
    p.setPen(QPen(QBrush(light), d.orbitWidth));
    p.drawEllipse(QPointF(0, 0), d.orbitRadiusX, d.orbitRadiusY);
    p.restore();
}

void paintBall(QPainter& p, const IconDetail& d, QPointF c, double r, const QColor& base, bool glints) {
    p.setPen(QPen(QColor(20, 8, 4), d.outlineWidth));
    p.setBrush(QColor(20, 8, 4));
    p.drawEllipse(c, r, r);
    QRadialGradient body(c, r, c + QPointF(-0.38 * r, -0.42 * r));
    body.setColorAt(0.0, mix(base, QColor(255, 255, 255), 0.7));
    body.setColorAt(0.35, base);
    body.setColorAt(0.85, base.darker(170));
    body.setColorAt(1.0, base.darker(260));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);
    if (!glints) {
        return;
    }
    p.save();
    p.translate(c + QPointF(-0.34 * r, -0.42 * r));
    p.rotate(-35.0);
    p.scale(0.42 * r, 0.26 * r);
    QRadialGradient spot(QPointF(0, 0), 1.0);
    spot.setColorAt(0.0, QColor(255, 255, 255, 230));
    spot.setColorAt(0.5, QColor(255, 255, 255, 120));
    spot.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(spot);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

}  // namespace

QImage applicationIcon(int size) {
    const IconDetail d = detailFor(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kUnits, size / kUnits);

    paintSkyPatch(p, d);
    paintOrbit(p, d, false);
    paintBall(p, d, QPointF(kUnits / 2, kUnits / 2), d.planetRadius, QColor(242, 128, 34), d.glints);
    paintOrbit(p, d, true);
    // A pale moon stands out from the orange planet at every size; the smallest icons make it whiter still.
    const QColor moon = size <= 32 ? QColor(214, 232, 255) : QColor(176, 210, 255);
    paintBall(p, d, onOrbit(d, d.moonAngle), d.moonRadius, moon, d.glints);
    return image;
}

}  // namespace artgen
