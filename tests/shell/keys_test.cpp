// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the shell's windows do what a press on the matching ball does, and nothing else.
#include <gtest/gtest.h>

#include <QCursor>
#include <ostream>
#include <vector>

#include "platform/arrow_pair.h"
#include "tests/shell/shell_windows.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::MoveTo;
using testing::PressKey;
using testing::ShellWindows;
using testing::UiScript;

struct Stroke {
    int key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool autoRepeat = false;
};

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
constexpr Stroke Held(int key) {
    return {key, kNone, true};
}

struct KeyCase {
    const char* window;
    std::vector<Stroke> strokes;
    // The window on top afterwards: itself when nothing happened, "none" when it closed, "quit" when the
    // program was asked to end.
    const char* outcome;
    // The player count afterwards, for the options window.
    int players = 0;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    out << c.window << " keys";
    for (const Stroke& stroke : c.strokes) {
        out << " " << std::hex << stroke.key << std::dec << (stroke.autoRepeat ? " (held)" : "");
    }
    return out;
}

TEST(ShellKeys, EachKeyDoesWhatThePressOnItsBallDoes) {
    const KeyCase cases[] = {
        // The picture box goes on with any key but the modifiers alone, once for a held key.
        {"FBoite", {{Qt::Key_A}}, "FLangue"},
        {"FBoite", {{Qt::Key_Space}}, "FLangue"},
        {"FBoite", {{Qt::Key_Escape}}, "FLangue"},
        {"FBoite", {{Qt::Key_Shift}, {Qt::Key_Control}, {Qt::Key_Alt}, {Qt::Key_CapsLock}}, "FBoite"},
        {"FBoite", {Held(Qt::Key_A)}, "FBoite"},
        // Main menu: the initials of both languages, Escape for the end menu.
        {"FicheMenu", {{Qt::Key_R}}, "Fregle"},
        {"FicheMenu", {{Qt::Key_D}}, "FDemo"},
        {"FicheMenu", {{Qt::Key_P}}, "FMenuJouer"},
        {"FicheMenu", {{Qt::Key_J}}, "FMenuJouer"},
        {"FicheMenu", {{Qt::Key_Escape}}, "FMenuFin"},
        {"FicheMenu", {{Qt::Key_Return}, {Qt::Key_Space}, {Qt::Key_Q}, {Qt::Key_Right}}, "FicheMenu"},
        {"FicheMenu", {{Qt::Key_R, kCtrl}, Held(Qt::Key_D)}, "FicheMenu"},
        // Options: the arrows as the arrow pair, Enter GO, Escape the Menu ball.
        {"FMenuJouer", {{Qt::Key_Up}}, "FMenuJouer", 3},
        {"FMenuJouer", {{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Up}}, "FMenuJouer", 4},
        {"FMenuJouer", {{Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Up}, {Qt::Key_Down}}, "FMenuJouer", 3},
        {"FMenuJouer", {{Qt::Key_Down}}, "FMenuJouer", 2},
        {"FMenuJouer", {Held(Qt::Key_Up)}, "FMenuJouer", 2},
        {"FMenuJouer", {{Qt::Key_Return}}, "FPlateau", 2},
        {"FMenuJouer", {{Qt::Key_Up}, {Qt::Key_Enter, kKeypad}}, "FPlateau", 3},
        {"FMenuJouer", {{Qt::Key_Escape}}, "none", 2},
        {"FMenuJouer", {{Qt::Key_Space}, {Qt::Key_Left}, {Qt::Key_Right}}, "FMenuJouer", 2},
        // End menu: Enter or Escape is the quit ball.
        {"FMenuFin", {{Qt::Key_Return}}, "quit"},
        {"FMenuFin", {{Qt::Key_Enter, kKeypad}}, "quit"},
        {"FMenuFin", {{Qt::Key_Escape}}, "quit"},
        {"FMenuFin", {{Qt::Key_Space}, {Qt::Key_Q}, Held(Qt::Key_Escape)}, "FMenuFin"},
    };
    for (const KeyCase& c : cases) {
        ShellWindows w;
        Form& window = w.Window(c.window);
        std::string outcome;
        UiScript script(w.system);
        // One step per key: a key that opens a window returns only once it has closed.
        for (const Stroke& stroke : c.strokes) {
            script.Then([&] { PressKey(&window, stroke.key, stroke.modifiers, stroke.autoRepeat); });
        }
        script.Then([&] {
            outcome = w.system.QuitRequested() ? "quit" : w.NameOf(w.system.Top());
            if (c.players != 0) {
                EXPECT_EQ(w.settings.playerCount, c.players) << c;
            }
            w.system.RequestQuit();
        });
        script.Run([&] { window.ShowModal(); });
        EXPECT_FALSE(script.TimedOut()) << c;
        EXPECT_EQ(outcome, c.outcome) << c;
    }
}

