// SPDX-License-Identifier: GPL-3.0-or-later
// Every window picture of the game, one function per picture family.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <vector>

namespace artgen {

enum class Language { French, English };

inline QString pick(Language language, const char* french, const char* english) {
    return QString::fromUtf8(language == Language::French ? french : english);
}

// Boards and miniature layouts.
QImage layoutMiniature(int players, bool withArrows);
QImage blueBoard();
QImage demoBoard();
// The top-left 5 x 5 points of the demonstration board; boldOrbits lists (row, column) centres.
QImage cornerBoard(const std::vector<QPoint>& boldOrbits);

// Application shell.
QImage boxArt();
QImage languageChoice();
QImage mainMenu(Language language);
QImage gameOptionsMenu();
QImage endMenu(Language language);

// Board window.
QImage boardWindowBackground(Language language);

// Demonstration and rules tutorial.
QImage demoBackground(Language language);
QImage tutorialBackground(Language language);

}  // namespace artgen
