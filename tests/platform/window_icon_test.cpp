// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "platform/game_icon.h"

namespace orbellis {
namespace {

// The icon the windows carry is compiled in, so the installed game shows it without the icon theme;
// it stays small, since every window sends it to the X server when it is created, and it is the drawn
// icon itself, pixel for pixel.
TEST(WindowIcon, IsTheDrawnPlanetInTheTaskBarSizes) {
    const QIcon icon = GameIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (const QSize& size : icon.availableSizes()) {
        SCOPED_TRACE(size.width());
        const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
        const QImage drawn(QStringLiteral(ORBELLIS_ICON_DIR "/%1x%1/apps/io.github.orbellis.Orbellis.png")
                               .arg(size.width()));
        ASSERT_FALSE(drawn.isNull());
        EXPECT_EQ(image, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

}  // namespace
}  // namespace orbellis
