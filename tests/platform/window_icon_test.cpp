// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>

namespace orbellis {
namespace {

// The icon the windows carry is compiled in, so the installed game shows it without the icon theme.
TEST(WindowIcon, IsAPlanetShapeOnATransparentGround) {
    const QImage icon(QStringLiteral(":/icons/orbellis.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 128);
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(icon.pixelColor(icon.width() / 2, icon.height() / 2).alpha(), 255);
    EXPECT_FALSE(QIcon(QStringLiteral(":/icons/orbellis.png")).pixmap(16, 16).isNull());
}

}  // namespace
}  // namespace orbellis
