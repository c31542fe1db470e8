// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/planet_colours.h"

namespace orbellis {

// Gives planets their fills, names, circles and tags. The three tables share the colour number as
// their index, with a blank entry 0 so that no colour needs shifting, and the tag packs colour and
// index into one number that can be taken apart again.
const std::array<QColor, kColourCount + 1> PlanetColours{QColor(), QColor(255, 255, 255), QColor(0, 0, 0),
                                                         QColor(0, 0, 255), QColor(255, 0, 0)};

const std::array<QString, kColourCount + 1> ColourNamesFr{QString(), QStringLiteral("blanc"),
                                                          QStringLiteral("noir"), QStringLiteral("bleu"),
                                                          QStringLiteral("rouge")};

const std::array<QString, kColourCount + 1> ColourNamesEn{QString(), QStringLiteral("White"),
                                                          QStringLiteral("Black"), QStringLiteral("Blue"),
                                                          QStringLiteral("Red")};

CircleShape* MakePlanetCircle(QWidget* panel, PlanetLook look, int colour, int index) {
    int size = 26;
    switch (look) {
        case PlanetLook::White:
            size = index <= 4 ? 26 : 25;
            break;
        case PlanetLook::Black:
            size = index <= 5 ? 26 : 25;
            break;
        case PlanetLook::Blue:
        case PlanetLook::Red:
            size = index <= 2 ? 25 : 26;
            break;
    }
    // Size and fill follow the look, but the tag takes the window's own colour number, so the two
    // may differ.
    return new CircleShape(panel, size, PlanetColours[static_cast<int>(look)], PlanetTag(colour, index));
}

StageSettings BoardStageSettings() {
    StageSettings settings;
    settings.fills = PlanetColours;
    settings.greyCentre = true;
    return settings;
}

int PlanetColourOf(int tag) {
    return tag / 7;
}

int PlanetIndexOf(int tag) {
    return tag % 7 + 1;
}

// The index must stay within 1..7, or the tag runs into the next colour. Colour 2, index 3 gives
// 16; back again, 16 / 7 = 2 and 16 % 7 + 1 = 3.
int PlanetTag(int colour, int index) {
    return 7 * colour + (index - 1);
}

}  // namespace orbellis
