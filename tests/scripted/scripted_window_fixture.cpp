// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scripted/scripted_window_fixture.h"

#include "tests/support/ui_script.h"

namespace orbellis::testing {

ScriptedWindowTest::ScriptedWindowTest() {
    // The main menu's pace, so that every frame is a wait of the virtual clock.
    settings.animationDelayMs = 20;
    system.SetWarningHandler([this](const std::string& text) { warnings.push_back(text); });
}

ScriptedWindowTest::~ScriptedWindowTest() = default;

void ScriptedWindowTest::WhileOpen(Form& window, const std::function<void()>& body) {
    UiScript script(system);
    script.Then(body).Then([&window] { ClickAt(&window, QPoint(600, 440)); });
    script.Run([&window] { window.ShowModal(); }, 120000);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_FALSE(window.IsModalOpen());
}

Point SeenPoint(const CircleShape* circle, int columnShift) {
    if (circle == nullptr || !circle->isVisible()) {
        return {};
    }
    // Point p is drawn at 55p - 35 down and 55p - 35 + shift across.
    const int row = (circle->Top() + 35) / 55;
    const int col = (circle->Left() + 35 - columnShift) / 55;
    if (55 * row - 35 != circle->Top() || 55 * col - 35 + columnShift != circle->Left()) {
        return {-1, -1};
    }
    return {row, col};
}

}  // namespace orbellis::testing
