// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_windows.h"

#include <random>

#include "computer_player.h"
#include "program_state.h"

namespace orbellis {

GameWindows::GameWindows(WindowSystem& system, const std::filesystem::path& dataFolder)
    : archive(dataFolder),
      FMenuFin(system),
      FPlateau(system),
      FDemo(system),
      FMenuJouer(system, FPlateau, [this](int playerCount) { FPlateau.ShowLayout(playerCount); },
                 {[this] {
                      const auto saved = archive.LoadCurrent();
                      return saved && saved->record->result == RecordResult::Unfinished;
                  },
                  [this] {
                      const auto saved = archive.LoadCurrent();
                      if (!saved || !saved->record) {
                          return 2;
                      }
                      FPlateau.ResumeAtNextOpening(*saved->record, *saved->game);
                      return saved->record->start.players;
                  }}),
      Fregle(system),
      FicheMenu(system, Fregle, FDemo, FMenuJouer, FMenuFin),
      FNoir(system),
      FLangue(system, FNoir, FicheMenu),
      FBoite(system, FNoir, FLangue),
      system_(system) {
    // Each run draws its own seed, so that the computers do not play the same game every time.
    FPlateau.SetMoveChooser([seed = std::uint64_t{std::random_device{}()}](const Game& game, int level,
                                                                           const std::atomic<bool>& stop) {
        return ai::ChooseMove(game, level, stop, seed).path;
    });
    FPlateau.SetGameKeeper({[this](const GameRecord& record) { return archive.SaveCurrent(record); },
                            [this](const GameRecord& record) { return archive.KeepFinished(record); }});
    FDemo.SetSavedGames([this] {
        std::vector<std::string> files;
        for (const std::filesystem::path& file : archive.FinishedGames()) {
            files.push_back(file.string());
        }
        return files;
    });
}

int GameWindows::RunReplay(const GameRecord& record) {
    FrenchMode = record.language == "fr";
    // The pace the main menu gives every animation.
    AnimationDelay = 20;
    FDemo.OpenOnRecord(record);
    FDemo.ShowModal();
    system_.RequestQuit();
    return 0;
}

int GameWindows::RunSession() {
    FNoirResolution.emplace(system_, FBoite);
    return RunMainLoopAfterStartChain(system_, *FNoirResolution, FMenuFin);
}

}  // namespace orbellis
