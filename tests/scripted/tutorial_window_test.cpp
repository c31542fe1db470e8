// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCursor>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/message_panel.h"
#include "platform/picture.h"
#include "scripted/tutorial_window.h"
#include "tests/scripted/scripted_window_fixture.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::ClickAt;
using testing::kTutorialNext;
using testing::kTutorialPrevious;
using testing::MoveTo;

// The tutorial's colours: red is 3 and blue 4.
constexpr int kRed = 3;
constexpr int kBlue = 4;

// Compared whole, so a wrong colour, number or point each breaks equality. Colours and indices
// both count from 1.
struct SeenPlanet {
    int colour;
    int index;
    Point point;
    friend bool operator==(const SeenPlanet&, const SeenPlanet&) = default;
};

// Goes through colours first and indices second, so the list comes out sorted by colour, then
// index. Since vectors compare in order, an expected list has to be written in that order too:
// White 1, White 2, then Black 1.
std::vector<SeenPlanet> SeenPlanets(const TutorialWindow& tutorial) {
    std::vector<SeenPlanet> seen;
    for (int colour = 1; colour <= 4; ++colour) {
        for (int i = 1; i <= TutorialWindow::kPlanetsPerColour; ++i) {
            const Point p = testing::SeenPoint(tutorial.Planet(colour, i), 0);
            // A planet that is not seen gives (0, 0) and is left out. One standing between points
            // gives (-1, -1) and stays in the list, so an animation that stops halfway fails the
            // comparison instead of looking like a missing planet.
            if (p != Point{}) {
                seen.push_back({colour, i, p});
            }
        }
    }
    return seen;
}

// Joins the labels of the visible pictures with single spaces, layouts before corners, each in
// rising order. The fixed order lets a test compare one string: three visible layouts and no
// corner give "c2 c3 c4", and nothing visible gives an empty string.
std::string PicturesSeen(const TutorialWindow& tutorial) {
    std::string seen;
    auto add = [&](const std::string& name) {
        if (!seen.empty()) {
            seen.push_back(' ');
        }
        seen.append(name);
    };
    const char* const layouts[] = {"c2", "c3", "c4"};
    for (int players = 2; players <= 4; ++players) {
        if (tutorial.Layout(players)->isVisible()) {
            // Layouts are asked for by number of players, 2 to 4, while the array starts at 0:
            // three players take layouts[1], "c3".
            add(layouts[players - 2]);
        }
    }
    const char* const corners[] = {"orange", "orange1", "orange2", "orange3"};
    for (int orbits = 0; orbits <= 3; ++orbits) {
        if (tutorial.Corner(orbits)->isVisible()) {
            add(corners[orbits]);
        }
    }
    return seen;
}

// Everything a page shows.
struct Screen {
    std::string pictures;
    std::vector<SeenPlanet> planets;
    QString text;
    Qt::Alignment alignment;
    friend bool operator==(const Screen&, const Screen&) = default;
};

// The values fill Screen by position, so they must stay in the order of its fields. The result is
// a copy that can be kept and compared after the window has moved on to other pages.
Screen Look(const TutorialWindow& tutorial) {
    return {PicturesSeen(tutorial), SeenPlanets(tutorial), tutorial.Messages().Text(),
            tutorial.Messages().TextAlignment()};
}

class RulesTutorial : public testing::ScriptedWindowTest {
protected:
    // Built after the fixture's clock, settings and system, which belong to the base class, and
    // destroyed before them. A test may therefore still change the settings before it opens the
    // window.
    TutorialWindow tutorial{system};

