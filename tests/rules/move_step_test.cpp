// SPDX-License-Identifier: GPL-3.0-or-later
// The nine-digit text of a quarter turn, both ways, and the steps read out of a path.
#include <gtest/gtest.h>

#include "rules/move_step.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

using fixture::WarningLog;

// Checks the conversion between a MoveStep and its nine digits, then the points and steps derived
// from it. The digits follow the order of the record's fields, except that a sense of -1 is
// written as 2. Input that cannot be converted must give a warning and no result, so most tests
// compare the collected warnings as well as the value.
struct TextCase {
    const char* text;
    MoveStep step;
};

// Each text and the record it stands for; both directions must agree.
const TextCase kTexts[] = {
    {"111222200", {1, 1, 1, 2, 2, 2, -1, 0, 0}},
    {"111222122", {1, 1, 1, 2, 2, 2, 1, 2, 2}},
    {"478574247", {4, 7, 8, 5, 7, 4, -1, 4, 7}},
    {"325435111", {3, 2, 5, 4, 3, 5, 1, 1, 1}},
};

TEST(StepText, ReadsAndWritesEveryField) {
    for (const TextCase& c : kTexts) {
        WarningLog log;
        EXPECT_EQ(TextToStep(c.text, log.Sink()), c.step) << c.text;
        // Filled beforehand to show that writing replaces the text and does not append to it.
        std::string out = "previous";
        StepToText(c.step, out, log.Sink());
        EXPECT_EQ(out, c.text);
        EXPECT_TRUE(log.texts.empty());
    }
}

TEST(StepText, EveryDigitButOneInTheSensePlaceMeansCounterClockwise) {
    for (char digit = '0'; digit <= '9'; ++digit) {
        std::string text = "111222100";
        // The seventh digit is the sense. Reading is wider than writing: 111222900 gives -1, which
        // is written back as 111222200.
        text[6] = digit;
        const auto step = TextToStep(text, {});
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(step->Sense, digit == '1' ? 1 : -1) << text;
    }
}

TEST(StepText, ReadingAnythingButNineDigitsWarnsAndGivesNoRecord) {
    // Wrong lengths and characters that are not digits are refused alike, never read half-way.
    const char* bad[] = {"",          "11122220",  "1112222000",   "11122220x", "x11222200",
                         "111 22200", "1112-2200", "11122220\xc3", "ABCDEFGHI", "111222200111222200"};
    // Several texts have the right length, so each character has to be examined too. The last one
    // is two good steps: a path is not accepted as a step.
    for (const char* text : bad) {
        WarningLog log;
        EXPECT_EQ(TextToStep(text, log.Sink()), std::nullopt) << '"' << text << '"';
        EXPECT_EQ(log.texts, std::vector<std::string>{"pb longueur chaine-> arrivee"}) << '"' << text << '"';
    }
}

TEST(StepText, WritingAFieldOfMoreThanOneDigitWarnsAndKeepsTheOutput) {
    struct Case {
        MoveStep step;
        const char* written;
    };
    // A wide field shows in the length: 1, 1, 10, 2, 2, 2, 1, 0, 0 joined gives 1110222100, ten
    // characters. A minus sign has the same effect outside the sense field.
    const Case cases[] = {
        {{1, 1, 10, 2, 2, 2, 1, 0, 0}, "1110222100"},
        {{1, 1, 1, 2, 2, 2, 1, -1, 0}, "1112221-10"},
        {{12, 1, 1, 2, 2, 2, -1, 0, 0}, "1211222200"},
    };
    for (const Case& c : cases) {
        WarningLog log;
        std::string out = "unchanged";
        StepToText(c.step, out, log.Sink());
        EXPECT_EQ(out, "unchanged");
        EXPECT_EQ(log.texts,
                  std::vector<std::string>{std::string("pb longueur arrivee -> chaine:") + c.written});
    }
}

TEST(StepText, ArrivalAndLandingOfAStep) {
    struct Case {
        const char* text;
        Point arrival;
        Point landing;
    };
    // In each case the landing point is arrival plus centre minus start, one point onward in the
    // direction of travel. For 111222200 that is (2, 1) + (2, 2) - (1, 2) = (3, 1), worked out
    // although no planet is ejected.
    const Case cases[] = {
        {"111222200", {2, 1}, {3, 1}}, {"111222122", {2, 3}, {3, 3}}, {"113222222", {2, 3}, {1, 3}},
        {"115455122", {4, 5}, {4, 6}}, {"115655222", {4, 5}, {4, 4}},
    };
    for (const Case& c : cases) {
        const auto step = TextToStep(c.text, {});
        ASSERT_TRUE(step.has_value());
        EXPECT_EQ(StepArrival(*step), c.arrival) << c.text;
        EXPECT_EQ(StepLanding(*step), c.landing) << c.text;
    }
}

TEST(MovePathSteps, FirstAndLastStepOfAPath) {
    struct Case {
        const char* path;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"111222200112122200113222222", "111222200", "113222222"},
        {"121312100", "121312100", "121312100"},  // one step is its own first and last
        {"212122200213222200", "212122200", "213222200"},
    };
    for (const Case& c : cases) {
        WarningLog log;
        EXPECT_EQ(FirstStep(c.path, log.Sink()), TextToStep(c.first, {})) << c.path;
        EXPECT_EQ(LastStep(c.path, log.Sink()), TextToStep(c.last, {})) << c.path;
        // Two empty results would compare equal above; a refused step would leave a warning here.
        EXPECT_TRUE(log.texts.empty());
    }
    const auto last = LastStep("111222200112122200113222222", {});
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(last->Start(), (Point{3, 2}));
    EXPECT_EQ(last->Sense, -1);
    EXPECT_EQ(last->EjectedColour, 2);
    EXPECT_EQ(last->EjectedIndex, 2);
}

// Both calls write to one log, hence two warnings. The lengths 0 and 8 lie below and just under
// one step, where counting nine characters back from the end would run past the start.
TEST(MovePathSteps, APathShorterThanAStepIsRefused) {
    for (const char* path : {"", "1112", "11122220"}) {
        WarningLog log;
        EXPECT_EQ(FirstStep(path, log.Sink()), std::nullopt);
        EXPECT_EQ(LastStep(path, log.Sink()), std::nullopt);
        EXPECT_EQ(log.texts, std::vector<std::string>(2, "pb longueur chaine-> arrivee"))
            << '"' << path << '"';
    }
}

}  // namespace
}  // namespace orbellis
