// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/artgen/paint_kit.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Supplies the tools the pictures are painted with: value noise and the starry skies built on it,
// shaded spheres and ringed planets, fonts, outlined labels and blurred shadows. Callers think in
// logical pixels; the ratio that canvas stores in an image turns these into real ones, and code
// that writes scan lines converts by hand. Effects that need compositing of their own go into a
// transparent layer of the same ratio, which is then laid on the caller's picture. The exported
// paint functions leave the painter's state as they found it, while the small helpers change pen
// and brush.
const char* const kInformalFamily = "Comic Neue";
const char* const kPlainFamily = "DejaVu Sans";

// Eases from 0 at edge0 to 1 at edge1 with flat ends; the edges must differ. With edges 0.44 and
// 0.78, x = 0.525 gives t = 0.25 and a result of 0.156.
double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// Hashes a lattice point and a seed to a fixed value. It must depend on nothing else: neighbouring
// cells ask for the same corner, and a different answer would tear a seam between them. Unsigned
// arithmetic lets the products wrap and makes negative coordinates harmless.
double latticeValue(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h *= 0x27D4EB2Fu;
    h ^= h >> 15;
    h *= 0x165667B1u;
    h ^= h >> 13;
    // The low 24 bits are divided by their greatest value, so both 0 and 1 can occur.
    return (h & 0xFFFFFFu) / static_cast<double>(0xFFFFFF);
}

double valueNoise(double x, double y, std::uint32_t seed) {
    // floor rather than a plain cast: a cast would put -0.3 into cell 0 instead of -1 and make the
    // fraction below negative.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    // Easing the fractions gives the noise a zero slope at the cell borders, which would otherwise
    // show as creases.
    const double fx = smoothstep(0.0, 1.0, x - ix);
    const double fy = smoothstep(0.0, 1.0, y - iy);
    const double a = latticeValue(ix, iy, seed);
    const double b = latticeValue(ix + 1, iy, seed);
    const double c = latticeValue(ix, iy + 1, seed);
    const double d = latticeValue(ix + 1, iy + 1, seed);
    // Blends along the upper edge, then along the lower one, then between the two. With fx and fy
    // at 0.5 this is the mean of the four corners.
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

bool inCalm(const SkyStyle& style, QPointF p, double margin) {
    return std::any_of(style.calm.begin(), style.calm.end(), [&](const QRectF& r) {
        // Each calm place is widened by the margin, so a star is judged by its reach and not just
        // by its centre.
        return r.adjusted(-margin, -margin, margin, margin).contains(p);
    });
}

QColor starColour(Rng& rng) {
    static const QColor palette[] = {QColor(255, 255, 255), QColor(200, 220, 255), QColor(170, 200, 255),
                                     QColor(255, 244, 214), QColor(255, 220, 180), QColor(255, 255, 240)};
    // The 6 has to match the number of colours in the palette.
    return palette[rng.below(6)];
}

// Expects the caller to have switched the pen off, or the glow gets an outline. The alpha falls to
// a quarter at 30% of the radius, in whole numbers: 110 becomes 27.
void paintGlow(QPainter& p, QPointF c, double radius, QColor colour, int alpha) {
    QRadialGradient g(c, radius);
    colour.setAlpha(alpha);
    g.setColorAt(0.0, colour);
    colour.setAlpha(alpha / 4);
    g.setColorAt(0.3, colour);
    colour.setAlpha(0);
    g.setColorAt(1.0, colour);
    p.setBrush(g);
    p.drawEllipse(c, radius, radius);
}

// The direction should have length 1, since it is multiplied by the length to find both ends.
void paintSpike(QPainter& p, QPointF c, QPointF direction, double length, QColor colour, int alpha) {
    QLinearGradient g(c - direction * length, c + direction * length);
    QColor faint = colour;
    faint.setAlpha(0);
    colour.setAlpha(alpha);
    g.setColorAt(0.0, faint);
    g.setColorAt(0.5, colour);
    g.setColorAt(1.0, faint);
    p.setPen(QPen(QBrush(g), 1.0));
    p.drawLine(c - direction * length, c + direction * length);
    // The star loops draw filled circles next and rely on there being no pen.
    p.setPen(Qt::NoPen);
}

}  // namespace

void paintHalo(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    paintGlow(painter, centre, radius, colour, 110);
    painter.restore();
}

