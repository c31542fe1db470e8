// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted/tutorial_pages.h"

namespace orbellis {

// Supplies the tutorial's fixed content: corner positions, scripted moves and a table of pages
// that ties them together. A page row names its position by letter and its move by number, and the
// caller looks each up through the other two functions. Positions are written as text and read
// once, on the first call; scripts and page texts stay views of literals, so what is returned
// remains valid while the program runs. Names or numbers out of range give a fallback instead of
// reading past an array.
const Position& TutorialPositionNamed(char name) {
    // Planets of each colour numbered in reading order, as the pages speak of them.
    static const std::array<Position, 7> positions = [] {
        constexpr std::array<std::string_view, 7> texts{
            "4 1",
            "4 1 11@12",
            "4 1 11@12 21@22",
            "4 1 11@12 12@24 21@22",
            "4 1 11@12 12@42 21@22 22@35 23@55 31@44 41@45",
            "4 1 11@12 21@22 22@23",
            "4 1 11@12 21@13 22@22 23@33 41@23",
        };
        std::array<Position, 7> read;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            read[k] = ReadPosition(texts[k]).position.value();
        }
        return read;
    }();
    // 'C' gives 2, the third text; 'H', or the 0 of a page without a position, gives 0, the empty
    // board.
    const int k = name >= 'A' && name <= 'G' ? name - 'A' : 0;
    return positions[static_cast<std::size_t>(k)];
}

std::string_view TutorialScript(int k) {
    static constexpr std::array<std::string_view, kTutorialScriptCount> scripts{
        "111222200112122200113222200",
        "111222100112322100113222100",
        "111222100112324200",
        "111222200112122200113242100114344200",
        "111222100112322100113242200114142200115242200114344100",
        "111222122",
        "111222200112122200113222222",
    };
    // Script 0 is how a page says that nothing moves, so it gets the empty view rather than an
    // entry; script 1 is entry 0.
    if (k < 1 || k > kTutorialScriptCount) {
        return {};
    }
    return scripts[static_cast<std::size_t>(k - 1)];
}

namespace {

constexpr QStringView kGoalFr =
    u"But du jeu :\r\naligner toutes vos planètes sur le bord opposé du plateau de jeu.\r\n(2, 3 ou 4 "
    u"joueurs) - F1 : les touches";
constexpr QStringView kGoalEn =
    u"The objective of the game:\r\nline all your planets on the opposite border of the playing "
    u"board.\r\n(2, 3 or 4 "
    u"players) - F1: the keys";
constexpr QStringView kNeighbourFr = u"Il lui faut un voisin autour duquel tourner.";
// At 49 characters this is just within the 50 that are still centred; a longer wording would lose
// that.
constexpr QStringView kNeighbourEn = u"It needs a neighbouring planet to turn around it.";
constexpr QStringView kEightFr =
    u"Une planète peut passer d'une orbite à une autre à condition que ces deux orbites forment un 8.";
constexpr QStringView kEightEn =
    u"A planet can pass from one orbit to another on condition that the two orbits form the number 8.";
// Shared by pages 8 to 11, so the text stays the same while still and moving pages alternate.
constexpr QStringView kCollisionFr =
    u"Lorsqu'elle rencontre sur sa trajectoire une autre planète, il y a alors collision.\r\nElle prend sa "
    u"place en "
    u"l'éjectant sur le point d'à côté.";
constexpr QStringView kCollisionEn =
    u"When a planet runs into another during its trajectory, there is a collision.\r\nThe former one "
    u"replaces the "
    u"latter by pushing it onto the next point.";
constexpr QStringView kRightwardFr =
    u"Une planète peut changer d'orbite plusieurs fois.\r\n\r\nDans cet exemple, elle démarre vers la droite "
    u":";
constexpr QStringView kRightwardEn =
    u"A planet can pass from one orbit to another several times in a raw.\r\nFor example: if it starts "
    u"clockwise";
constexpr QStringView kLeftwardFr =
    u"Une planète peut changer d'orbite plusieurs fois.\r\n\r\nDans cet exemple, elle démarre vers la gauche "
    u":";
constexpr QStringView kLeftwardEn =
    u"A planet can pass from one orbit to another several times in a raw.\r\nFor example: if it starts "
    u"counterclockwise";

using enum PageLayout;

// Row k is page k + 1, so the order of the rows is the order of reading. A still page can set the
// scene for the next: page 6 shows D at rest and page 7 plays script 3 on it. Scripts are not
// numbered in reading order: page 4 plays script 2 and page 5 script 1.
constexpr std::array<TutorialPageContent, kTutorialPageCount> kPages{{
    {StartLayouts, 0, kGoalFr, kGoalEn, 0},
    {Corner, 'B', u"Une planète seule ne peut pas se déplacer.", u"An isolated planet cannot be moved.", 0},
    {OneOrbit, 'C', kNeighbourFr, kNeighbourEn, 0},
    {OneOrbit, 'C', u"Il lui faut un voisin autour duquel tourner.\r\ndans un sens ...",
     u"It needs a neighbouring planet to turn around it.\r\n\r\nIt may turn clockwise.", 2},
    {OneOrbit, 'C', u"Il lui faut un voisin autour duquel tourner.\r\ndans l'autre sens ...",
     u"It needs a neighbouring planet to turn around it.\r\n\r\nOr it may turn counterclockwise.", 1},
    {FigureEight, 'D', kEightFr, kEightEn, 0},
    {FigureEight, 'D', kEightFr, kEightEn, 3},
    {OneOrbit, 'F', kCollisionFr, kCollisionEn, 0},
    {OneOrbit, 'F', kCollisionFr, kCollisionEn, 6},
    {OneOrbit, 'F', kCollisionFr, kCollisionEn, 0},
    {OneOrbit, 'F', kCollisionFr, kCollisionEn, 7},
    {OneOrbit, 'G',
     u"Attention, la collision est impossible si la destination de la planète à éjecter est occupée ou en "
     u"dehors du "
     u"plateau.",
     u"Attention, a collision is impossible if the destination desired is already occupied or if it is "
     u"outside of "
     u"the playing board.",
     0},
    {ThreeOrbits, 'E', kRightwardFr, kRightwardEn, 0},
    {ThreeOrbits, 'E', kRightwardFr, kRightwardEn, 5},
    {ThreeOrbits, 'E', kLeftwardFr, kLeftwardEn, 0},
    {ThreeOrbits, 'E', kLeftwardFr, kLeftwardEn, 4},
}};

}  // namespace

const TutorialPageContent& TutorialPageNumber(int page) {
    // Page 0 becomes 1 and page 17 becomes 16, so k - 1 stays within 0..15.
    const int k = page < 1 ? 1 : (page > kTutorialPageCount ? kTutorialPageCount : page);
    return kPages[static_cast<std::size_t>(k - 1)];
}

}  // namespace orbellis
