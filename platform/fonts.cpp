// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>

namespace orbellis {

namespace {

QFont Make(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

void LoadBundledFonts() {
    for (const char* file :
         {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/ComicNeue-Bold.otf"}) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

QFont SansFont(int pixelSize, bool bold) {
    return Make(QStringLiteral("DejaVu Sans"), pixelSize, bold);
}

QFont InformalFont(int pixelSize, bool bold) {
    return Make(QStringLiteral("Comic Neue"), pixelSize, bold);
}

}  // namespace orbellis
