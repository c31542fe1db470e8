// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the application shell: box art, language choice, main menu, game options and end menu.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/paint_kit.h"
#include "tools/artgen/pictures.h"

namespace artgen {

namespace {

// Draws each picture in code and returns it as a new QImage; positions are logical units, and the
// scale is passed on to the canvas or sky underneath. A window picture starts from a SkyStyle
// whose calm rectangles mark where words and controls will stand, then a painter lays frames,
// labels and balls over that sky in order. The box art takes another path: a fur ground, a tilted
// photograph of a board with its shadow, and an emblem. The seat and resume balls are painted on
// pieces cut from the options window, so those pieces match it only while both use the same scale
// and places.
const QColor kTan(214, 184, 136);

// The tops of the account window's three fields, as the window places them.
constexpr double kAccountFieldTop[] = {165, 220, 275};
// The top of the invite window's one field, as the window places it.
constexpr double kInviteFieldTop = 190;

// Works in two passes: a base coat written pixel by pixel, then hairs drawn over it with a
// painter. The scan lines are read as QRgb, so the image must have a format of 32 bits a pixel.
void paintFur(QImage& image) {
    const double scale = image.devicePixelRatio();
    const double w = image.deviceIndependentSize().width();
    const double h = image.deviceIndependentSize().height();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Noise and shading are computed in logical units, so the mottling keeps its size in the
        // picture when the scale changes; only the number of pixels grows.
        const double ly = logicalAt(y, scale);
        for (int x = 0; x < image.width(); ++x) {
            const double lx = logicalAt(x, scale);
            const double mottle = 0.86 + 0.22 * fractalNoise(lx / 90.0, ly / 90.0, 5, 5);
            // The distance from the centre is measured as a share of width and height, so the
            // darkening follows the picture's shape. In a corner d is hypot(0.5, 0.5), d * d is
            // 0.5 and the factor is 1 - 0.45 * 0.5 = 0.775; at the middle of a side it is about
            // 0.89.
            const double d = std::hypot((lx - w / 2.0) / w, (ly - h / 2.0) / h);
            const double k = mottle * (1.0 - 0.45 * d * d);
            // The cap matters because qRgb keeps only the low eight bits of each channel: a 260
            // would turn into a 4 and leave a dark speck in a light patch.
            line[x] = qRgb(std::min(255, static_cast<int>(kTan.red() * k)),
                           std::min(255, static_cast<int>(kTan.green() * k)),
                           std::min(255, static_cast<int>(kTan.blue() * k)));
        }
    }
    // Short curved hairs that follow a slowly turning grain.
    Rng rng(2024);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The number of hairs is fixed and does not follow the size of the image. On 640 by 480 the
    // roots spread over 660 by 500, about one hair for 8 square units; a larger picture would need
    // more for the same density.
    for (int i = 0; i < 42000; ++i) {
        // Roots may lie up to 10 units outside the picture, so that hairs also grow in across its
        // edges instead of thinning out there.
        const QPointF start(rng.range(-10, w + 10), rng.range(-10, h + 10));
        const double flow = fractalNoise(start.x() / 160.0, start.y() / 160.0, 9, 3);
        // Nearby roots read nearly the same noise and so lean the same way; the last term turns
        // each hair by up to 0.25 radian, about 14 degrees, so that the grain does not look
        // combed.
        const double angle = 0.9 + flow * 2.6 * std::numbers::pi + rng.range(-0.25, 0.25);
        const double length = rng.range(5.0, 13.0);
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF bend(-dir.y(), dir.x());
        const QPointF end = start + dir * length;
        // The control point sits beside the middle of the hair. A quadratic curve goes only half
        // the way to its control point, so a bend of 2.5 bows the hair by 1.25 units.
        const QPointF control = start + dir * (length / 2) + bend * rng.range(-2.5, 2.5);
        const bool light = rng.unit() < 0.55;
        QColor colour = light ? QColor(246, 228, 192) : QColor(140, 104, 62);
        colour.setAlpha(static_cast<int>(rng.range(25, 85)));
        p.setPen(QPen(colour, rng.range(0.7, 1.3), Qt::SolidLine, Qt::RoundCap));
        QPainterPath hair(start);
        hair.quadTo(control, end);
        p.drawPath(hair);
    }
}

// The board as a photograph shows it: dark blue, circles everywhere, a game under way.
QImage boardPhotograph(QSize size, double scale) {
    QImage photo = canvas(size, scale);
    const int border = 12;
    photo.fill(QColor(250, 248, 240));
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    // The white paper border stays outside this rectangle. For a print of 390 by 296 it starts at
    // (12, 12) and measures 366 by 272.
    const QRect inner = QRect(QPoint(0, 0), size).adjusted(border, border, -border, -border);
    QRadialGradient ground(inner.center(), inner.width() * 0.7);
    ground.setColorAt(0.0, QColor(28, 50, 140));
    ground.setColorAt(1.0, QColor(8, 14, 52));
    p.fillRect(inner, ground);
    // The clip cuts the outer circles at the edge of the print, so the board seems to go on beyond
    // it and the paper border stays white.
    p.setClipRect(inner);

    // Eight columns and six rows of the board fill the print.
    const double step = 44.0;
    // Eight columns span seven steps and six rows span five. In a print of 390 by 296 that leaves
    // (366 - 308) / 2 = 29 and (272 - 220) / 2 = 26, so the first point is (41, 38).
    const QPointF first(inner.left() + (inner.width() - 7 * step) / 2.0,
                        inner.top() + (inner.height() - 5 * step) / 2.0);
    auto point = [&](int row, int column) { return first + QPointF(column * step, row * step); };
    p.setPen(QPen(QColor(150, 190, 255, 80), 1.1));
    p.setBrush(Qt::NoBrush);
    // The loops go one row and one column past the grid on each side. A circle's radius is one
    // step, so those outer centres add the arcs that would otherwise be missing near the edges.
    for (int r = -1; r <= 6; ++r) {
        for (int c = -1; c <= 8; ++c) {
            p.drawEllipse(point(r, c), step, step);
        }
    }
    for (int r = 0; r <= 5; ++r) {
        for (int c = 0; c <= 7; ++c) {
            paintSphere(p, point(r, c), 3.5, QColor(140, 145, 160), false);
        }
    }
    const QColor white(240, 240, 240);
    const QColor black(30, 30, 36);
    const QColor red(215, 30, 30);
    const QColor gold(235, 175, 30);
    // Rows and columns count from 0, as point() takes them. Balls of radius 14 stand at least 44
    // apart and a shade reaches only 20 to the right and 21 down, so no shade falls on another
    // ball and the order of the list does not show.
    const struct {
        int row;
        int column;
        QColor colour;
    } balls[] = {
        {0, 1, white}, {0, 3, white}, {1, 4, white}, {0, 6, white}, {2, 0, black},
        {4, 0, black}, {3, 2, black}, {5, 1, black}, {1, 7, red},   {3, 6, red},
        {4, 7, red},   {2, 3, gold},  {4, 4, gold},  {5, 3, gold},  {2, 5, gold},
    };
    for (const auto& ball : balls) {
        const QPointF c = point(ball.row, ball.column);
        // The gradient has the centre and radius of the ellipse it fills, so the shade is fully
        // clear at its rim and shows no edge.
        QRadialGradient shade(c + QPointF(3, 4), 17);
        shade.setColorAt(0.0, QColor(0, 0, 0, 140));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawEllipse(c + QPointF(3, 4), 17, 17);
        paintSphere(p, c, 14, ball.colour, false);
    }
    // The sheen of a glossy print.
    QLinearGradient sheen(inner.topLeft(), inner.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(inner, sheen);
    // The outline runs along the paper's outer edge, outside the inner rectangle, and would be cut
    // away if the clip were still on.
    p.setClipping(false);
    p.setPen(QPen(QColor(190, 185, 170), 1));
    p.setBrush(Qt::NoBrush);
    // Half a unit inward puts the whole width of the one-unit pen inside the picture; on the edge
    // itself half of the line would be lost.
    p.drawRect(QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5));
    return photo;
}

// A planet with a ring in a round seal: the maker's mark, with no name on it.
void paintEmblem(QPainter& p, QPointF c, double radius) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The focal point lies up and to the left of the centre, so the light blue sits there and the
    // disc looks domed.
    QRadialGradient disc(c, radius, c + QPointF(-radius * 0.3, -radius * 0.3));
    disc.setColorAt(0.0, QColor(40, 60, 130));
    disc.setColorAt(1.0, QColor(10, 16, 48));
    p.setBrush(disc);
    p.setPen(QPen(QColor(235, 190, 90), 2.5));
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(235, 190, 90, 150), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius - 4, radius - 4);
    p.restore();
    // Draws the whole ring or just its near half. The turn comes before the clip, so the clip is
    // cut along the ring's own long axis and not along the picture's horizontal; restore() then
    // drops both.
    auto ring = [&](bool nearHalfOnly) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(c);
        p.rotate(-20);
        if (nearHalfOnly) {
            p.setClipRect(QRectF(-radius, 0, 2 * radius, radius));
        }
        p.setPen(QPen(QColor(255, 225, 150), 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), radius * 0.72, radius * 0.2);
        p.restore();
    };
    // The far half of the ring goes behind the planet, the near half in front.
    ring(false);
    // The planet must come between the two ring calls. With a radius of 32 it is about 11.5 in
    // radius and the ring about 23 by 6.4, so the ring's ends stand out on both sides while its
    // far middle is hidden.
    paintSphere(p, c, radius * 0.36, QColor(240, 150, 50), false);
    ring(true);
    // Three little stars around the planet.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 235, 180));
    // Offsets are shares of the emblem's radius, all within 0.75 of it, so the stars stay on the
    // disc at other sizes. Their own radius of 1.6 does not grow with it.
    const QPointF stars[] = {{-0.55, -0.5}, {0.55, -0.45}, {0.35, 0.6}};
    for (const QPointF& s : stars) {
        p.drawEllipse(c + s * radius, 1.6, 1.6);
    }
    p.restore();
}

