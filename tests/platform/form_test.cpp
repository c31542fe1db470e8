// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCloseEvent>
#include <QCoreApplication>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/picture.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::UiScript;

// A window that writes down its handlers as they run.
class LoggingForm : public Form {
public:
    LoggingForm(WindowSystem& system, std::string name, std::vector<std::string>& log)
        : Form(system, QString::fromStdString(name)), name_(std::move(name)), log_(log) {}

    std::function<void()> onClose;

protected:
    void FormActivate() override { log_.push_back(name_ + " activate"); }
    void FormDeactivate() override { log_.push_back(name_ + " deactivate"); }
    void FormClose() override {
        log_.push_back(name_ + " close");
        if (onClose) {
            onClose();
        }
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

class ModalChain : public ::testing::Test {
protected:
    VirtualClock clock;
    Settings settings;
    WindowSystem system{clock, settings};
    std::vector<std::string> log;
    LoggingForm menu{system, "menu", log};
    LoggingForm game{system, "game", log};
    LoggingForm end{system, "end", log};
};

TEST_F(ModalChain, ClosingTheTopWindowActivatesTheOneBeneath) {
    UiScript script(system);
    script.Then([&] { EXPECT_EQ(system.Top(), &menu); })
        .Then([&] { game.ShowModal(); })
        .Then([&] {
            EXPECT_EQ(system.Top(), &game);
            EXPECT_EQ(system.Chain().size(), 2u);
            game.Close();
        })
        .Then([&] {
            EXPECT_EQ(system.Top(), &menu);
            menu.Close();
        });
    script.Run([&] { menu.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(system.Chain().empty());
    EXPECT_EQ(log,
              (std::vector<std::string>{"menu activate", "game activate", "game close", "game deactivate",
                                        "menu activate", "menu close", "menu deactivate"}));
}

// A page covered whole by the one opened over it lets its pictures go, and has them back, drawn, when it
// is uncovered.
TEST_F(ModalChain, ACoveredWindowHoldsNoPixelsUntilItIsUncovered) {
    auto* picture = new Picture(&menu, QStringLiteral(":/pictures/menujouer.jpg"), QRect(0, 0, 640, 480));
    picture->show();
    auto drawn = [&] { return picture->IsDecoded(); };
    UiScript script(system);
    script.ThenWaitFor(drawn)
        .Then([&] { game.ShowModal(); })
        .Then([&] {
            EXPECT_FALSE(picture->IsDecoded());
            EXPECT_TRUE(menu.isVisible());
            game.Close();
        })
        .ThenWaitFor(drawn)
        .Then([&] { system.RequestQuit(); });
    script.Run([&] { menu.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

TEST_F(ModalChain, QuitEndsEveryLoopWithoutHandlersAndIsRemembered) {
    UiScript script(system);
    script.Then([&] { game.ShowModal(); }).Then([&] { end.ShowModal(); }).Then([&] { system.RequestQuit(); });
    script.Run([&] { menu.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(system.Chain().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"menu activate", "game activate", "end activate"}));
    EXPECT_FALSE(menu.isVisible() || game.isVisible() || end.isVisible());
    // A main loop started after the request ends at once, and nothing opens any more.
    EXPECT_EQ(system.RunMainLoop(end), 0);
    game.ShowModal();
    EXPECT_FALSE(game.isVisible());
}

TEST_F(ModalChain, ACloseHandlerMayOpenAPageWhichStaysOnTop) {
    // The language window opens the main menu from its close handler.
    menu.onClose = [&] { game.Open(); };
    UiScript script(system);
    script.Then([&] { menu.Close(); }).Then([&] {
        EXPECT_EQ(system.Top(), &game);
        EXPECT_EQ(system.Chain().size(), 1u);
        EXPECT_FALSE(menu.isVisible());
        game.Close();
    });
    script.Run([&] { menu.Open(); });
    EXPECT_FALSE(script.TimedOut());
    // The closing page finishes closing at once, and the page above it is not set up a second time.
    EXPECT_EQ(log, (std::vector<std::string>{"menu activate", "menu close", "game activate", "menu deactivate",
                                             "game close", "game deactivate"}));
}

// Opening returns at once: no loop of the page's own runs, and the page is open and on top meanwhile.
TEST_F(ModalChain, OpeningAPageReturnsAtOnce) {
    menu.Open();
    game.Open();
    EXPECT_EQ(system.Top(), &game);
    EXPECT_TRUE(menu.IsModalOpen() && game.IsModalOpen());
    game.Close();
    EXPECT_EQ(system.Top(), &menu);
    menu.Close();
    EXPECT_TRUE(system.Chain().empty());
    EXPECT_EQ(log, (std::vector<std::string>{"menu activate", "game activate", "game close", "game deactivate",
                                             "menu activate", "menu close", "menu deactivate"}));
}

TEST_F(ModalChain, AWindowClosedByTheWindowSystemUnwindsLikeANormalClose) {
    UiScript script(system);
    script.Then([&] { game.ShowModal(); }).Then([&] { game.close(); }).Then([&] {
        EXPECT_EQ(system.Top(), &menu);
        menu.Close();
    });
    script.Run([&] { menu.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
    EXPECT_FALSE(system.QuitRequested());
    EXPECT_EQ(log[2], "game close");
    EXPECT_EQ(log[3], "game deactivate");
}

TEST_F(ModalChain, ClosingTheMainWindowEndsTheProgram) {
    UiScript script(system);
    script.Then([&] {
        EXPECT_TRUE(end.isVisible());
        end.close();
    });
    script.Run([&] { system.RunMainLoop(end); });
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(system.QuitRequested());
    // Shown by the main loop, the main window was set up as the active one.
    EXPECT_EQ(log, std::vector<std::string>{"end activate"});
}

TEST(WarningBox, AHandlerTakesTheTextsInsteadOfTheBox) {
    VirtualClock clock;
    Settings settings;
    WindowSystem system(clock, settings);
    std::vector<std::string> texts;
    system.SetWarningHandler([&](const std::string& text) { texts.push_back(text); });
    system.Warnings()("pb trouve case");
    EXPECT_EQ(texts, (std::vector<std::string>{"pb trouve case"}));
}

}  // namespace
}  // namespace orbellis
