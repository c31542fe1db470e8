// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures, planets and zones on the screen the tests run on. platform_tests runs these at one device pixel
// per window pixel, platform_double_density_tests at two (a 4K laptop): the expectations are the same window
// pixels at both, and the pictures shown are the ones drawn for that density.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "platform/circle_shape.h"
#include "platform/hot_zone.h"
#include "platform/jpeg_image.h"
#include "platform/picture.h"

namespace orbellis {
namespace {

// What the screen should show for a picture: the resource drawn for its density, pixel for pixel.
QImage ExpectedPixels(const QString& resourcePath, qreal ratio) {
    return LoadPicture(ratio > 1.0 ? Picture::SharpTwin(resourcePath) : resourcePath)
        .convertToFormat(QImage::Format_RGB32);
}

QImage Shown(const QPixmap& grabbed) {
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(ScreenDensity, EveryPictureHasASharpTwinOfTwiceItsSize) {
    int pictures = 0;
    const QStringList files = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    for (const QString& name : files) {
        if (name.contains(QLatin1String("@2x"))) {
            const QString plain = QString(name).remove(QLatin1String("@2x"));
            EXPECT_TRUE(files.contains(plain)) << name.toStdString() << " has no picture of its own";
            continue;
        }
        ++pictures;
        const QString path = QStringLiteral(":/pictures/") + name;
        const QSize size = QImageReader(path).size();
        const QSize twin = QImageReader(Picture::SharpTwin(path)).size();
        EXPECT_TRUE(size.isValid()) << name.toStdString();
        EXPECT_EQ(twin, size * 2) << name.toStdString();
    }
    EXPECT_GE(pictures, 25);
}

struct PictureCase {
    const char* resource;
    QRect geometry;
};

// A window background, a board, a tutorial corner and a bitmap miniature.
const PictureCase kPictures[] = {
    {":/pictures/menu_en.jpg", QRect(0, 0, 640, 480)},
    {":/pictures/plateau_bleu.jpg", QRect(0, 30, 450, 450)},
    {":/pictures/regle_orange2.jpg", QRect(180, 150, 280, 280)},
    {":/pictures/layout_c3.bmp", QRect(504, 226, 100, 100)},
};

TEST(ScreenDensity, ShowsThePictureDrawnForTheScreen) {
    for (const PictureCase& c : kPictures) {
        const QString resource = QString::fromLatin1(c.resource);
        QWidget window;
        window.resize(640, 480);
        auto* picture = new Picture(&window, resource, c.geometry);
        window.show();
        const qreal ratio = picture->devicePixelRatioF();
        const QImage shown = Shown(picture->grab());

        EXPECT_EQ(picture->geometry(), c.geometry) << c.resource;
        EXPECT_EQ(picture->DecodedResource(), ratio > 1.0 ? Picture::SharpTwin(resource) : resource);
        EXPECT_EQ(picture->Image().deviceIndependentSize(), QSizeF(c.geometry.size())) << c.resource;
        const QImage expected = ExpectedPixels(resource, ratio);
        ASSERT_EQ(shown.size(), c.geometry.size() * ratio) << c.resource;
        EXPECT_TRUE(shown == expected) << c.resource << " is not shown pixel for pixel";

        window.hide();
        EXPECT_FALSE(picture->IsDecoded()) << c.resource;
    }
}

TEST(ScreenDensity, RepaintsAnExposedPartWithTheSamePixels) {
    QWidget window;
    window.resize(640, 480);
    auto* board = new Picture(&window, QStringLiteral(":/pictures/plateau_bleu.jpg"), QRect(0, 30, 450, 450));
    window.show();
    const qreal ratio = board->devicePixelRatioF();
    const QImage expected = ExpectedPixels(board->ResourcePath(), ratio);
    // Where a planet leaves a point: a small square away from the corner, and one touching the edge.
    for (const QRect exposed : {QRect(101, 43, 28, 27), QRect(424, 0, 26, 26)}) {
        const QImage shown = Shown(board->grab(exposed));
        const QRect pixels(exposed.topLeft() * ratio, exposed.size() * ratio);
        ASSERT_EQ(shown.size(), pixels.size());
        EXPECT_TRUE(shown == expected.copy(pixels))
            << "part at " << exposed.x() << ", " << exposed.y() << " is not the picture's own part";
    }
}

// A board window in small: a background with a quit zone, a board panel, and one planet on it.
class BoardInSmall : public ::testing::Test {
protected:
    void SetUp() override {
        window_.resize(640, 480);
        background_ =
            new Picture(&window_, QStringLiteral(":/pictures/plateau_fond_en.jpg"), QRect(0, 0, 640, 480));
        panel_ = new QWidget(&window_);
        panel_->setGeometry(0, 30, 450, 450);
        board_ = new Picture(panel_, QStringLiteral(":/pictures/plateau_bleu.jpg"), QRect(0, 0, 450, 450));
        planet_ = new CircleShape(panel_, 26, QColor(230, 20, 20), 7);
        planet_->move(75, 20);
        planet_->show();
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }

    QWidget window_;
    Picture* background_ = nullptr;
    QWidget* panel_ = nullptr;
    Picture* board_ = nullptr;
    CircleShape* planet_ = nullptr;
};

bool Reddish(QRgb pixel) {
    return qRed(pixel) > 150 && qRed(pixel) > 2 * qBlue(pixel);
}

TEST_F(BoardInSmall, PlanetKeepsItsWindowPixels) {
    EXPECT_EQ(planet_->geometry(), QRect(75, 20, 26, 26));
    EXPECT_EQ(planet_->Left(), 75);
    EXPECT_EQ(planet_->Top(), 20);
    EXPECT_EQ(planet_->mapTo(&window_, QPoint(0, 0)), QPoint(75, 50));

    // The planet is drawn on its own square of the window, and only there.
    const qreal ratio = window_.devicePixelRatioF();
    const QImage shown = Shown(window_.grab());
    ASSERT_EQ(shown.size(), QSize(640, 480) * ratio);
    auto at = [&](double x, double y) { return shown.pixel(int(x * ratio), int(y * ratio)); };
    const struct {
        double x, y;
        bool planet;
    } samples[] = {
        {88, 63, true},  {79, 63, true},   {97, 63, true},  {88, 54, true},  {88, 72, true},
        {72, 63, false}, {104, 63, false}, {88, 47, false}, {88, 79, false},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(Reddish(at(s.x, s.y)), s.planet) << "at " << s.x << ", " << s.y;
    }
}

// Laid over the background, the board is decoded into the background's hidden pixels: the window shows
// the same pixels as before and holds one picture. Hidden, the background's own pixels show again.
TEST_F(BoardInSmall, ABoardLaidOverTheBackgroundShowsTheSamePixelsFromOnePicture) {
    const qreal ratio = window_.devicePixelRatioF();
    const QImage apart = Shown(window_.grab());
    const QRect exposed(101, 43, 28, 27);
    const QImage apartPart = Shown(board_->grab(exposed));
    board_->LayOver({background_});
    EXPECT_FALSE(background_->IsDecoded());  // decoded again, with the board in it, when next painted

    EXPECT_TRUE(Shown(window_.grab()) == apart);
    EXPECT_TRUE(Shown(board_->grab(exposed)) == apartPart);
    EXPECT_TRUE(background_->IsDecoded());
    EXPECT_FALSE(board_->IsDecoded());

    // A square of the board clear of the planet, in window pixels.
    const QRect square(QPoint(200, 230) * ratio, QSize(100, 100) * ratio);
    board_->hide();
    const QImage backgroundOnly = ExpectedPixels(background_->ResourcePath(), ratio);
    EXPECT_TRUE(Shown(window_.grab()).copy(square) == backgroundOnly.copy(square));
    board_->show();
    EXPECT_TRUE(Shown(window_.grab()) == apart);
    EXPECT_FALSE(board_->IsDecoded());
}

TEST_F(BoardInSmall, PressesAtWindowPixelsReachTheirTargets) {
    const HotZone quit{600, 440, 30};
    QSignalSpy onPlanet(planet_, &CircleShape::pressed);
    QSignalSpy onBoard(board_, &Picture::pressed);
    QSignalSpy onBackground(background_, &Picture::pressed);
    enum class Target { Planet, Board, Background };
    const struct {
        QPoint window;
        Target target;
        QPoint local;
        bool inQuitZone;
    } presses[] = {
        // The planet's square, corner to corner, and the board pixels just beside it.
        {{75, 50}, Target::Planet, {0, 0}, false},
        {{100, 75}, Target::Planet, {25, 25}, false},
        {{74, 50}, Target::Board, {74, 20}, false},
        {{101, 75}, Target::Board, {101, 45}, false},
        {{88, 76}, Target::Board, {88, 46}, false},
        // The quit zone on the background: its centre, just inside and on its strict top bound.
        {{600, 440}, Target::Background, {600, 440}, true},
        {{600, 411}, Target::Background, {600, 411}, true},
        {{600, 410}, Target::Background, {600, 410}, false},
    };
    for (const auto& press : presses) {
        onPlanet.clear();
        onBoard.clear();
        onBackground.clear();
        QTest::mousePress(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, press.window);
        QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, press.window);
        const std::string where = std::to_string(press.window.x()) + ", " + std::to_string(press.window.y());
        EXPECT_EQ(onPlanet.count(), press.target == Target::Planet ? 1 : 0) << where;
        EXPECT_EQ(onBoard.count(), press.target == Target::Board ? 1 : 0) << where;
        EXPECT_EQ(onBackground.count(), press.target == Target::Background ? 1 : 0) << where;
        QSignalSpy& picture = press.target == Target::Board ? onBoard : onBackground;
        if (press.target != Target::Planet && picture.count() == 1) {
            const QPoint local = picture[0][2].value<QPoint>();
            EXPECT_EQ(local, press.local) << where;
            EXPECT_EQ(quit.Contains(local.x(), local.y()), press.inQuitZone) << where;
        }
    }
}

}  // namespace
}  // namespace orbellis
