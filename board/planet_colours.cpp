// SPDX-License-Identifier: GPL-3.0-or-later
#include "planet_colours.h"

namespace orbellis {

const std::array<QColor, kColourCount + 1> PlanetColours{QColor(), QColor(255, 255, 255), QColor(0, 0, 0),
                                                         QColor(0, 0, 255), QColor(255, 0, 0)};

const std::array<QString, kColourCount + 1> ColourNamesFr{QString(), QStringLiteral("blanc"),
                                                          QStringLiteral("noir"), QStringLiteral("bleu"),
                                                          QStringLiteral("rouge")};

const std::array<QString, kColourCount + 1> ColourNamesEn{QString(), QStringLiteral("White"),
                                                          QStringLiteral("Black"), QStringLiteral("Blue"),
                                                          QStringLiteral("Red")};

StageSettings BoardStageSettings() {
    StageSettings settings;
    settings.fills = PlanetColours;
    settings.greyCentre = true;
    return settings;
}

}  // namespace orbellis
