// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "platform/arrow_pair.h"
#include "platform/circle_shape.h"
#include "platform/jpeg_image.h"
#include "platform/message_panel.h"
#include "platform/resource_bytes.h"

namespace orbellis {
namespace {

// ClearFill drops the colour along with the solidity: the purple set first does not come back, and
// SetFillSolid, which is given no colour, fills in white.
TEST(CircleShape, ClearingTheFillMakesTheNextSolidFillWhite) {
    QWidget panel;
    CircleShape point(&panel, 25, QColor(192, 192, 192), 0);
    point.SetFill(QColor(128, 0, 128));
    point.ClearFill();
    EXPECT_FALSE(point.FillSolid());
    point.SetFillSolid();
    EXPECT_TRUE(point.FillSolid());
    EXPECT_EQ(point.FillColour(), QColor(Qt::white));
}

TEST(CircleShape, ReportsEveryButtonWithItsModifiers) {
    QWidget panel;
    CircleShape planet(&panel, 26, Qt::black, 14);
    planet.show();
    QSignalSpy spy(&planet, &CircleShape::pressed);
    // (1, 1) lies about 17 pixels from the centre (13, 13) of a 26-pixel square, so outside the
    // circle inscribed in it, and the press is still reported. Two modifiers held together must
    // arrive combined, not just one of them.
    QTest::mousePress(&planet, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(1, 1));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<CircleShape*>(), &planet);
    EXPECT_EQ(spy[0][1].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(spy[0][2].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier | Qt::ControlModifier);
}

// The length that decides the alignment is that of the text shown, not of the other language's,
// and the limit itself still counts as short.
TEST(ShowMessageText, PicksTheLanguageAndCentresShortTexts) {
    QWidget window;
    MessagePanel panel(&window, QRect(0, 0, 163, 89), QFont(), MessagePanel::Frame::Flat);
    struct Case {
        bool french;
        QString fr, en;
        int limit;
        QString shown;
        Qt::Alignment alignment;
    };
    // With a limit of 20, the French line has exactly 20 characters and is centred, while the
    // English one has 24 and goes left. The x strings pin the boundary: 20 centred, 21 left, and
    // 50 centred again once the limit is 50. In the last case an empty French text stays empty,
    // with no falling back on the English.
    const Case cases[] = {
        {true, QStringLiteral("Joueur blanc à vous."), QStringLiteral("White player: your turn."), 20,
         QStringLiteral("Joueur blanc à vous."), Qt::AlignHCenter},
        {false, QStringLiteral("Joueur blanc à vous."), QStringLiteral("White player: your turn."), 20,
         QStringLiteral("White player: your turn."), Qt::AlignLeft},
        {false, QString(), QString(20, QLatin1Char('x')), 20, QString(20, QLatin1Char('x')),
         Qt::AlignHCenter},
        {false, QString(), QString(21, QLatin1Char('x')), 20, QString(21, QLatin1Char('x')), Qt::AlignLeft},
        {false, QString(), QString(50, QLatin1Char('x')), 50, QString(50, QLatin1Char('x')),
         Qt::AlignHCenter},
        {true, QString(), QStringLiteral("ignored"), 20, QString(), Qt::AlignHCenter},
    };
    // One panel serves all the cases in turn, so each call must replace both the text and the
    // alignment left by the one before.
    for (const Case& c : cases) {
        ShowMessageText(panel, c.french, c.fr, c.en, c.limit);
        EXPECT_EQ(panel.Text(), c.shown);
        EXPECT_EQ(panel.TextAlignment(), c.alignment) << c.shown.toStdString();
    }
}

// The position starts at 0 and stays within 0 to 100; a press that would leave that range changes
// nothing and sends no signal.
TEST(ArrowPair, ReportsOnlyPressesThatMoveItsPosition) {
    QWidget window;
    ArrowPair arrows(&window, QRect(144, 144, 17, 33));
    QSignalSpy spy(&arrows, &ArrowPair::clicked);
    arrows.Press(ArrowPair::Arrow::Down);  // already at 0
    EXPECT_EQ(spy.count(), 0);
    for (int k = 0; k < 100; ++k) {
        arrows.Press(ArrowPair::Arrow::Up);
    }
    EXPECT_EQ(arrows.Position(), 100);
    EXPECT_EQ(spy.count(), 100);
    arrows.Press(ArrowPair::Arrow::Up);  // already at the top
    EXPECT_EQ(spy.count(), 100);
    window.show();
    // A real mouse event this time, aimed by position: y = 28 of a height of 33 falls on the lower
    // arrow, so the position goes from 100 to 99.
    QTest::mousePress(&arrows, Qt::LeftButton, {}, QPoint(8, 28));
    // Must hold before last() is read: with no new signal, last() would still be an Up from the
    // loop.
    ASSERT_EQ(spy.count(), 101);
    EXPECT_EQ(spy.last()[0].value<ArrowPair::Arrow>(), ArrowPair::Arrow::Down);
    EXPECT_EQ(arrows.Position(), 99);
}

TEST(DecodeJpeg, ReadsWhatAJpegWriterWroteAndRefusesGarbage) {
    QImage source(64, 48, QImage::Format_RGB32);
    source.fill(QColor(200, 40, 90));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "JPG", 95));