// The tests run from left to right, so each needs only its right-hand limit. The second coordinate
// plays no part in upright bands but is taken so that the function fits the callback of
// paintWrappedSphere.
QColor frenchFlag(double u, double) {
    // The ball is turned a little to the left, so the bands are shifted to look equal.
    if (u < -0.42) {
        return QColor(0, 38, 160);
    }
    if (u < 0.14) {
        return QColor(250, 250, 250);
    }
    return QColor(236, 34, 48);
}

// The Union flag in its own units: 60 wide, 30 high, centred on the origin.
QColor unionFlag(double fx, double fy) {
    const QColor blue(1, 36, 110);
    const QColor red(205, 18, 42);
    const QColor white(250, 250, 250);
    // The order of the tests is the order of the layers, topmost first: red cross, its white edge,
    // then the saltire. The point (4, 10) is past the red limit of 3 but within 5, so it is white
    // whatever the saltire would give there.
    if (std::abs(fx) < 3.0 || std::abs(fy) < 3.0) {
        return red;
    }
    if (std::abs(fx) < 5.0 || std::abs(fy) < 5.0) {
        return white;
    }
    // Each arm of the saltire runs to its corner; its red band lies on the side a quarter turn back.
    const double ax = fx > 0 ? 30.0 : -30.0;
    // Neither coordinate can be 0 here, since the cross has already taken the points near both
    // axes, so the choice of corner is clear.
    const double ay = fy > 0 ? 15.0 : -15.0;
    const double length = std::hypot(ax, ay);
    // The signed distance of the point from the diagonal to its corner. For (20, 8) it is (20 * 15
    // - 8 * 30) / 33.5, about 1.8, which is red; (20, 12) gives about -1.8, on the other side,
    // which is white. The opposite arm gives the same signs, as both corner coordinates change
    // sign with the point.
    const double d = (fx * ay - fy * ax) / length;
    if (d > 0.0 && d < 2.0) {
        return red;
    }
    if (std::abs(d) < 3.0) {
        return white;
    }
    return blue;
}

