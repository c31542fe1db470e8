// SPDX-License-Identifier: GPL-3.0-or-later
// The boards on which planets move, and the miniature start layouts.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace artgen {

namespace {

// Paints the playing boards and the 100-pixel start layouts in logical pixels, so one set of
// coordinates serves each scale. The large boards first write their ground straight into the scan
// lines, then open a QPainter that lays faint orbits over it and grey spheres on top. The two
// demonstration boards share a ground whose colour depends on the logical position alone, so the
// corner board shows the top left part of the same gradient. The orbit radius equals the 55-pixel
// spacing of the points, so a circle runs through the centres of the neighbouring points.
constexpr int kOrbitRadius = 55;
const QColor kMiniatureBlue(153, 184, 255);

// Point i (1..8) of a miniature board, in pixels.
double miniaturePoint(int i) {
    // The points span 82 pixels: point 1 gives 9, point 2 gives 9 + 82/7 = 20.7 and point 8 gives
    // 91, which leaves the same margin of 9 on both sides.
    return 9.0 + (i - 1) * 82.0 / 7.0;
}

void paintDisc(QPainter& p, QPointF c, const QColor& colour) {
    // The focal point lies up and to the left but still inside the 4.6 radius, so the disc seems
    // lit from the top left.
    QRadialGradient g(c, 4.6, c + QPointF(-1.5, -1.7));
    g.setColorAt(0.0, mix(colour, QColor(255, 255, 255), 0.55));
    g.setColorAt(0.6, colour);
    g.setColorAt(1.0, colour.darker(150));
    p.setBrush(g);
    p.setPen(QPen(QColor(15, 15, 35), 0.9));
    p.drawEllipse(c, 4.4, 4.4);
}

// An arrow from one point to another, filled with a colour and outlined in dark grey.
void paintLayoutArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    // The two points must differ, because the direction is divided by their distance. From (62,
    // 22) to (62, 50) the length is 28, u is (0, 1), n is (-1, 0) and the neck lies at (62, 42).
    const QPointF u = d / length;
    const QPointF n(-u.y(), u.x());
    const double head = 8.0;
    const double halfHead = 5.5;
    const double halfShaft = 1.8;
    const QPointF neck = to - u * head;
    QPainterPath arrow;
    arrow.moveTo(from + n * halfShaft);
    arrow.lineTo(neck + n * halfShaft);
    arrow.lineTo(neck + n * halfHead);
    arrow.lineTo(to);
    arrow.lineTo(neck - n * halfHead);
    arrow.lineTo(neck - n * halfShaft);
    arrow.lineTo(from - n * halfShaft);
    arrow.closeSubpath();
    p.setPen(QPen(colour.lightness() > 128 ? QColor(30, 30, 50) : QColor(10, 10, 20), 1.0, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(arrow);
}

// The ground of the demonstration board at a board pixel: deep red at the top left, yellow at the bottom
// right.
QColor demoGround(double x, double y) {
    // On the 450-pixel board x + y runs up to about 900. The 280-pixel corner board ends near
    // 560/900 = 0.62, about a quarter of the way from orange to yellow.
    const double t = std::clamp((x + y) / 900.0, 0.0, 1.0);
    const QColor red(185, 22, 18);
    const QColor orange(238, 112, 24);
    const QColor yellow(255, 218, 60);
    return t < 0.5 ? mix(red, orange, t * 2.0) : mix(orange, yellow, (t - 0.5) * 2.0);
}

// Overwrites the whole picture, so it has to run before anything else is painted. The rows are
// addressed as QRgb, which needs an image of 32 bits per pixel.
void paintDemoGround(QImage& image) {
    const double scale = image.devicePixelRatio();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double ly = logicalAt(y, scale);
        for (int x = 0; x < image.width(); ++x) {
            const double lx = logicalAt(x, scale);
            const QColor c = demoGround(lx, ly);
            // A faint mottling keeps the gradient from banding.
            const double grain = 0.94 + 0.12 * fractalNoise(lx / 60.0, ly / 60.0, 41, 4);
            // The noise lies between 0 and 1, so grain runs from 0.94 to 1.06. Yellow's red
            // channel of 255 could reach 270, which does not fit a colour byte, hence the cap.
            line[x] = qRgb(std::min(255, static_cast<int>(c.red() * grain)),
                           std::min(255, static_cast<int>(c.green() * grain)),
                           std::min(255, static_cast<int>(c.blue() * grain)));
        }
    }
}

void paintOrbits(QPainter& p, const std::vector<QPointF>& centres, const QColor& colour, double width) {
    p.setPen(QPen(colour, width));
    p.setBrush(Qt::NoBrush);
    for (const QPointF& c : centres) {
        p.drawEllipse(c, kOrbitRadius, kOrbitRadius);
    }
}

// The shadow falls to the lower right, opposite the highlight that paintSphere sets at the upper
// left, and is half as wide again as the ball so that it shows around it.
void paintGreyPoint(QPainter& p, QPointF c, double radius) {
    p.save();
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(c + QPointF(1.5, 2.0), radius * 1.5);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(1.5, 2.0), radius * 1.5, radius * 1.5);
    p.restore();
    paintSphere(p, c, radius, QColor(150, 154, 164), false);
}

}  // namespace

