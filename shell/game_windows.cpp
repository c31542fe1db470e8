// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_windows.h"

#include <random>

#include "computer_player.h"

namespace orbellis {

GameWindows::GameWindows(WindowSystem& system, const std::filesystem::path& dataFolder)
    : archive(dataFolder),
      FMenuFin(system),
      FPlateau(system),
      FDemo(system),
      FMenuJouer(
          system, FPlateau,
          {[this](int playerCount) { FPlateau.ShowLayout(playerCount); },
           [this](std::vector<Seat> seats) { FPlateau.OpenNewGame(std::move(seats)); },
           [this](const GameRecord& record, const Game& game) { FPlateau.OpenSavedGame(record, game); },
           [this]() -> std::optional<RecordReading> {
               std::optional<RecordReading> saved = archive.LoadCurrent();
               // A finished game is watched again, not resumed.
               if (saved && saved->record->result != RecordResult::Unfinished) {
                   return std::nullopt;
               }
               return saved;
           },
           [this] { return archive.CurrentUnchanged(); }}),
      Fregle(system),
      FicheMenu(system, Fregle, FDemo, FMenuJouer, FMenuFin),
      FNoir(system),
      FLangue(system, FNoir, FicheMenu),
      FBoite(system, FNoir, FLangue),
      system_(system) {
    FPlateau.SetArchive(&archive);
    // Each run draws its own seed, so that the computers do not play the same game every time.
    FPlateau.SetMoveChooser([seed = std::uint64_t{std::random_device{}()}](const Game& game, int level,
                                                                           const std::atomic<bool>& stop) {
        return ai::ChooseMove(game, level, stop, seed).path;
    });
    // Watch again: the game just played, in the demonstration's viewer over the board.
    FPlateau.SetWatchAgain([this](const GameRecord& record) {
        FDemo.OpenOnRecord(record);
        FDemo.ShowModal();
    });
    FDemo.SetSavedGames([this] {
        std::vector<std::string> files;
        for (const std::filesystem::path& file : archive.FinishedGames()) {
            files.push_back(file.string());
        }
        return files;
    });
}

int GameWindows::RunReplay(const GameRecord& record) {
    Settings& settings = system_.GetSettings();
    // Shown in the game's own language, this once: the language kept for the next run stays as it was.
    settings.french = record.language == "fr";
    // The pace the main menu gives every animation.
    settings.animationDelayMs = 20;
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
