// SPDX-License-Identifier: GPL-3.0-or-later
// The shell's windows wired as the game wires them, with bare windows for the board, the
// demonstration and the tutorial, each writing down its handlers as they run.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/backdrop.h"
#include "shell/end_menu.h"
#include "shell/game_options.h"
#include "shell/language_window.h"
#include "shell/main_menu.h"
#include "shell/picture_box.h"
#include "shell/resolution_notice.h"
#include "tests/shell/stand_in_window.h"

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
    // The games with friends afar asked for, and what the window is then told.
    std::vector<std::vector<Seat>> gamesAcrossMachines;
    Bilingual acrossMachinesAnswer;
    // The saved game the options window finds when it opens, and whether its file still holds it.
    std::optional<RecordReading> savedGame;
    bool savedStillThere = true;

    Watched<EndMenu> endMenu{handlers, "FMenuFin", system};
    Watched<StandInWindow> board{handlers, "FPlateau", system, QStringLiteral("FPlateau")};
    Watched<StandInWindow> demo{handlers, "FDemo", system, QStringLiteral("FDemo")};
    Watched<GameOptionsWindow> gameOptions{handlers, "FMenuJouer", system, board, Games()};
    Watched<StandInWindow> tutorial{handlers, "Fregle", system, QStringLiteral("Fregle")};
    Watched<MainMenu> mainMenu{handlers, "FicheMenu", system, tutorial, demo, gameOptions, endMenu};
    BackdropWindow backdrop{system};
    Watched<LanguageWindow> languageWindow{handlers, "FLangue", system, backdrop, mainMenu};
    Watched<PictureBox> pictureBox{handlers, "FBoite", system, backdrop, languageWindow};
    // Created by the test: its creation runs the whole start chain.
    GameOptionsWindow::Games Games() {
        GameOptionsWindow::Games games;
        games.showLayout = [this](int playerCount) { layoutsShown.push_back(playerCount); };
        games.openNew = [this](std::vector<Seat> seats) { newGames.push_back(std::move(seats)); };
        games.openSaved = [this](const GameRecord& record, const Game&) { resumedGames.push_back(record); };
        games.findSaved = [this] { return savedGame; };
        games.savedUnchanged = [this] { return savedStillThere; };
        games.playAcrossMachines = [this](std::vector<Seat> seats) {
            gamesAcrossMachines.push_back(std::move(seats));
            return acrossMachinesAnswer;
        };
        return games;
    }
    std::optional<ResolutionNotice> resolutionNotice;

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
        return {{&endMenu, "FMenuFin"},       {&board, "FPlateau"},   {&demo, "FDemo"},
                {&gameOptions, "FMenuJouer"}, {&tutorial, "Fregle"},  {&mainMenu, "FicheMenu"},
                {&languageWindow, "FLangue"}, {&pictureBox, "FBoite"}};
    }
};

}  // namespace orbellis::testing