// Up and Down are presses on the arrow pair, which keeps its own position: Up at four players still moves it.
TEST(ShellKeys, TheOptionsArrowKeysMoveTheArrowPairAsItsPressesDo) {
    ShellWindows w;
    auto* arrows = w.gameOptions.findChild<ArrowPair*>(QStringLiteral("UpDown"));
    ASSERT_NE(arrows, nullptr);
    UiScript script(w.system);
    script.Then([&] {
        PressKey(&w.gameOptions, Qt::Key_Down);
        EXPECT_EQ(arrows->Position(), 0);
        for (int k = 0; k < 4; ++k) {
            PressKey(&w.gameOptions, Qt::Key_Up);
        }
        EXPECT_EQ(arrows->Position(), 4);
        EXPECT_EQ(w.settings.playerCount, 4);
        PressKey(&w.gameOptions, Qt::Key_Down);
        EXPECT_EQ(arrows->Position(), 3);
        EXPECT_EQ(w.settings.playerCount, 3);
        w.system.RequestQuit();
    });
    script.Run([&] { w.gameOptions.ShowModal(); });
    EXPECT_FALSE(script.TimedOut());
}

// Left or F French, Right or E English, each as a press on its flag; Enter presses where the pointer is:
// on the flag that shows the hand, or beside both, which keeps the language.
TEST(ShellKeys, TheLanguageKeysChooseAFlagOrPressUnderThePointer) {
    const QPoint kFrench(160, 365);
    const QPoint kEnglish(475, 365);
    const QPoint kBeside(320, 240);
    const QPoint kOffTheWindow(-40, -40);
    struct Case {
        bool frenchBefore;
        Stroke stroke;
        QPoint pointer;
        bool frenchAfter;
    };
    const Case cases[] = {
        {false, {Qt::Key_Left}, kEnglish, true},       {false, {Qt::Key_F}, kBeside, true},
        {true, {Qt::Key_Right}, kFrench, false},       {true, {Qt::Key_E}, kBeside, false},
        {false, {Qt::Key_Return}, kFrench, true},      {true, {Qt::Key_Enter, kKeypad}, kEnglish, false},
        {false, {Qt::Key_Return}, kBeside, false},     {true, {Qt::Key_Return}, kBeside, true},
        {true, {Qt::Key_Return}, kOffTheWindow, true}, {false, {Qt::Key_Return}, {137, 365}, false},
    };
    for (const Case& c : cases) {
        ShellWindows w;
        w.settings.french = c.frenchBefore;
        std::string top;
        UiScript script(w.system);
        // The pointer first (moving it lets the event loop run), then the key.
        script
            .Then([&] {
                MoveTo(&w.languageWindow, c.pointer);
                QCursor::setPos(w.languageWindow.mapToGlobal(c.pointer));
            })
            .Then([&] { PressKey(&w.languageWindow, c.stroke.key, c.stroke.modifiers); })
            .Then([&] {
                top = w.NameOf(w.system.Top());
                w.system.RequestQuit();
            });
        script.Run([&] { w.languageWindow.ShowModal(); });
        EXPECT_EQ(w.settings.french, c.frenchAfter) << std::hex << c.stroke.key << std::dec << " pointer at ("
                                                    << c.pointer.x() << ", " << c.pointer.y() << ")";
        EXPECT_EQ(top, "FicheMenu");
    }

    // Keys that stand for no flag leave the window open.
    ShellWindows w;
    std::string top;
    UiScript script(w.system);
    script.Then([&] {
        for (const Stroke stroke :
             {Stroke{Qt::Key_Space}, Stroke{Qt::Key_Up}, Stroke{Qt::Key_F, kCtrl}, Held(Qt::Key_Left)}) {
            PressKey(&w.languageWindow, stroke.key, stroke.modifiers, stroke.autoRepeat);
        }
        top = w.NameOf(w.system.Top());
        w.system.RequestQuit();
    });
    script.Run([&] { w.languageWindow.ShowModal(); });
    EXPECT_EQ(top, "FLangue");
    EXPECT_FALSE(w.settings.french);
}

}  // namespace
}  // namespace orbellis
