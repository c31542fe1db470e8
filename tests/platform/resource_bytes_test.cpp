// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resource_bytes.h"

#include <gtest/gtest.h>

#include <QFile>

namespace orbellis {
namespace {

// The compiled-in files come back whole and are read in place, not copied out at start-up.
TEST(ResourceBytes, GivesTheWholeFileInPlaceAndNothingForAMissingOne) {
    for (const char* path :
         {":/fonts/DejaVuSans.ttf", ":/fonts/ComicNeue-Bold.otf", ":/pictures/boite.jpg"}) {
        SCOPED_TRACE(path);
        const QString resourcePath = QString::fromLatin1(path);
        QFile file(resourcePath);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray copy = file.readAll();
        const QByteArray bytes = ResourceBytes(resourcePath);
        EXPECT_EQ(bytes, copy);
        EXPECT_FALSE(bytes.isDetached());
    }
    EXPECT_TRUE(ResourceBytes(QStringLiteral(":/fonts/none.ttf")).isEmpty());
}

}  // namespace
}  // namespace orbellis
