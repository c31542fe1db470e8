// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's windows wired as the game wires them, with bare windows for the board, the
// demonstration and the tutorial, each writing down its handlers as they run.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backdrop.h"
#include "end_menu.h"
#include "game_options.h"
#include "language_window.h"
#include "main_menu.h"
#include "picture_box.h"
#include "program_state.h"
#include "resolution_notice.h"
#include "stand_in_window.h"

namespace orbellis::testing {

template <class Window>
class Watched : public Window {
public:
    template <class... Args>
    Watched(std::vector<std::string>& log, std::string name, Args&&... args)
        : Window(std::forward<Args>(args)...), log_(log), name_(std::move(name)) {}

protected:
    void FormActivate() override {
        log_.push_back(name_ + " activate");
        Window::FormActivate();
    }
    void FormClose() override {
        log_.push_back(name_ + " close");
        Window::FormClose();
    }
    void FormDeactivate() override {
        log_.push_back(name_ + " deactivate");
        Window::FormDeactivate();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Each run starts as the program does.
struct FreshProgramState {
    FreshProgramState() {
        FrenchMode = false;
        PlayerCount = 0;
        AnimationDelay = 0;
    }
};

struct ShellWindows : FreshProgramState {
    VirtualClock clock;
    WindowSystem system{clock};
    std::vector<std::string> handlers;
    // The player counts whose layout the board window was asked to show, one per game started.
    std::vector<int> layoutsShown;

    Watched<TFMenuFin> FMenuFin{handlers, "FMenuFin", system};
    Watched<StandInWindow> FPlateau{handlers, "FPlateau", system, QStringLiteral("FPlateau")};
    Watched<StandInWindow> FDemo{handlers, "FDemo", system, QStringLiteral("FDemo")};
    Watched<TFMenuJouer> FMenuJouer{handlers, "FMenuJouer", system, FPlateau,
                                    [this](int playerCount) { layoutsShown.push_back(playerCount); }};
    Watched<StandInWindow> Fregle{handlers, "Fregle", system, QStringLiteral("Fregle")};
    Watched<TFicheMenu> FicheMenu{handlers, "FicheMenu", system, Fregle, FDemo, FMenuJouer, FMenuFin};
    TFNoir FNoir{system};
    Watched<TFLangue> FLangue{handlers, "FLangue", system, FNoir, FicheMenu};
    Watched<TFBoite> FBoite{handlers, "FBoite", system, FNoir, FLangue};
    // Created by the test: its creation runs the whole start chain.
    std::optional<TFNoirResolution> FNoirResolution;

    Form& Window(const std::string& name) {
        for (auto& [form, formName] : Names()) {
            if (formName == name) {
                return *form;
            }
        }
        throw std::invalid_argument("no window " + name);
    }
    // "none" when no modal window is open.
    std::string NameOf(const Form* window) {
        for (auto& [form, formName] : Names()) {
            if (form == window) {
                return formName;
            }
        }
        return "none";
    }

private:
    std::vector<std::pair<Form*, std::string>> Names() {
        return {{&FMenuFin, "FMenuFin"},     {&FPlateau, "FPlateau"}, {&FDemo, "FDemo"},
                {&FMenuJouer, "FMenuJouer"}, {&Fregle, "Fregle"},     {&FicheMenu, "FicheMenu"},
                {&FLangue, "FLangue"},       {&FBoite, "FBoite"}};
    }
};

}  // namespace orbellis::testing
