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

struct ShellWindows {
    VirtualClock clock;
    // Each run starts as the program does.
    Settings settings;
    WindowSystem system{clock, settings};
    std::vector<std::string> handlers;
    // The player counts whose layout the board window was asked to show, one per game started.
    std::vector<int> layoutsShown;
    // The games the options window started: the seats of each new one, the record of each resumed one.
    std::vector<std::vector<Seat>> newGames;
    std::vector<GameRecord> resumedGames;
    // The saved game the options window finds when it opens, and whether its file still holds it.
    std::optional<RecordReading> savedGame;
    bool savedStillThere = true;

    Watched<TFMenuFin> FMenuFin{handlers, "FMenuFin", system};
    Watched<StandInWindow> FPlateau{handlers, "FPlateau", system, QStringLiteral("FPlateau")};
    Watched<StandInWindow> FDemo{handlers, "FDemo", system, QStringLiteral("FDemo")};
    Watched<TFMenuJouer> FMenuJouer{handlers, "FMenuJouer", system, FPlateau, Games()};
    Watched<StandInWindow> Fregle{handlers, "Fregle", system, QStringLiteral("Fregle")};
    Watched<TFicheMenu> FicheMenu{handlers, "FicheMenu", system, Fregle, FDemo, FMenuJouer, FMenuFin};
    TFNoir FNoir{system};
    Watched<TFLangue> FLangue{handlers, "FLangue", system, FNoir, FicheMenu};
    Watched<TFBoite> FBoite{handlers, "FBoite", system, FNoir, FLangue};
    // Created by the test: its creation runs the whole start chain.
    TFMenuJouer::Games Games() {
        TFMenuJouer::Games games;
        games.showLayout = [this](int playerCount) { layoutsShown.push_back(playerCount); };
        games.openNew = [this](std::vector<Seat> seats) { newGames.push_back(std::move(seats)); };
        games.openSaved = [this](const GameRecord& record, const Game&) { resumedGames.push_back(record); };
        games.findSaved = [this] { return savedGame; };
        games.savedUnchanged = [this] { return savedStillThere; };
        return games;
    }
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