QImage canvas(QSize logical, double scale, QImage::Format format) {
    // The new pixels are not initialised, so the caller has to fill the image or write all of it.
    // A size of 100x100 at scale 2 makes 200x200 pixels.
    QImage image(logical * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QImage layerFor(const QPainter& painter, QSize logical) {
    // Taking the ratio from the painter's device gives the layer the same pixel density as the
    // picture, so details stay sharp. The painter must therefore be active.
    QImage layer = canvas(logical, painter.device()->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// Alpha is blended along with the colours. t is not clamped, so callers have to keep it between 0
// and 1.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

bool loadFonts() {
    const int informal =
        QFontDatabase::addApplicationFont("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf");
    const int plain = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    const int plainBold =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // addApplicationFont returns -1 on failure and 0 is a valid id. All three files are needed.
    return informal >= 0 && plain >= 0 && plainBold >= 0;
}

QFont informalFont(double pixelSize) {
    QFont font(kInformalFamily);
    // Sizes are set in pixels, not points, so the text does not depend on the screen's resolution;
    // Qt takes whole pixels here.
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setWeight(QFont::Bold);
    return font;
}

QFont plainFont(double pixelSize, bool bold) {
    QFont font(kPlainFamily);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// Adds up layers of noise, each about twice as fine and half as strong as the one before. Dividing
// by the sum of the weights, 0.9375 for four octaves, keeps the result between 0 and 1. At least
// one octave is needed, or this would divide zero by zero.
double fractalNoise(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0.0;
    double amplitude = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        total += amplitude;
        // A factor slightly off 2 and the shifts keep the lattices of the octaves from lining up,
        // which would show as a grid.
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 5.3;
        amplitude *= 0.5;
    }
    return sum / total;
}

// Sets colours, strength and star count; the calm places are left for the caller to add.
SkyStyle nightSky(std::uint32_t seed) {
    SkyStyle style;
    style.top = QColor(3, 4, 16);
    style.bottom = QColor(10, 12, 38);
    style.nebulaA = QColor(120, 40, 150);
    style.nebulaB = QColor(30, 110, 160);
    style.nebulaStrength = 0.7;
    style.starCount = 1100;
    style.seed = seed;
    return style;
}

SkyStyle blueSky(std::uint32_t seed) {
    SkyStyle style;
    style.top = QColor(6, 16, 60);
    style.bottom = QColor(14, 44, 120);
    style.nebulaA = QColor(40, 110, 220);
    style.nebulaB = QColor(120, 80, 210);
    style.nebulaStrength = 0.5;
    style.starCount = 1000;
    style.seed = seed;
    return style;
}

void paintSky(QImage& image, const SkyStyle& style) {
    const double scale = image.devicePixelRatio();
    const double w = image.deviceIndependentSize().width();
    const double h = image.deviceIndependentSize().height();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double ly = logicalAt(y, scale);
        // The clamp matters at scale 2, where the last row lies past h - 1. The max avoids a
        // division by zero for a picture one pixel high.
        const double t = std::clamp(ly / std::max(1.0, h - 1), 0.0, 1.0);
        const QColor base = mix(style.top, style.bottom, t);
        for (int x = 0; x < image.width(); ++x) {
            const double nx = logicalAt(x, scale) / 230.0;
            const double ny = ly / 230.0;
            // Three noise fields set where the nebula lies, its hue and its fine dust. The seed
            // offsets 7 and 13 do not meet the steps of 101 between octaves, so the fields do not
            // repeat one another.
            const double cloud = fractalNoise(nx, ny, style.seed, 6);
            const double hue = fractalNoise(nx * 1.3 + 11.0, ny * 1.3 + 3.0, style.seed + 7, 3);
            const double dust = fractalNoise(nx * 3.1, ny * 3.1, style.seed + 13, 4);
            // Noise below 0.44 leaves the sky clear and 0.78 gives full strength; the dust then
            // thins the cloud to no less than 0.55 of that.
            double density = smoothstep(0.44, 0.78, cloud) * style.nebulaStrength;
            density *= 0.55 + 0.45 * smoothstep(0.35, 0.7, dust);
            const QColor tint = mix(style.nebulaA, style.nebulaB, smoothstep(0.35, 0.65, hue));
            // The square whitens only the thick parts: a density of 0.7 adds 0.17 to each channel,
            // one of 0.2 just 0.014.
            const double core = density * density * 0.35;
            const double r = base.redF() + tint.redF() * density + core;
            const double g = base.greenF() + tint.greenF() * density + core;
            const double b = base.blueF() + tint.blueF() * density + core;
            line[x] =
                qRgb(static_cast<int>(std::min(1.0, r) * 255.0), static_cast<int>(std::min(1.0, g) * 255.0),
                     static_cast<int>(std::min(1.0, b) * 255.0));
        }
    }

    // Stars are placed in logical pixels from a generator seeded by the style, so the picture at
    // twice the size shows the same stars.
    Rng rng(style.seed * 7919u + 3u);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Faint dust of distant stars, most of them dim.
    for (int i = 0; i < style.starCount; ++i) {
        // This dust falls on the calm places too; only the two brighter kinds of star keep out of
        // them.
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const double size = rng.range(0.35, 0.85);
        const double shine = rng.unit();
        QColor colour = starColour(rng);
        // Squaring pushes the stars towards the dim end: a shine of 0.5 gives an alpha of 100, not
        // 150.
        colour.setAlpha(static_cast<int>(50 + 200 * shine * shine));
        p.setBrush(colour);
        p.drawEllipse(c, size, size);
    }
    // Nearer stars with a halo.
    for (int i = 0; i < style.starCount / 12;) {
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const double size = rng.range(0.8, 1.4);
        const QColor colour = starColour(rng);
        const double halo = rng.range(3.0, 6.0);
        // The values are drawn before this test, so an attempt uses up as many random numbers
        // whether the star is kept or not.
        if (inCalm(style, c, 4.0)) {
            continue;
        }
        // Only placed stars count, so calm places do not lower the number. They must leave some
        // sky free, or the loop would not end.
        ++i;
        paintGlow(p, c, halo, colour, 90);
        p.setBrush(colour);
        p.drawEllipse(c, size, size);
    }
    // A few bright ones with spikes.
    for (int i = 0; i < std::max(4, style.starCount / 90);) {
        const QPointF c(rng.range(0, w), rng.range(0, h));
        const QColor colour = starColour(rng);
        const double halo = rng.range(9.0, 15.0);
        const double spike = rng.range(8.0, 17.0);
        // The margin of 18 exceeds the longest spike, so the whole star stays outside the calm
        // places.
        if (inCalm(style, c, 18.0)) {
            continue;
        }
        ++i;
        paintGlow(p, c, halo, colour, 130);
        paintSpike(p, c, QPointF(1, 0), spike, colour, 200);
        paintSpike(p, c, QPointF(0, 1), spike * 0.8, colour, 200);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(c, 1.5, 1.5);
    }
}

QImage skyPicture(int width, int height, double scale, const SkyStyle& style) {
    QImage image = canvas(QSize(width, height), scale);
    paintSky(image, style);
    return image;
}

void paintSphereLight(QPainter& painter, QPointF centre, double radius) {
    const double r = radius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // Light thrown back from below: a rim on the lower right.
    const int side = static_cast<int>(std::ceil(2 * r)) + 4;
    // The four extra pixels leave room for the soft edge of the rim. A radius of 15 gives a layer
    // of 34 with its centre at 17.
    QImage rim = layerFor(painter, QSize(side, side));
    {
        // The inner block ends this painter before the layer is drawn on the picture.
        QPainter rp(&rim);
        rp.setRenderHint(QPainter::Antialiasing);
        rp.setPen(Qt::NoPen);
        const QPointF local(side / 2.0, side / 2.0);
        QRadialGradient ring(local, r);
        ring.setColorAt(0.0, QColor(255, 255, 255, 0));
        ring.setColorAt(0.74, QColor(255, 255, 255, 0));
        ring.setColorAt(0.93, QColor(255, 255, 255, 70));
        ring.setColorAt(1.0, QColor(255, 255, 255, 20));
        rp.setBrush(ring);
        rp.drawEllipse(local, r, r);
        // From here on painting keeps what is already there in proportion to the new alpha. The
        // ring must therefore come first; the fade then wipes it out except towards the lower
        // right.
        rp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(local - QPointF(0.1 * r, 0.2 * r), local + QPointF(0.45 * r, 0.8 * r));
        fade.setColorAt(0.0, QColor(0, 0, 0, 0));
        fade.setColorAt(1.0, QColor(0, 0, 0, 255));
        rp.fillRect(QRect(0, 0, side, side), fade);
    }
    painter.drawImage(centre - QPointF(side / 2.0, side / 2.0), rim);

    // The broad specular highlight, an ellipse turned along the sphere.
    painter.save();
    painter.translate(centre + QPointF(-0.3 * r, -0.4 * r));
    // The unit circle drawn below becomes an ellipse of 0.46r by 0.3r. It is scaled first, then
    // turned, then moved, the reverse of the order of these calls.
    painter.rotate(-35.0);
    painter.scale(0.46 * r, 0.3 * r);
    QRadialGradient spot(QPointF(0, 0), 1.0);
    spot.setColorAt(0.0, QColor(255, 255, 255, 235));
    spot.setColorAt(0.45, QColor(255, 255, 255, 140));
    spot.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(spot);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();

    // A sharp glint inside it.
    const QPointF glint = centre + QPointF(-0.36 * r, -0.46 * r);
    // The glint does not shrink below 1.5, so small balls keep theirs: a radius of 15 gives 1.5,
    // one of 34 gives 3.4.
    QRadialGradient g(glint, std::max(1.5, 0.1 * r));
    g.setColorAt(0.0, QColor(255, 255, 255, 255));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(g);
    painter.drawEllipse(glint, std::max(1.5, 0.1 * r), std::max(1.5, 0.1 * r));
    painter.restore();
}

QImage backgroundPiece(const QImage& background, const QRectF& piece, double scale) {
    // copy counts in real pixels, so the piece is multiplied by the scale the background was drawn
    // at. A 36-pixel piece at (472, 228) at scale 2 is cut from (944, 456) with 72 pixels a side.
    QImage image = background.copy(QRectF(piece.topLeft() * scale, piece.size() * scale).toRect());
    image.setDevicePixelRatio(scale);
    return image;
}

void paintSphere(QPainter& painter, QPointF centre, double radius, const QColor& base, bool glow) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (glow) {
        paintGlow(painter, centre, radius * 1.5, base, 110);
    }
    // The focal point lies inside the circle at the upper left, on the same side as the highlight
    // added at the end by paintSphereLight.
    QRadialGradient body(centre, radius, centre + QPointF(-0.36 * radius, -0.42 * radius));
    body.setColorAt(0.0, mix(base, QColor(255, 255, 255), 0.6));
    body.setColorAt(0.4, base);
    body.setColorAt(0.82, base.darker(175));
    body.setColorAt(1.0, base.darker(330));
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
    paintSphereLight(painter, centre, radius);
}

void paintWrappedSphere(QPainter& painter, QPointF centre, double radius,
                        const std::function<QColor(double, double)>& surface) {
    // Shaded per pixel in a layer of its own, then laid on the picture.
    const int side = static_cast<int>(std::ceil(2 * radius)) + 4;
    // The layer starts on a whole logical pixel, so at whole scales its pixels fall exactly on
    // those of the picture and are not smeared. The lost fraction of the centre is kept in local.
    const QPointF origin(std::floor(centre.x() - side / 2.0), std::floor(centre.y() - side / 2.0));
    QImage image = layerFor(painter, QSize(side, side));
    const double scale = image.devicePixelRatio();
    const QPointF local = centre - origin;
    constexpr int kSamples = 4;
    constexpr double kYaw = -0.22;
    constexpr double kPitch = 0.12;
    // Points to the light: left, up (y grows downwards) and towards the viewer. Dividing by ln
    // makes its length 1.
    const double lx = -0.5, ly = -0.62, lz = 0.6;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    // The search goes one logical pixel beyond the disc for its soft edge, but is held inside the
    // layer so no scan line is overrun.
    const int x0 = std::max(0, static_cast<int>(std::floor((local.x() - radius - 1) * scale)));
    const int x1 = std::min(image.width() - 1, static_cast<int>(std::ceil((local.x() + radius + 1) * scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor((local.y() - radius - 1) * scale)));
    const int y1 =
        std::min(image.height() - 1, static_cast<int>(std::ceil((local.y() + radius + 1) * scale)));
    for (int py = y0; py <= y1; ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = x0; px <= x1; ++px) {
            double r = 0, g = 0, b = 0;
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel, measured from the
                    // sphere's centre in units of its radius.
                    const double dx = ((px + (sx + 0.5) / kSamples) / scale - local.x()) / radius;
                    const double dy = ((py + (sy + 0.5) / kSamples) / scale - local.y()) / radius;
                    const double d2 = dx * dx + dy * dy;
                    // Outside the disc there is no surface, and the root below would be taken of a
                    // negative number.
                    if (d2 >= 1.0) {
                        continue;
                    }
                    ++inside;
                    const double dz = std::sqrt(1.0 - d2);
                    // Turn the surface a little so the pattern looks wrapped, not stamped.
                    const double xr = dx * std::cos(kYaw) + dz * std::sin(kYaw);
                    const double zr = -dx * std::sin(kYaw) + dz * std::cos(kYaw);
                    const double yr = dy * std::cos(kPitch) - zr * std::sin(kPitch);
                    const double zr2 = dy * std::sin(kPitch) + zr * std::cos(kPitch);
                    const double lon = std::atan2(xr, zr2);
                    // Rounding can push yr a hair past 1, for which asin gives no number.
                    const double lat = std::asin(std::clamp(yr, -1.0, 1.0));
                    // v runs from -1 to 1. u can go beyond that where the turn brings parts of the
                    // far side into view, so the surface function has to accept such values.
                    const QColor c = surface(lon / (std::numbers::pi / 2), lat / (std::numbers::pi / 2));
                    // The light uses the direction before the turn, so the pattern is rotated but
                    // the shading is not.
                    const double diffuse = std::max(0.0, (dx * lx + dy * ly + dz * lz) / ln);
                    // The shade runs from 0.28 in the dark to about 1.10 facing the light, which
                    // is why the channels are capped at 1 below.
                    const double shade = 0.28 + 0.82 * diffuse;
                    r += c.redF() * shade;
                    g += c.greenF() * shade;
                    b += c.blueF() * shade;
                }
            }
            if (inside == 0) {
                continue;
            }
            const double coverage = static_cast<double>(inside) / (kSamples * kSamples);
            auto channel = [&](double sum) {
                // The mean is taken over the samples inside, then multiplied by the coverage
                // because the layer is premultiplied. With 8 of 16 samples inside, alpha is 128
                // and the colours are halved.
                return static_cast<int>(std::lround(std::min(1.0, sum / inside) * coverage * 255.0));
            };
            line[px] =
                qRgba(channel(r), channel(g), channel(b), static_cast<int>(std::lround(coverage * 255.0)));
        }
    }
    painter.drawImage(origin, image);
    paintSphereLight(painter, centre, radius);
}

