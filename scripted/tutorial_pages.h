// SPDX-License-Identifier: GPL-3.0-or-later
// The rules tutorial's fixed data: seven positions on the top-left corner of the board, seven
// scripted moves of White 1, and the sixteen pages that show them.
#pragma once

#include <QStringView>
#include <array>
#include <string_view>

#include "rules/board_model.h"
#include "rules/position.h"

namespace orbellis {

// Positions 'A' .. 'G', in the tutorial's own colour numbering (1 White, 2 Black, 3 Red, 4 Blue); any
// other name gives the empty position A.
const Position& TutorialPositionNamed(char name);

inline constexpr int kTutorialPageCount = 16;
inline constexpr int kTutorialScriptCount = 7;

// Scripted move k (1..7), a MovePath of White 1.
std::string_view TutorialScript(int k);

// What a page shows beside its text: the three start layouts, or the corner of the board bare or
// with one, two (forming an 8) or three orbits drawn in bold.
enum class PageLayout { StartLayouts, Corner, OneOrbit, FigureEight, ThreeOrbits };

struct TutorialPageContent {
    PageLayout layout;
    char position;  // 'A' .. 'G', or 0 when the page shows no position
    QStringView french;
    QStringView english;
    int script;  // 1..7, or 0 when nothing moves
};

// Page 1 .. 16; a number outside is taken as the nearest page.
const TutorialPageContent& TutorialPageNumber(int page);

}  // namespace orbellis
