// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <future>

#include "resource_bytes.h"

namespace orbellis {

namespace {

std::future<void> fontConfiguration;

// The bundled faces are registered together the first time a window asks for a face: each
// registration makes the toolkit list the system's fonts again at the next use of any font.
void RegisterBundledFaces() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    if (fontConfiguration.valid()) {
        fontConfiguration.get();
    }
    for (const char* resourcePath :
         {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf", ":/fonts/ComicNeue-Bold.otf"}) {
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
    RegisterBundledFaces();
    return Make(QStringLiteral("DejaVu Sans"), pixelSize, bold);
}

QFont InformalFont(int pixelSize, bool bold) {
    RegisterBundledFaces();
    return Make(QStringLiteral("Comic Neue"), pixelSize, bold);
}

}  // namespace orbellis