// Three passes of a plain average come close to a Gaussian blur. Raw channels are averaged, which
// suits premultiplied or opaque images: clear pixels then add no colour of their own.
void boxBlur(QImage& image, double logicalRadius) {
    const int radius = static_cast<int>(std::lround(logicalRadius * image.devicePixelRatio()));
    if (radius <= 0) {
        return;
    }
    const int w = image.width();
    const int h = image.height();
    // Holds one row or one column, whichever is longer, four numbers to a pixel. The copy is
    // needed because results overwrite pixels that later windows still have to read.
    std::vector<int> buffer(static_cast<size_t>(std::max(w, h)) * 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x) {
                buffer[4 * x] = qAlpha(line[x]);
                buffer[4 * x + 1] = qRed(line[x]);
                buffer[4 * x + 2] = qGreen(line[x]);
                buffer[4 * x + 3] = qBlue(line[x]);
            }
            for (int x = 0; x < w; ++x) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    // Past the border the edge pixel is repeated, so the window keeps its full
                    // count and the edges do not fade.
                    const int xx = std::clamp(x + k, 0, w - 1);
                    for (int ch = 0; ch < 4; ++ch) {
                        sum[ch] += buffer[4 * xx + ch];
                    }
                }
                const int n = 2 * radius + 1;
                line[x] = qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
            }
        }
        // The columns average rows that are already blurred, which together makes a square window.
        // A radius of 2 costs 5 + 5 reads per pixel instead of 25.
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                const QRgb v = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
                buffer[4 * y] = qAlpha(v);
                buffer[4 * y + 1] = qRed(v);
                buffer[4 * y + 2] = qGreen(v);
                buffer[4 * y + 3] = qBlue(v);
            }
            for (int y = 0; y < h; ++y) {
                int sum[4] = {0, 0, 0, 0};
                for (int k = -radius; k <= radius; ++k) {
                    const int yy = std::clamp(y + k, 0, h - 1);
                    for (int ch = 0; ch < 4; ++ch) {
                        sum[ch] += buffer[4 * yy + ch];
                    }
                }
                const int n = 2 * radius + 1;
                reinterpret_cast<QRgb*>(image.scanLine(y))[x] =
                    qRgba(sum[1] / n, sum[2] / n, sum[3] / n, sum[0] / n);
            }
        }
    }
}