QImage layoutMiniature(double scale, int players, bool withArrows) {
    QImage image = canvas(QSize(100, 100), scale);
    image.fill(kMiniatureBlue);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The empty points of the board, barely marked.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(105, 135, 215));
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            p.drawEllipse(QPointF(miniaturePoint(c), miniaturePoint(r)), 1.3, 1.3);
        }
    }

    // With two players each side fills points 2 to 8. With more, white's row and red's column
    // would both claim the corner (8, 1), so the discs stop at 7 and the corners stay free.
    const int last = players == 2 ? 8 : 7;
    const QColor white(248, 248, 248);
    const QColor black(28, 28, 32);
    const QColor blue(40, 85, 235);
    const QColor red(225, 35, 30);
    for (int i = 2; i <= last; ++i) {
        paintDisc(p, QPointF(miniaturePoint(i), miniaturePoint(1)), white);
        paintDisc(p, QPointF(miniaturePoint(1), miniaturePoint(i)), black);
        if (players >= 3) {
            paintDisc(p, QPointF(miniaturePoint(i), miniaturePoint(8)), blue);
        }
        if (players >= 4) {
            paintDisc(p, QPointF(miniaturePoint(8), miniaturePoint(i)), red);
        }
    }

    // Each colour's way across, drawn as a pinwheel so that four arrows never cross.
    if (withArrows) {
        // The four arrows are quarter turns of one another about (50, 50): white's start (62, 22)
        // turns into red's start (78, 62).
        paintLayoutArrow(p, QPointF(62, 22), QPointF(62, 50), white);
        paintLayoutArrow(p, QPointF(22, 38), QPointF(50, 38), black);
        if (players >= 3) {
            paintLayoutArrow(p, QPointF(38, 78), QPointF(38, 50), blue);
        }
        if (players >= 4) {
            paintLayoutArrow(p, QPointF(78, 62), QPointF(50, 62), red);
        }
    }

    // A one-pixel frame, as four strips so it stays on the edge pixels at every scale.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& edge :
         {QRect(0, 0, 100, 1), QRect(0, 99, 100, 1), QRect(0, 0, 1, 100), QRect(99, 0, 1, 100)}) {
        p.fillRect(edge, Qt::black);
    }
    return image;
}

QImage blueBoard(double scale) {
    QImage image = canvas(QSize(450, 450), scale);
    const QPointF middle(225, 225);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double ly = logicalAt(y, scale);
        for (int x = 0; x < image.width(); ++x) {
            const double lx = logicalAt(x, scale);
            // 318 is about the distance from the middle to a corner, 225 times the square root of
            // 2, so d ends near 1 and the vignette falls from 1 to 0.45.
            const double d = std::hypot(lx - middle.x(), ly - middle.y()) / 318.0;
            const double vignette = 1.0 - 0.55 * d * d;
            const double grain = 0.93 + 0.14 * fractalNoise(lx / 70.0, ly / 70.0, 17, 4);
            const double k = vignette * grain;
            line[x] = qRgb(static_cast<int>(22 * k), static_cast<int>(58 * k),
                           std::min(255, static_cast<int>(178 * k)));
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    std::vector<QPointF> centres;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            // Centres run from 32 to 417 on both axes. The outer orbits reach past the edge and
            // are cut off there.
            centres.emplace_back(55.0 * c - 23.0, 55.0 * r - 23.0);
        }
    }
    paintOrbits(p, centres, QColor(170, 205, 255, 95), 1.2);
    for (const QPointF& c : centres) {
        paintGreyPoint(p, c, 6.0);
    }
    return image;
}

QImage demoBoard(double scale) {
    QImage image = canvas(QSize(450, 450), scale);
    paintDemoGround(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    std::vector<QPointF> centres;
    for (int r = 1; r <= 8; ++r) {
        for (int c = 1; c <= 8; ++c) {
            // Here x runs from 36 to 421 but y from 33 to 418: this grid has its own offsets,
            // different from those of the blue board.
            centres.emplace_back(55.0 * c - 19.0, 55.0 * r - 22.0);
        }
    }
    paintOrbits(p, centres, QColor(90, 20, 0, 95), 1.2);
    for (const QPointF& c : centres) {
        paintGreyPoint(p, c, 9.0);
    }
    return image;
}

QImage cornerBoard(double scale, const std::vector<QPoint>& boldOrbits) {
    QImage image = canvas(QSize(280, 280), scale);
    paintDemoGround(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    auto pointCentre = [](int row, int column) { return QPointF(55.0 * column - 22.0, 55.0 * row - 22.0); };
    std::vector<QPointF> centres;
    // Orbits of the points just outside the corner still cross it.
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 6; ++c) {
            centres.push_back(pointCentre(r, c));
        }
    }
    paintOrbits(p, centres, QColor(90, 20, 0, 95), 1.2);
    std::vector<QPointF> bold;
    for (const QPoint& orbit : boldOrbits) {
        // A QPoint holds the row in x and the column in y. QPoint(2, 4) gives the centre (198,
        // 88), not (88, 198).
        bold.push_back(pointCentre(orbit.x(), orbit.y()));
    }
    paintOrbits(p, bold, QColor(0, 0, 0), 4.0);
    // Column 6 would be centred at 308, outside the 280 pixels, so it gets no sphere, though its
    // orbit reaches back to 253.
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            paintGreyPoint(p, pointCentre(r, c), 9.0);
        }
    }
    return image;
}

}  // namespace artgen
