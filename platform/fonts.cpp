// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <future>

#include "resource_bytes.h"

namespace orbellis {

namespace {

std::future<void> fontConfiguration;

// A bundled face is registered the first time a window asks for it: only the start-up notice's
// plain face is needed before the first picture shows.
void Register(const char* resourcePath, bool& registered) {
    if (!registered) {
        registered = true;
        if (fontConfiguration.valid()) {
            fontConfiguration.get();
        }
        QFontDatabase::addApplicationFontFromData(ResourceBytes(QString::fromLatin1(resourcePath)));
    }
}

QFont Make(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

}  // namespace

void StartReadingFontConfiguration() {
    if (!fontConfiguration.valid()) {
        // The toolkit asks fontconfig for the very same configuration later and finds it loaded.
        fontConfiguration = std::async(std::launch::async, [] { FcInit(); });
    }
}

QFont SansFont(int pixelSize, bool bold) {
    static bool regular = false;
    static bool heavy = false;
    Register(bold ? ":/fonts/DejaVuSans-Bold.ttf" : ":/fonts/DejaVuSans.ttf", bold ? heavy : regular);
    return Make(QStringLiteral("DejaVu Sans"), pixelSize, bold);
}

QFont InformalFont(int pixelSize, bool bold) {
    static bool registered = false;
    Register(":/fonts/ComicNeue-Bold.otf", registered);
    return Make(QStringLiteral("Comic Neue"), pixelSize, bold);
}

}  // namespace orbellis