LabelStyle titleStyle(double pixelSize) {
    LabelStyle style;
    style.font = informalFont(pixelSize);
    style.fillTop = QColor(255, 240, 170);
    style.fillBottom = QColor(240, 150, 40);
    style.outline = QColor(70, 25, 10);
    // The sizes grow with the text but have a lower bound: at 26 pixels, 26/12 = 2.2 is raised to
    // 3, and above 36 the division takes over.
    style.outlineWidth = std::max(3.0, pixelSize / 12.0);
    style.shadowBlur = std::max(2.0, pixelSize / 16.0);
    style.shadowOffset = QPointF(pixelSize / 22.0, pixelSize / 15.0);
    style.shadowAlpha = 230;
    return style;
}

LabelStyle ballLabelStyle(double pixelSize) {
    LabelStyle style;
    style.font = informalFont(pixelSize);
    style.fillTop = QColor(255, 255, 255);
    style.fillBottom = QColor(215, 228, 255);
    style.outline = QColor(10, 20, 60);
    style.outlineWidth = 3.0;
    style.shadowBlur = 2.0;
    style.shadowOffset = QPointF(1.5, 2.0);
    return style;
}

void paintLabel(QPainter& painter, QPointF centre, const QString& text, const LabelStyle& style) {
    QPainterPath path;
    path.addText(0, 0, style.font, text);
    // Centres the visible glyphs rather than the font's line box, so capitals do not sit too high.
    path.translate(centre - path.boundingRect().center());

    // Three blur passes spread the shadow by three times the radius, and the layer must hold all
    // of it or the shadow ends in a straight cut. titleStyle(26) gives 2 * 3 + 3 + 6 = 15.
    const int margin = static_cast<int>(style.shadowBlur * 3 + style.outlineWidth + 6);
    const QRect area = path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    QImage shadow = layerFor(painter, area.size());
    {
        QPainter sp(&shadow);
        sp.setRenderHint(QPainter::Antialiasing);
        // Moves the text from picture coordinates into the layer, whose corner stands for area's
        // top left, and shifts it by the shadow's offset.
        sp.translate(-QPointF(area.topLeft()) + style.shadowOffset);
        sp.setPen(QPen(QColor(0, 0, 0, style.shadowAlpha), style.outlineWidth * 1.5, Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin));
        sp.setBrush(QColor(0, 0, 0, style.shadowAlpha));
        sp.drawPath(path);
    }
    boxBlur(shadow, static_cast<int>(std::lround(style.shadowBlur)));

    QPainter& p = painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.drawImage(area.topLeft(), shadow);
    if (style.outlineWidth > 0) {
        // The stroke is centred on the glyph's edge and the fill painted afterwards covers its
        // inner half. Doubling the width leaves outlineWidth visible outside.
        p.setPen(QPen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    const QRectF bounds = path.boundingRect();
    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0.0, style.fillTop);
    fill.setColorAt(1.0, style.fillBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void paintArrowButton(QPainter& painter, QPointF centre, double radius, bool pointsRight) {
    QPainter& p = painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintSphere(p, centre, radius, QColor(150, 165, 190), true);

    const double r = radius;
    // Mirrors x alone; the arrow is symmetric in y, so one set of points serves both directions.
    // It is built around the origin and moved to the centre afterwards.
    const double dir = pointsRight ? 1.0 : -1.0;
    QPainterPath arrow;
    const double tip = 0.62 * r;
    const double neck = -0.02 * r;
    const double tail = -0.6 * r;
    const double head = 0.5 * r;
    const double shaft = 0.2 * r;
    arrow.moveTo(dir * tip, 0);
    arrow.lineTo(dir * neck, -head);
    arrow.lineTo(dir * neck, -shaft);
    arrow.lineTo(dir * tail, -shaft);
    arrow.lineTo(dir * tail, shaft);
    arrow.lineTo(dir * neck, shaft);
    arrow.lineTo(dir * neck, head);
    arrow.closeSubpath();
    arrow.translate(centre);

    p.setPen(QPen(QColor(0, 0, 0, 110), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow is a shifted copy and has to be painted before the arrow that covers most of it.
    p.drawPath(arrow.translated(0.8, 1.2));
    QLinearGradient g(centre - QPointF(0, head), centre + QPointF(0, head));
    g.setColorAt(0.0, QColor(170, 255, 140));
    g.setColorAt(0.5, QColor(60, 205, 60));
    g.setColorAt(1.0, QColor(10, 120, 30));
    p.setPen(QPen(QColor(5, 60, 15), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(arrow);
    p.restore();
}

void paintCalmFrame(QPainter& painter, const QRectF& rect) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(rect.topLeft(), rect.bottomLeft());
    g.setColorAt(0.0, QColor(30, 40, 90, 120));
    g.setColorAt(1.0, QColor(5, 8, 30, 150));
    painter.setBrush(g);
    painter.setPen(QPen(QColor(140, 170, 255, 110), 1.5));
    painter.drawRoundedRect(rect, 12, 12);
    painter.setPen(QPen(QColor(255, 255, 255, 35), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The inner line is 3 pixels further in and its corner radius 3 smaller, so the two corners
    // curve about the same centre.
    painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), 9, 9);
    painter.restore();
}

void paintRingedPlanet(QPainter& painter, QPointF centre, double radius, const QColor& base,
                       double tiltDegrees) {
    const double r = radius;
    // Expects a painter already moved to the planet's centre and tilted, since it draws around the
    // origin.
    auto paintRings = [&](QPainter& p) {
        const struct {
            double scale;
            double width;
            int alpha;
        } bands[] = {{1.55, 2.0, 90}, {1.7, 5.0, 130}, {1.86, 3.0, 160}, {2.0, 2.0, 90}, {2.1, 1.0, 60}};
        for (const auto& band : bands) {
            QColor c = mix(base, QColor(255, 240, 220), 0.55);
            c.setAlpha(band.alpha);
            // The widths are meant for a radius of 40 and scale with it: at 20 the 5-pixel band
            // becomes 2.5.
            p.setPen(QPen(c, band.width * r / 40.0));
            p.setBrush(Qt::NoBrush);
            // The factor 0.28 flattens the circle into a ring seen from the side: at r = 40 the
            // band of 2.0 measures 80 by 22.4.
            p.drawEllipse(QPointF(0, 0), band.scale * r, band.scale * r * 0.28);
        }
    };
    QPainter& p = painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRadialGradient haze(centre, r * 1.4);
    QColor hazeColour = base;
    hazeColour.setAlpha(70);
    // The haze begins to fade at 0.7 * 1.4 = 0.98 of the radius, just under the planet's edge, so
    // the sphere hides its even part.
    haze.setColorAt(0.7, hazeColour);
    hazeColour.setAlpha(0);
    haze.setColorAt(1.0, hazeColour);
    p.setBrush(haze);
    p.drawEllipse(centre, r * 1.4, r * 1.4);
    p.translate(centre);
    p.rotate(tiltDegrees);
    // The rings are drawn whole here and the sphere then covers what lies behind it. Their near
    // half is painted again at the end, so it also comes out denser than the far half.
    paintRings(p);
    p.restore();

    const QColor light = mix(base, QColor(255, 245, 225), 0.45);
    const QColor deep = base.darker(150);
    // The seed comes from the colour, so two planets of one colour carry the same bands.
    const auto seed = static_cast<std::uint32_t>(base.rgb());
    paintWrappedSphere(p, centre, r, [&](double u, double v) {
        // The sine makes stripes along the latitude v and the noise bends them. It stays between
        // -1 and 1, so the mix below gets 0 to 1.
        const double band = std::sin(v * 9.0 + 2.0 * fractalNoise(u * 2.0 + 3.0, v * 6.0, seed, 3));
        return mix(deep, light, 0.5 + 0.5 * band);
    });

    // The near half of the rings passes in front of the planet.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(centre);
    p.rotate(tiltDegrees);
    // In the tilted frame y above 0 is the near side. The clip is 3r wide each way, more than the
    // outermost ring at 2.1r needs.
    p.setClipRect(QRectF(-3 * r, 0, 6 * r, 2 * r));
    paintRings(p);
    p.restore();
}

}  // namespace artgen