    // Presses the right arrow until `page`; false when a page does not come.
    bool GoTo(int page) {
        // Only goes forward: when the window is already on `page` or past it, nothing is pressed
        // and the answer is true. Tests that visit several pages have to list them in rising
        // order.
        while (tutorial.TutorialPage() < page) {
            const int before = tutorial.TutorialPage();
            ClickAt(&tutorial, kTutorialNext);
            // Requiring exactly one page per press also ends the loop. Past page 16 the number no
            // longer rises, so waiting for page 17 here would otherwise never finish.
            if (tutorial.TutorialPage() != before + 1) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(RulesTutorial, PagesForwardAndBackShowTheSameThing) {
    const struct {
        std::string pictures;
        bool centred;
        // Page 9 is one quarter turn and an ejection, 31 + 18 = 49; page 11 is three turns and an
        // ejection, 93 + 18 = 111; page 14 is six turns, 186. A page with 0 is shown without any
        // wait.
        int frames;  // 31 a quarter turn, 18 more for an ejection
        Point white1;
    } pages[] = {
        {"c2 c3 c4", false, 0, {}},      {"orange", true, 0, {1, 2}},     {"orange1", true, 0, {1, 2}},
        {"orange1", false, 93, {2, 1}},  {"orange1", false, 93, {2, 3}},  {"orange2", false, 0, {1, 2}},
        {"orange2", false, 62, {3, 4}},  {"orange1", false, 0, {1, 2}},   {"orange1", false, 49, {2, 3}},
        {"orange1", false, 0, {1, 2}},   {"orange1", false, 111, {2, 3}}, {"orange1", false, 0, {1, 2}},
        {"orange3", false, 0, {1, 2}},   {"orange3", false, 186, {3, 4}}, {"orange3", false, 0, {1, 2}},
        {"orange3", false, 124, {5, 4}},
    };
    WhileOpen(tutorial, [&] {
        bool grey = false;
        // Looks at the planets during each wait, so a colour that lasts only for some frames of an
        // animation is caught as well. Once set, `grey` stays set, and one check at the end covers
        // the whole walk.
        clock.onWait = [&](std::int64_t) {
            for (int colour = 1; colour <= 4; ++colour) {
                for (int i = 1; i <= TutorialWindow::kPlanetsPerColour; ++i) {
                    grey = grey || tutorial.Planet(colour, i)->FillColour() == QColor(128, 128, 128);
                }
            }
        };
        EXPECT_EQ(PicturesSeen(tutorial), "");
        EXPECT_TRUE(SeenPlanets(tutorial).empty());
        // One slot more than there are pages, so that a page's number is its index; slot 0 stays
        // unused.
        std::vector<Screen> forward(17);
        for (int page = 1; page <= 16; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            const auto& expected = pages[page - 1];
            // The clock counts its waits from the start of the test, so a page's frames are the
            // difference across the press.
            const int waits = clock.WaitCount();
            ClickAt(&tutorial, kTutorialNext);
            ASSERT_EQ(tutorial.TutorialPage(), page);
            EXPECT_EQ(clock.WaitCount() - waits, expected.frames);
            forward[static_cast<std::size_t>(page)] = Look(tutorial);
            EXPECT_EQ(PicturesSeen(tutorial), expected.pictures);
            EXPECT_EQ(testing::SeenPoint(tutorial.Planet(kWhite, 1), 0), expected.white1);
            EXPECT_EQ(tutorial.Messages().TextAlignment(),
                      expected.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        }
        // Starts at 15 because the window stands on 16. Comparing with the screen kept on the way
        // forward means that an animated page reached backwards must end with its planets where
        // the animation left them the first time.
        for (int page = 15; page >= 1; --page) {
            SCOPED_TRACE("back to page " + std::to_string(page));
            ClickAt(&tutorial, kTutorialPrevious);
            ASSERT_EQ(tutorial.TutorialPage(), page);
            EXPECT_EQ(Look(tutorial), forward[static_cast<std::size_t>(page)]);
        }
        // Below the first page only the text changes; page 1's pictures stay.
        for (int again = 0; again < 2; ++again) {
            // The walk back ended on page 1, so the first press leads to 0 and the second shows
            // that the number does not go below it.
            ClickAt(&tutorial, kTutorialPrevious);
            EXPECT_EQ(tutorial.TutorialPage(), 0);
            EXPECT_EQ(tutorial.Messages().Text(), QStringLiteral("Beginning of the rules"));
            EXPECT_EQ(tutorial.Messages().TextAlignment(), Qt::AlignHCenter);
            EXPECT_EQ(PicturesSeen(tutorial), "c2 c3 c4");
        }
        ClickAt(&tutorial, kTutorialNext);
        EXPECT_EQ(tutorial.TutorialPage(), 1);
        EXPECT_EQ(Look(tutorial), forward[1]);
        // The hook refers to `grey`, which ends with this body, while the clock belongs to the
        // fixture and lives longer.
        clock.onWait = nullptr;
        EXPECT_FALSE(grey) << "no centre planet turns grey in the tutorial";
    });
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RulesTutorial, BeyondTheLastPageOnlyTheClosingTextChanges) {
    WhileOpen(tutorial, [&] {
        ASSERT_TRUE(GoTo(16));
        const std::vector<SeenPlanet> after16 = SeenPlanets(tutorial);
        // The first press brings the closing text; the second shows that pressing on changes
        // nothing more.
        for (int again = 0; again < 2; ++again) {
            const int waits = clock.WaitCount();
            ClickAt(&tutorial, kTutorialNext);
            EXPECT_EQ(tutorial.TutorialPage(), 16);
            EXPECT_EQ(tutorial.Messages().Text(), QStringLiteral("End of the rules : have fun in space !"));
            EXPECT_EQ(tutorial.Messages().TextAlignment(), Qt::AlignHCenter);
            EXPECT_EQ(SeenPlanets(tutorial), after16);
            EXPECT_EQ(clock.WaitCount(), waits);
        }
        const int waits = clock.WaitCount();
        // Presses beyond the end are not counted: after two of them, one press back leads straight
        // to page 15.
        ClickAt(&tutorial, kTutorialPrevious);
        EXPECT_EQ(tutorial.TutorialPage(), 15);
        EXPECT_EQ(clock.WaitCount(), waits) << "page 15 animates nothing";
        // Page 16 leaves White 1 on (5, 4), so finding it on (1, 2) shows that going back sets up
        // the planets of page 15 anew.
        EXPECT_EQ(testing::SeenPoint(tutorial.Planet(kWhite, 1), 0), (Point{1, 2}));
    });
}

TEST_F(RulesTutorial, PositionsAreNumberedInReadingOrderAndCollisionsEject) {
    const struct {
        int page;
        // Numbers follow rows first, then columns: on page 13 Black stands on (2, 2), (3, 5) and
        // (5, 5) as 1, 2 and 3. A planet keeps its number when it moves: page 11 ends an animation
        // with Black 2 on (1, 3), above Black 1 on (2, 2).
        std::vector<SeenPlanet> planets;
    } cases[] = {
        {9, {{kWhite, 1, {2, 3}}, {kBlack, 1, {2, 2}}, {kBlack, 2, {3, 3}}}},
        {11, {{kWhite, 1, {2, 3}}, {kBlack, 1, {2, 2}}, {kBlack, 2, {1, 3}}}},
        {12,
         {{kWhite, 1, {1, 2}},
          {kBlack, 1, {1, 3}},
          {kBlack, 2, {2, 2}},
          {kBlack, 3, {3, 3}},
          {kBlue, 1, {2, 3}}}},
        {13,
         {{kWhite, 1, {1, 2}},
          {kWhite, 2, {4, 2}},
          {kBlack, 1, {2, 2}},
          {kBlack, 2, {3, 5}},
          {kBlack, 3, {5, 5}},
          {kRed, 1, {4, 4}},
          {kBlue, 1, {4, 5}}}},
    };
    WhileOpen(tutorial, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE("page " + std::to_string(c.page));
            ASSERT_TRUE(GoTo(c.page));
            EXPECT_EQ(SeenPlanets(tutorial), c.planets);
        }
        EXPECT_EQ(tutorial.Planet(kRed, 1)->FillColour(), QColor(255, 0, 0));
        EXPECT_EQ(tutorial.Planet(kBlue, 1)->FillColour(), QColor(0, 0, 255));
    });
}

TEST_F(RulesTutorial, APositionWithTooManyPlanetsOfAColourWarnsForEachOneLeftOut) {
    WhileOpen(tutorial, [&] {
        ASSERT_TRUE(GoTo(2));
        // Five of every colour on the first four rows, a sixth White on row 5.
        const PositionReading crowded = ReadPosition(
            "4 1 11@11 12@12 13@13 14@14 15@15 16@51 21@21 22@22 23@23 24@24 25@25 31@31 32@32 33@33 34@34 "
            "35@35 41@41 42@42 43@43 44@44 45@45");
        // Shows the reader's own error when the text is refused, and stops before the empty
        // position would be used.
        ASSERT_TRUE(crowded.position) << crowded.error;
        tutorial.ShowTutorialPosition(*crowded.position);
        // Four of a colour find room, so White with six warns twice and the others with five warn
        // once each, in the order of the colours.
        EXPECT_EQ(warnings, (std::vector<std::string>{"trop de pions blancs", "trop de pions blancs",
                                                      "trop de pions noirs", "trop de pions rouges",
                                                      "trop de pions bleus"}));
        // The text puts planet i of a colour on the row of that colour, column i, so the first
        // four of each must be seen on the point (colour, i).
        std::vector<SeenPlanet> expected;
        for (int colour = 1; colour <= 4; ++colour) {
            for (int i = 1; i <= 4; ++i) {
                expected.push_back({colour, i, {colour, i}});
            }
        }
        EXPECT_EQ(SeenPlanets(tutorial), expected);
    });
}

TEST_F(RulesTutorial, SpeaksBothLanguagesAndCentresOnlyShortTexts) {
    const struct {
        int page;  // 0 on opening, 17 beyond the last page
        QString french;
        QString english;
    } texts[] = {
        {0, QStringLiteral("Début des règles :\r\ncliquez sur la flêche de droite"),
         QStringLiteral("Beginning of the rules:\r\nclic on the right arrow.")},
        {1,
         QStringLiteral(
             "But du jeu :\r\naligner toutes vos planètes sur le bord opposé du plateau de jeu.\r\n(2, 3 ou "
             "4 joueurs) - F1 : les touches"),
         QStringLiteral(
             "The objective of the game:\r\nline all your planets on the opposite border of the playing "
             "board.\r\n(2, 3 or 4 players) - F1: the keys")},
        {5, QStringLiteral("Il lui faut un voisin autour duquel tourner.\r\ndans l'autre sens ..."),
         QStringLiteral(
             "It needs a neighbouring planet to turn around it.\r\n\r\nOr it may turn counterclockwise.")},
        {13,
         QStringLiteral(
             "Une planète peut changer d'orbite plusieurs fois.\r\n\r\nDans cet exemple, elle démarre vers "
             "la droite :"),
         QStringLiteral(
             "A planet can pass from one orbit to another several times in a raw.\r\nFor example: if it "
             "starts clockwise")},
        {17, QStringLiteral("Fin des règles : amusez vous bien !"),
         QStringLiteral("End of the rules : have fun in space !")},
    };
    for (bool french : {true, false}) {
        SCOPED_TRACE(french ? "French" : "English");
        // Set before the window opens, because the opening text is checked without any press. The
        // same window is opened once per language, and the second opening has to begin at the
        // start again, since GoTo cannot go back.
        settings.french = french;
        WhileOpen(tutorial, [&] {
            EXPECT_TRUE(tutorial.isVisible());
            // On opening the French text has 51 characters and the English one 49.
            EXPECT_EQ(tutorial.Messages().TextAlignment(), french ? Qt::AlignLeft : Qt::AlignHCenter);
            for (const auto& t : texts) {
                // There is no page 17 to reach: that entry goes to 16, and one more press brings
                // the closing text.
                ASSERT_TRUE(GoTo(std::min(t.page, 16)));
                if (t.page > 16) {
                    ClickAt(&tutorial, kTutorialNext);
                }
                EXPECT_EQ(tutorial.Messages().Text(), french ? t.french : t.english) << "page " << t.page;
            }
        });
    }
}

TEST_F(RulesTutorial, ThePointerIsAHandOverTheZones) {
    WhileOpen(tutorial, [&] {
        // Hand and arrow take turns, so a shape left over from the previous move fails the next
        // check. (524, 275) lies in the gap between the two arrows, and (620, 470) just outside
        // the quit zone.
        const struct {
            QPoint at;
            Qt::CursorShape shape;
        } cases[] = {
            {kTutorialNext, Qt::PointingHandCursor},     {QPoint(300, 10), Qt::ArrowCursor},
            {kTutorialPrevious, Qt::PointingHandCursor}, {QPoint(524, 275), Qt::ArrowCursor},
            {QPoint(600, 440), Qt::PointingHandCursor},  {QPoint(620, 470), Qt::ArrowCursor},
        };
        for (const auto& c : cases) {
            MoveTo(&tutorial, c.at);
            EXPECT_EQ(tutorial.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
        }
    });
}

}  // namespace
}  // namespace orbellis
