// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>

#include "platform/resource_bytes.h"

namespace orbellis {

namespace {

// The bundled faces are registered together the first time a window asks for a face: each
// registration makes the toolkit list the fonts again at the next use of any font.
void RegisterBundledFaces() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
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

void UseBundledFacesOnly() {
    // An empty configuration: no system font directory, no rule, nothing to read or list. The
    // toolkit finds it in place when it first asks fontconfig for anything.
    FcConfig* empty = FcConfigCreate();
    if (empty != nullptr) {
        FcConfigSetCurrent(empty);
        // fontconfig keeps its own reference to the current configuration.
        FcConfigDestroy(empty);
    }
}

QFont PlainFont() {
    return SansFont(12, false);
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
