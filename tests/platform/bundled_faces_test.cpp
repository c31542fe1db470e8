// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>

#include "platform/fonts.h"

namespace orbellis {
namespace {

// Every text of the game is set in the two bundled faces, and no other font exists for it, so no
// machine can show another face or another line break.
TEST(BundledFaces, AreTheOnlyFontsAndEveryFaceAskedForIsOne) {
    struct Case {
        QFont font;
        QString family;
        bool bold;
    };
    for (const Case& c : {Case{SansFont(12, false), QStringLiteral("DejaVu Sans"), false},
                          Case{SansFont(16, true), QStringLiteral("DejaVu Sans"), true},
                          Case{InformalFont(13, true), QStringLiteral("Comic Neue"), true},
                          Case{PlainFont(), QStringLiteral("DejaVu Sans"), false}}) {
        SCOPED_TRACE(c.family.toStdString());
        const QFontInfo info(c.font);
        EXPECT_EQ(info.family(), c.family);
        EXPECT_EQ(info.bold(), c.bold);
        EXPECT_GT(QFontMetrics(c.font).horizontalAdvance(QStringLiteral("Démarrer")), 0);
    }
    // Besides the toolkit's own generic names, which stand for the faces there are.
    QStringList families = QFontDatabase::families();
    families.removeIf([](const QString& family) {
        return family == QLatin1String("Sans Serif") || family == QLatin1String("Serif") ||
               family == QLatin1String("Monospace");
    });
    EXPECT_EQ(families, (QStringList{QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")}));
}

}  // namespace
}  // namespace orbellis