// The sphere goes first and the label over it, two units below the centre. Dark letters with a
// pale outline are for balls too light for the usual style, such as the nearly white one of the
// main menu.
void paintBall(QPainter& p, QPointF c, double radius, const QColor& colour, const QString& text, double size,
               bool darkLetters = false) {
    paintSphere(p, c, radius, colour);
    LabelStyle style = ballLabelStyle(size);
    if (darkLetters) {
        style.fillTop = QColor(30, 40, 90);
        style.fillBottom = QColor(10, 15, 50);
        style.outline = QColor(255, 255, 255, 200);
        style.outlineWidth = 2.0;
        style.shadowAlpha = 70;
    }
    paintLabel(p, c + QPointF(0, 2), text, style);
}

// Starts from the ball lettering of that size and replaces its colours, outline and blur. Callers
// get a copy and may change it further, as the small print does with its font.
LabelStyle lightLines(double size) {
    LabelStyle style = ballLabelStyle(size);
    style.fillTop = QColor(235, 240, 255);
    style.fillBottom = QColor(190, 205, 245);
    style.outline = QColor(5, 8, 30, 200);
    style.outlineWidth = 1.5;
    style.shadowBlur = 3.0;
    return style;
}

}  // namespace

QImage boxArt(double scale) {
    QImage image = canvas(QSize(640, 480), scale);
    paintFur(image);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    LabelStyle title = titleStyle(96);
    title.fillTop = QColor(110, 170, 255);
    title.fillBottom = QColor(25, 40, 140);
    title.outline = QColor(12, 16, 50);
    title.outlineWidth = 4.5;
    title.shadowOffset = QPointF(4, 6);
    title.shadowBlur = 5;
    paintLabel(p, QPointF(320, 72), "ORBELLIS", title);

    const QSize photoSize(390, 296);
    const QImage photo = boardPhotograph(photoSize, scale);
    const QPointF photoCentre(318, 292);
    // The layer is 30 units larger than the photograph on each side, which gives the blur room to
    // fade out before it meets the layer's edge.
    const QSize shadowSize = photoSize + QSize(60, 60);
    QImage shadow = layerFor(p, shadowSize);
    {
        // The inner block ends this painter before boxBlur works on the same image.
        QPainter sp(&shadow);
        sp.fillRect(QRect(QPoint(30, 30), photoSize), QColor(40, 20, 0, 170));
    }
    boxBlur(shadow, 6);
    p.save();
    p.translate(photoCentre);
    p.rotate(-2.5);
    // Both images are placed around the origin, which is now the photograph's centre, and so tilt
    // together. The shadow's dark part starts at -225 + 7 + 30 = -188, against -195 for the
    // photograph: 7 units to the right, and 9 down in the same way.
    p.drawImage(QPointF(-shadowSize.width() / 2.0 + 7, -shadowSize.height() / 2.0 + 9), shadow);
    p.drawImage(QPointF(-photoSize.width() / 2.0, -photoSize.height() / 2.0), photo);
    p.restore();

    paintEmblem(p, QPointF(590, 430), 32);
    return image;
}

