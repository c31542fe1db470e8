// SPDX-License-Identifier: GPL-3.0-or-later
// The painting toolkit shared by every picture: a seeded random source, the night sky, glossy spheres,
// lettering with a soft shadow and the small arrow buttons.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace artgen {

// Our own uniform mapping over mt19937, so the pictures come out the same with every standard library.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    double unit() { return static_cast<double>(engine_()) / 4294967296.0; }
    double range(double low, double high) { return low + (high - low) * unit(); }
    int below(int count) { return static_cast<int>(unit() * count); }

private:
    std::mt19937 engine_;
};

// A picture drawn at `scale` image pixels per window pixel. Painters opened on it work in window pixels, so
// each scene is painted once in window coordinates and comes out sharp at every size.
QImage canvas(QSize logical, double scale, QImage::Format format = QImage::Format_RGB32);
// A transparent layer to compose onto what `painter` draws, at the same scale.
QImage layerFor(const QPainter& painter, QSize logical);
// The window coordinate sampled for image pixel `index`: the pixel's centre, shifted so that at scale 1
// it is the index itself and the finer pixels of a larger scale sit evenly around it.
inline double logicalAt(int index, double scale) {
    return (index + 0.5) / scale - 0.5;
}

// Loads the two lettering faces; false when one of them cannot be read.
bool loadFonts();
QFont informalFont(double pixelSize);
QFont plainFont(double pixelSize, bool bold);

struct SkyStyle {
    QColor top;
    QColor bottom;
    QColor nebulaA;
    QColor nebulaB;
    double nebulaStrength = 0.5;
    int starCount = 900;
    std::uint32_t seed = 1;
    // Places the program covers with its own controls: no bright star is put there.
    std::vector<QRectF> calm;
};

SkyStyle nightSky(std::uint32_t seed);
SkyStyle blueSky(std::uint32_t seed);
// Paints over the whole of a canvas; the stars land on the same window pixels at every scale.
void paintSky(QImage& image, const SkyStyle& style);
// A window-sized picture holding nothing but that sky.
QImage skyPicture(int width, int height, double scale, const SkyStyle& style);
// The part of a window's background that a control of `piece` (window pixels) stands on, at the background's
// scale: a ball drawn over it shows on the window as if painted there.
QImage backgroundPiece(const QImage& background, const QRectF& piece, double scale);

// Smooth value noise in 0..1, summed over octaves.
double fractalNoise(double x, double y, std::uint32_t seed, int octaves);

// A soft glow of light around a ball, fading out at radius.
void paintHalo(QPainter& painter, QPointF centre, double radius, const QColor& colour);
// A glossy ball lit from the upper left.
void paintSphere(QPainter& painter, QPointF centre, double radius, const QColor& base, bool glow = true);
// The shading of that ball over a surface already painted (used for wrapped flags).
void paintSphereLight(QPainter& painter, QPointF centre, double radius);
// Paints a ball whose surface colour comes from surface(u, v), u and v in -1..1 across the visible face.
void paintWrappedSphere(QPainter& painter, QPointF centre, double radius,
                        const std::function<QColor(double, double)>& surface);

struct LabelStyle {
    QFont font;
    QColor fillTop = QColor(255, 255, 255);
    QColor fillBottom = QColor(220, 230, 255);
    QColor outline = QColor(20, 20, 40);
    double outlineWidth = 3.0;
    double shadowBlur = 3.0;
    QPointF shadowOffset = QPointF(2.0, 3.0);
    int shadowAlpha = 200;
};

// Lettering centred on a point, with a soft shadow below it.
void paintLabel(QPainter& painter, QPointF centre, const QString& text, const LabelStyle& style);
LabelStyle titleStyle(double pixelSize);
// The quit globes and similar balls carry dark-outlined white lettering.
LabelStyle ballLabelStyle(double pixelSize);

// A small round button carrying a green arrow pointing left or right.
void paintArrowButton(QPainter& painter, QPointF centre, double radius, bool pointsRight);

// A discreet rounded frame behind a control the program lays over the picture.
void paintCalmFrame(QPainter& painter, const QRectF& rect);

// A ringed planet for decoration.
void paintRingedPlanet(QPainter& painter, QPointF centre, double radius, const QColor& base,
                       double tiltDegrees);

// Blurs a layer by a radius in window pixels, whatever its scale.
void boxBlur(QImage& image, double radius);

QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace artgen
