// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>

#include "game_icon.h"

namespace orbellis {
namespace {

// The icon the windows carry is compiled in, so the installed game shows it without the icon theme;
// it stays small, since every window sends it to the X server when it is created.
TEST(WindowIcon, IsAPlanetShapeOnATransparentGroundInTheTaskBarSizes) {
    const QIcon icon = GameIcon();
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    for (const QSize& size : icon.availableSizes()) {
        SCOPED_TRACE(size.width());
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), size);
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
        EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() / 2).alpha(), 255);
    }
}

}  // namespace
}  // namespace orbellis