QImage languageChoice(double scale) {
    SkyStyle sky = nightSky(11);
    // Each rectangle covers one greeting and the ball below it. The calm areas must be set before
    // skyPicture runs, and moved along with whatever stands on them.
    sky.calm = {QRectF(60, 260, 200, 150), QRectF(380, 260, 200, 150)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLabel(p, QPointF(320, 46), "ORBELLIS", titleStyle(46));
    paintRingedPlanet(p, QPointF(320, 190), 44, QColor(200, 120, 70), -14);

    LabelStyle words = ballLabelStyle(44);
    words.outlineWidth = 3.5;
    paintLabel(p, QPointF(160, 290), "Bienvenue", words);
    paintLabel(p, QPointF(475, 290), "Welcome", words);

    paintHalo(p, QPointF(160, 365), 46, QColor(150, 170, 255));
    paintHalo(p, QPointF(475, 365), 46, QColor(150, 170, 255));
    paintWrappedSphere(p, QPointF(160, 365), 31, frenchFlag);
    // The scaling makes the red cross cover u within 0.1 and v within 3 / 19, about 0.16. A v near
    // 1 lands beyond the flag's half height of 15, which is fine because unionFlag has no outer
    // limit.
    paintWrappedSphere(p, QPointF(475, 365), 31,
                       [](double u, double v) { return unionFlag(u * 30.0, v * 19.0); });
    return image;
}

QImage mainMenu(double scale, Language language) {
    SkyStyle sky = nightSky(21);
    sky.calm = {QRectF(130, 30, 380, 110), QRectF(110, 180, 410, 120), QRectF(560, 400, 80, 80)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLabel(p, QPointF(320, 68), "ORBELLIS", titleStyle(84));
    LabelStyle tagline = lightLines(21);
    paintLabel(p, QPointF(320, 128),
               pick(language, "Un jeu d'orbites pour 2 à 4 joueurs", "A game of orbits for 2 to 4 players"),
               tagline);

    // A faint orbit ties the three choices together.
    p.setPen(QPen(QColor(150, 180, 255, 70), 1.5));
    p.setBrush(Qt::NoBrush);
    // Drawn before the balls, which then cover it where they stand. It reaches from x 110 to 520,
    // the full width of the second calm rectangle.
    p.drawEllipse(QPointF(315, 244), 205, 34);

    paintBall(p, QPointF(170, 240), 48, QColor(245, 200, 30), pick(language, "REGLES", "RULES"), 22);
    paintBall(p, QPointF(325, 240), 52, QColor(215, 30, 25), "DEMO", 28);
    paintBall(p, QPointF(460, 240), 48, QColor(235, 238, 245), pick(language, "JOUER", "PLAY"), 26, true);
    // The French word is longer, so it takes a smaller size to fit the same ball.
    paintBall(p, QPointF(600, 440), 33, QColor(40, 90, 230), pick(language, "Quitter", "QUIT"),
              language == Language::French ? 17 : 19);

    paintRingedPlanet(p, QPointF(70, 420), 22, QColor(90, 160, 150), 18);
    return image;
}

namespace {

// The seats of the options window stand one under the other below the player count, White first; the resume
// ball stands under the miniature. The window's zones are the same circles.
QPointF SeatCentre(int colour) {
    // Colours count from 1: White stands at y 213 and colour 4 at 213 + 33 * 3 = 312.
    return {152.0, 213.0 + 33.0 * (colour - 1)};
}
constexpr double kSeatRadius = 13;
const QPointF kResumeCentre(475, 280);
constexpr double kResumeRadius = 24;

// A piece of the options window's sky, as the whole picture has it, to paint a control on.
QImage OptionsSkyPiece(double scale, const QRectF& piece) {
    // Renders the whole options window for each piece asked for, so a call costs as much as that
    // picture.
    return backgroundPiece(gameOptionsMenu(scale), piece, scale);
}

}  // namespace

QImage gameOptionsMenu(double scale) {
    SkyStyle sky = nightSky(31);
    // The last two rectangles keep room for the seat balls and the resume ball, which are not
    // painted here but by seatBall and resumeBall on pieces of this picture.
    sky.calm = {QRectF(135, 135, 155, 50), QRectF(415, 100, 120, 120), QRectF(270, 340, 100, 100),
                QRectF(560, 400, 80, 80),  QRectF(135, 195, 175, 135), QRectF(425, 250, 100, 90)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLabel(p, QPointF(320, 56), "ORBELLIS", titleStyle(64));
    paintCalmFrame(p, QRectF(135, 135, 155, 50));
    paintCalmFrame(p, QRectF(415, 100, 120, 120));
    paintBall(p, QPointF(320, 390), 45, QColor(220, 30, 25), "GO", 36);
    paintBall(p, QPointF(600, 440), 33, QColor(245, 130, 20), "Menu", 19);
    paintRingedPlanet(p, QPointF(110, 380), 30, QColor(150, 110, 200), -18);
    return image;
}

QImage seatBall(double scale, int colour) {
    // The first entry is only a filler that lets colours 1 to 4 index the table directly; the
    // colour must lie in that range.
    const QColor fills[] = {QColor(), QColor(240, 242, 248), QColor(38, 38, 46), QColor(30, 70, 235),
                            QColor(225, 30, 25)};
    // A piece reaches 18 units from its centre and a ball 13, while seats are 33 apart.
    // Neighbouring pieces overlap by 3 units, yet each stops 2 units short of the next ball and
    // cannot cover it.
    const QRectF piece(SeatCentre(colour) - QPointF(18, 18), QSizeF(36, 36));
    QImage image = OptionsSkyPiece(scale, piece);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // After this shift the painter takes the window's own coordinates, so the ball lands on the
    // same spot of sky as in the full picture.
    p.translate(-piece.topLeft());
    paintSphere(p, SeatCentre(colour), kSeatRadius, fills[colour]);
    return image;
}

QImage resumeBall(double scale) {
    const QRectF piece(kResumeCentre - QPointF(30, 30), QSizeF(60, 60));
    QImage image = OptionsSkyPiece(scale, piece);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-piece.topLeft());
    paintSphere(p, kResumeCentre, kResumeRadius, QColor(40, 175, 95));
    // A play sign: the game goes on.
    QPainterPath play;
    // The tip lies 12 to the right and the base only 7 to the left, which puts the triangle's
    // centre of gravity within a unit of the ball's centre; equal distances would look shifted to
    // the left.
    play.moveTo(kResumeCentre + QPointF(-7, -11));
    play.lineTo(kResumeCentre + QPointF(12, 0));
    play.lineTo(kResumeCentre + QPointF(-7, 11));
    play.closeSubpath();
    p.setPen(QPen(QColor(10, 50, 25, 200), 2));
    p.setBrush(QColor(250, 255, 250));
    p.drawPath(play);
    return image;
}

QImage keyHelpPanel(double scale, Language language) {
    SkyStyle sky = nightSky(61);
    // The lines of keys are written over the middle.
    sky.calm = {QRectF(10, 50, 540, 325)};
    sky.starCount = 300;
    QImage image = skyPicture(560, 400, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A frame that holds the panel apart from the window it is shown over; square, as the picture is: a
    // rounded one would leave its corners' sky beside the window's own.
    p.setPen(QPen(QColor(150, 180, 255, 200), 3.0));
    p.setBrush(Qt::NoBrush);
    // The pen is 3 wide and its middle runs 1.5 inside the edge, so the line fills exactly the
    // outer 3 units of the 560 by 400 panel.
    p.drawRect(QRectF(1.5, 1.5, 557, 397));
    paintCalmFrame(p, QRectF(12, 52, 536, 322));
    paintLabel(p, QPointF(280, 28), pick(language, "Les touches", "Keys"), titleStyle(30));
    LabelStyle close = lightLines(14);
    close.font = plainFont(13, false);
    close.outlineWidth = 1.0;
    paintLabel(p, QPointF(280, 387),
               pick(language, "Une touche ou un clic pour fermer", "Any key or click to close"), close);
    return image;
}

QImage endMenu(double scale, Language language) {
    SkyStyle sky = nightSky(41);
    // The third band runs from x 80 to 600, just right of the quit ball, which ends at 78. The
    // licence line is centred on 340, the middle of that band, and not on the window's 320.
    sky.calm = {QRectF(140, 40, 360, 80), QRectF(60, 150, 520, 160), QRectF(80, 385, 520, 30),
                QRectF(10, 400, 75, 75)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLabel(p, QPointF(320, 80), "ORBELLIS", titleStyle(80));
    paintRingedPlanet(p, QPointF(565, 75), 18, QColor(210, 150, 80), -12);

    paintLabel(p, QPointF(320, 170),
               pick(language, "Un jeu d'orbites pour 2 à 4 joueurs", "A game of orbits for 2 to 4 players"),
               lightLines(27));
    paintLabel(p, QPointF(320, 230), pick(language, "Merci d'avoir joué !", "Thank you for playing!"),
               lightLines(27));
    paintLabel(p, QPointF(320, 290),
               pick(language, "Partagez vos plus belles parties avec vos amis",
                    "Share your best games with your friends"),
               lightLines(24));

    LabelStyle rights = lightLines(14);
    rights.font = plainFont(14, false);
    rights.outlineWidth = 1.0;
    paintLabel(p, QPointF(340, 400),
               pick(language, "Orbellis — logiciel libre sous licence GNU GPL, version 3 ou ultérieure",
                    "Orbellis — free software under the GNU GPL, version 3 or later"),
               rights);

    paintBall(p, QPointF(47, 435), 31, QColor(40, 90, 230), pick(language, "Quitter", "Quit"),
              language == Language::French ? 15 : 18);
    return image;
}

QImage accountWindow(double scale, Language language) {
    SkyStyle sky = nightSky(71);
    // The fields and the lines the program writes stay on a calm sky.
    sky.calm = {QRectF(40, 100, 560, 270), QRectF(270, 360, 100, 100), QRectF(560, 400, 80, 80)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLabel(p, QPointF(320, 48), pick(language, "Compte Orbellis", "Orbellis account"), titleStyle(46));
    paintLabel(p, QPointF(320, 96),
               pick(language, "Pour jouer avec des amis sur d'autres machines",
                    "To play with friends on other machines"),
               lightLines(19));
    paintCalmFrame(p, QRectF(40, 120, 560, 250));
    // Each label takes its height from the field it names, so a change in kAccountFieldTop moves
    // both. The first label is centred at 165 + 17 = 182.
    const struct {
        double y;
        const char* french;
        const char* english;
    } rows[] = {{kAccountFieldTop[0], "Adresse", "Address"},
                {kAccountFieldTop[1], "Mot de passe", "Password"},
                {kAccountFieldTop[2], "Serveur", "Server"}};
    for (const auto& row : rows) {
        paintLabel(p, QPointF(140, row.y + 17), pick(language, row.french, row.english), lightLines(20));
    }
    LabelStyle hint = lightLines(13);
    hint.font = plainFont(12, false);
    hint.outlineWidth = 1.0;
    paintLabel(p, QPointF(140, kAccountFieldTop[2] + 38), pick(language, "(facultatif)", "(optional)"), hint);
    paintBall(p, QPointF(320, 410), 40, QColor(40, 175, 95), "OK", 28);
    paintBall(p, QPointF(600, 440), 33, QColor(245, 130, 20), pick(language, "Retour", "Back"), 17);
    paintRingedPlanet(p, QPointF(80, 420), 22, QColor(90, 160, 210), -15);
    return image;
}

QImage entryFieldFrame(double scale) {
    // The format needs an alpha channel, because what lies outside the rounded frame has to stay
    // transparent over the window beneath.
    QImage image = canvas(QSize(48, 36), scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The options window's framed boxes, a little darker so that typed text reads over any sky.
    paintCalmFrame(p, QRectF(0.75, 0.75, 46.5, 34.5));
    // The tint is stronger at the top than at the bottom, which makes the field look sunk into the
    // window.
    QLinearGradient depth(QPointF(0, 0), QPointF(0, 36));
    depth.setColorAt(0.0, QColor(5, 8, 30, 90));
    depth.setColorAt(1.0, QColor(5, 8, 30, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(depth);
    p.drawRoundedRect(QRectF(3, 3, 42, 30), 9, 9);
    return image;
}

QImage invitationWindow(double scale, Language language) {
    SkyStyle sky = nightSky(83);
    // The upper area stays empty apart from its frame; the lower one holds both balls and the key
    // hints under them, which stand at y 425, below the balls' lower edge at 404.
    sky.calm = {QRectF(50, 140, 540, 150), QRectF(160, 310, 320, 130)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLabel(p, QPointF(320, 60), "Invitation", titleStyle(56));
    paintRingedPlanet(p, QPointF(560, 70), 20, QColor(200, 120, 180), -20);
    paintRingedPlanet(p, QPointF(80, 420), 16, QColor(110, 180, 150), 14);
    paintCalmFrame(p, QRectF(50, 140, 540, 140));
    paintBall(p, QPointF(220, 360), 44, QColor(40, 175, 95), pick(language, "Accepter", "Accept"),
              language == Language::French ? 17 : 19);
    paintBall(p, QPointF(420, 360), 44, QColor(215, 35, 30), pick(language, "Refuser", "Decline"),
              language == Language::French ? 18 : 18);
    LabelStyle keys = lightLines(13);
    keys.font = plainFont(13, false);
    keys.outlineWidth = 1.0;
    paintLabel(p, QPointF(220, 425), pick(language, "A ou Entrée", "A or Enter"), keys);
    paintLabel(p, QPointF(420, 425), pick(language, "D ou Échap", "D or Escape"), keys);
    return image;
}

QImage inviteWindow(double scale, Language language) {
    // The account window's sky, lettering, panel and balls: the two windows ask alike.
    SkyStyle sky = nightSky(71);
    // The first area is 30 units shorter than in the account window, since there is one field here
    // and the frame ends at y 320.
    sky.calm = {QRectF(40, 100, 560, 240), QRectF(270, 360, 100, 100), QRectF(560, 400, 80, 80)};
    QImage image = skyPicture(640, 480, scale, sky);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paintLabel(p, QPointF(320, 48), pick(language, "Inviter un spectateur", "Invite a spectator"),
               titleStyle(language == Language::French ? 40 : 46));
    paintLabel(
        p, QPointF(320, 96),
        pick(language, "Il regardera la partie sans y jouer.", "They will watch the game without playing."),
        lightLines(19));
    paintCalmFrame(p, QRectF(40, 130, 560, 190));
    paintLabel(p, QPointF(140, kInviteFieldTop + 17), pick(language, "Adresse", "Address"), lightLines(20));
    LabelStyle hint = lightLines(13);
    hint.font = plainFont(12, false);
    hint.outlineWidth = 1.0;
    paintLabel(p, QPointF(395, kInviteFieldTop + 50),
               pick(language, "par exemple bob@example.org", "for example bob@example.org"), hint);
    paintBall(p, QPointF(320, 410), 40, QColor(40, 175, 95), "OK", 28);
    paintBall(p, QPointF(600, 440), 33, QColor(245, 130, 20), pick(language, "Retour", "Back"), 17);
    paintRingedPlanet(p, QPointF(80, 420), 22, QColor(200, 120, 180), -15);
    return image;
}

}  // namespace artgen
