// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration and the tutorial stepped from the keyboard: Left and Right do what the presses on the
// arrows do, frame for frame, and Escape what the quit ball does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/message_panel.h"
#include "scripted/demo_window.h"
#include "scripted/tutorial_window.h"
#include "tests/scripted/scripted_window_fixture.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::PressAt;
using testing::PressKey;

// What a player sees after each key or press: where the script stands, the text, and how long it took.
struct Sight {
    int step;
    QString message;
    std::int64_t waitedMs;
    friend bool operator==(const Sight&, const Sight&) = default;
};

void PrintTo(const Sight& seen, std::ostream* out) {
    *out << "step " << seen.step << ", \"" << seen.message.toStdString() << "\", " << seen.waitedMs << " ms";
}

enum class Action { Previous, Next, HeldNext, Quit };

struct SteppedCase {
    const char* name;
    bool demonstration;
};

class SteppedKeys : public testing::ScriptedWindowTest, public ::testing::WithParamInterface<SteppedCase> {
protected:
    // The actions on a fresh window, by keys or by presses on the zones.
    std::vector<Sight> Run(const std::vector<Action>& actions, bool byKeys) {
        std::unique_ptr<SteppedWindow> window;
        std::function<int()> step;
        QPoint previous;
        QPoint next;
        if (GetParam().demonstration) {
            auto* demo = new DemoWindow(system);
            window.reset(demo);
            step = [demo] { return demo->DemoMoveNumber(); };
            previous = {525, 337};
            next = {569, 337};
        } else {
            auto* tutorial = new TutorialWindow(system);
            window.reset(tutorial);
            step = [tutorial] { return tutorial->TutorialPage(); };
            previous = {509, 275};
            next = {554, 275};
        }
        std::vector<Sight> seen;
        testing::UiScript script(system);
        script.Then([&] {
            for (const Action action : actions) {
                const std::int64_t before = clock.Now();
                switch (action) {
                    case Action::Previous:
                        byKeys ? PressKey(window.get(), Qt::Key_Left) : PressAt(window.get(), previous);
                        break;
                    case Action::Next:
                        byKeys ? PressKey(window.get(), Qt::Key_Right) : PressAt(window.get(), next);
                        break;
                    case Action::HeldNext:
                        // A held key goes on once: the repeats do nothing, as a held mouse button.
                        if (byKeys) {
                            PressKey(window.get(), Qt::Key_Right, Qt::NoModifier, true);
                        }
                        break;
                    case Action::Quit:
                        byKeys ? PressKey(window.get(), Qt::Key_Escape)
                               : PressAt(window.get(), QPoint(600, 440));
                        break;
                }
                seen.push_back({step(), window->Messages().Text(), clock.Now() - before});
            }
        });
        // The last action closes the window; otherwise the watchdog does.
        script.Run([&] { window->ShowModal(); }, 20000);
        EXPECT_FALSE(script.TimedOut()) << "the window did not close";
        EXPECT_FALSE(window->IsModalOpen());
        return seen;
    }
};

TEST_P(SteppedKeys, LeftRightAndEscapeDoWhatTheArrowsAndTheQuitBallDo) {
    using enum Action;
    // The tutorial's fourth page and every move of the demonstration animate.
    const std::vector<Action> actions{Previous, Next,     Next, HeldNext, Next,
                                      Next,     Previous, Next, HeldNext, Quit};
    const std::vector<Sight> byPresses = Run(actions, false);
    const std::vector<Sight> byKeys = Run(actions, true);
    ASSERT_EQ(byKeys.size(), actions.size());
    EXPECT_EQ(byKeys, byPresses);
    // The keys went somewhere: four steps forward, one back and forward again.
    EXPECT_EQ(byKeys[5].step, 4);
    EXPECT_EQ(byKeys[6].step, 3);
    EXPECT_EQ(byKeys[8].step, 4);
    EXPECT_GT(byKeys[7].waitedMs, 0) << "no animation to compare";
}

// Keys with Ctrl, Alt or Meta belong to the desktop; other keys do nothing here.
TEST_P(SteppedKeys, OtherKeysDoNothing) {
    std::unique_ptr<SteppedWindow> window;
    if (GetParam().demonstration) {
        window = std::make_unique<DemoWindow>(system);
    } else {
        window = std::make_unique<TutorialWindow>(system);
    }
    WhileOpen(*window, [&] {
        const QString before = window->Messages().Text();
        const int waits = clock.WaitCount();
        for (const auto& [key, modifiers] :
             std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_Right, Qt::ControlModifier},
                                                                {Qt::Key_Escape, Qt::AltModifier},
                                                                {Qt::Key_Return, Qt::NoModifier},
                                                                {Qt::Key_Space, Qt::NoModifier},
                                                                {Qt::Key_Up, Qt::NoModifier}}) {
            PressKey(window.get(), key, modifiers);
        }
        EXPECT_TRUE(window->IsModalOpen());
        EXPECT_EQ(window->Messages().Text(), before);
        EXPECT_EQ(clock.WaitCount(), waits);
    });
}

INSTANTIATE_TEST_SUITE_P(Windows, SteppedKeys,
                         ::testing::Values(SteppedCase{"Demonstration", true},
                                           SteppedCase{"Tutorial", false}),
                         [](const ::testing::TestParamInfo<SteppedCase>& tested) {
                             return std::string(tested.param.name);
                         });

}  // namespace
}  // namespace orbellis
