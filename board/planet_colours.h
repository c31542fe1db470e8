// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the board window's planets and their names in the turn messages.
// The rules number the colours; only the window knows how they look and what they are called.
#pragma once

#include <QColor>
#include <QString>
#include <array>

#include "board/planet_stage.h"
#include "rules/board_model.h"

namespace orbellis {

// Fill by ColourIndex 1..4; entry 0 (no planet) is an invalid colour.
extern const std::array<QColor, kColourCount + 1> PlanetColours;
// "blanc", "noir", "bleu", "rouge" and "White", "Black", "Blue", "Red"; entry 0 is empty.
extern const std::array<QString, kColourCount + 1> ColourNamesFr;
extern const std::array<QString, kColourCount + 1> ColourNamesEn;

// Highlights of the move aids: green centres, purple destinations.
inline const QColor kCentreGreen(0, 128, 0);
inline const QColor kDestinationPurple(128, 0, 128);

// The board window's animation: its own fills, the centre turning grey.
StageSettings BoardStageSettings();

// How a planet looks, whatever number a window gives its colour.
enum class PlanetLook { White = kWhite, Black = kBlack, Blue = kBlue, Red = kRed };

// The tag a planet's circle carries, 7 × colour + (index - 1), and the planet a tag names. A point circle
// carries 0.
int PlanetTag(int colour, int index);
int PlanetColourOf(int tag);
int PlanetIndexOf(int tag);

// The circle of planet `index` of a look, numbered `colour` in its window (its tag): the size and the fill
// the planets have always had. The board, the demonstration and the tutorial all make theirs here.
CircleShape* MakePlanetCircle(QWidget* panel, PlanetLook look, int colour, int index);

}  // namespace orbellis
