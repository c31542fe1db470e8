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

// Each picture is drawn in its window's pixels; scale is the number of image pixels per window pixel
// (1 for ordinary screens, 2 for the sharp twins shown on screens of twice the density).

// Boards and miniature layouts.
QImage layoutMiniature(double scale, int players, bool withArrows);
QImage blueBoard(double scale);
QImage demoBoard(double scale);
// The top-left 5 x 5 points of the demonstration board; boldOrbits lists (row, column) centres.
QImage cornerBoard(double scale, const std::vector<QPoint>& boldOrbits);

// Application shell.
QImage boxArt(double scale);
QImage languageChoice(double scale);
QImage mainMenu(double scale, Language language);
QImage gameOptionsMenu(double scale);
// The options window's seat ball of a colour (1 White .. 4 Red) and its resume ball with its word: each drawn
// on its own piece of the window's sky, so that it shows only when the window shows it.
QImage seatBall(double scale, int colour);
QImage resumeBall(double scale);
QImage endMenu(double scale, Language language);

// Playing across machines: the account window, the frame of an entry field (stretched to any width by its
// corners and edges, on a transparent ground), the invitation window, and the window that invites a
// spectator.
QImage accountWindow(double scale, Language language);
QImage entryFieldFrame(double scale);
QImage invitationWindow(double scale, Language language);
QImage inviteWindow(double scale, Language language);

// Board window.
QImage boardWindowBackground(double scale, Language language);
// The balls shown once a game has ended: play again, or watch it again; each on its piece of the sky.
QImage whatNextBall(double scale, bool playAgain);

// The panel that lists a window's keys, over any window.
QImage keyHelpPanel(double scale, Language language);

// Demonstration and rules tutorial.
QImage demoBackground(double scale, Language language);
// The viewer's ball that lets a kept game play by itself (a play sign), or stops it (a pause sign).
QImage viewerPlayBall(double scale, bool playing);
// The viewer's panel for the graph of who was ahead over a kept game: its caption and its empty plot.
QImage viewerStandingPanel(double scale, Language language);
QImage tutorialBackground(double scale, Language language);

// The application icon, size x size pixels on a transparent ground.
QImage applicationIcon(int size);

}  // namespace artgen