    const QImage decoded = DecodeJpeg(bytes);
    ASSERT_EQ(decoded.size(), source.size());
    const QColor centre = decoded.pixelColor(32, 24);
    // JPEG is lossy, so even a flat colour may come back a few levels off; only the size is
    // compared exactly.
    EXPECT_NEAR(centre.red(), 200, 4);
    EXPECT_NEAR(centre.green(), 40, 4);
    EXPECT_NEAR(centre.blue(), 90, 4);

    // Undecodable bytes and no bytes at all both give a null image, which callers can test for.
    EXPECT_TRUE(DecodeJpeg(QByteArray("not a picture")).isNull());
    EXPECT_TRUE(DecodeJpeg(QByteArray()).isNull());
}

// The first window's picture is decoded on another thread at start-up, in each of the densities the
// screen may ask for; whoever loads a picture gets that very picture, whatever else was prefetched.
TEST(LoadPicture, TakesAPrefetchedPictureOnlyForItsOwnResource) {
    const QString box = QStringLiteral(":/pictures/boite.jpg");
    const QString sharpBox = QStringLiteral(":/pictures/boite@2x.jpg");
    const QString menu = QStringLiteral(":/pictures/menu_fr.jpg");
    // The references are decoded directly, without LoadPicture, so that they do not depend on what
    // is prefetched.
    const QImage boxDecoded = DecodeJpeg(ResourceBytes(box));
    const QImage sharpDecoded = DecodeJpeg(ResourceBytes(sharpBox));
    const QImage menuDecoded = DecodeJpeg(ResourceBytes(menu));
    // Two null images compare equal, so a decoder failing everywhere would pass the comparisons
    // below without these checks.
    ASSERT_FALSE(boxDecoded.isNull());
    ASSERT_FALSE(sharpDecoded.isNull());
    ASSERT_FALSE(menuDecoded.isNull());

    PrefetchPictures({box});
    EXPECT_EQ(LoadPicture(box), boxDecoded);
    // Taken once: the next load decodes afresh, and still right.
    EXPECT_EQ(LoadPicture(box), boxDecoded);

    // Either of two prefetched together, the second as well as the first; the other is let go.
    for (const QString& wanted : {sharpBox, box}) {
        // Prefetched anew on each turn, since loading the menu at the end of a turn lets go of the
        // picture not taken.
        PrefetchPictures({sharpBox, box});
        EXPECT_EQ(LoadPicture(wanted), wanted == box ? boxDecoded : sharpDecoded);
        EXPECT_EQ(LoadPicture(menu), menuDecoded);
    }

    // A prefetch nobody took is replaced, and another resource never gets it: the next load lets it go.
    PrefetchPictures({menu});
    PrefetchPictures({box});
    // Only the box is pending here, so handing over whatever was prefetched would show the box in
    // place of the menu.
    EXPECT_EQ(LoadPicture(menu), menuDecoded);
    EXPECT_EQ(LoadPicture(box), boxDecoded);
}

}  // namespace
}  // namespace orbellis
