// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_windows.h"

#include <random>

#include "ai/computer_player.h"

namespace orbellis {

GameWindows::GameWindows(WindowSystem& system, const std::filesystem::path& dataFolder)
    : archive(dataFolder),
      endMenu(system),
      board(system),
      demo(system),
      gameOptions(system, board,
                  {[this](int playerCount) { board.ShowLayout(playerCount); },
                   [this](std::vector<Seat> seats) { board.OpenNewGame(std::move(seats)); },
                   [this](const GameRecord& record, const Game& game) { board.OpenSavedGame(record, game); },
                   [this]() -> std::optional<RecordReading> {
                       std::optional<RecordReading> saved = archive.LoadCurrent();
                       // A finished game is watched again, not resumed.
                       if (saved && saved->record->result != RecordResult::Unfinished) {
                           return std::nullopt;
                       }
                       return saved;
                   },
                   [this] { return archive.CurrentUnchanged(); }}),
      tutorial(system),
      mainMenu(system, tutorial, demo, gameOptions, endMenu),
      backdrop(system),
      languageWindow(system, backdrop, mainMenu),
      pictureBox(system, backdrop, languageWindow),
      system_(system) {
    board.SetArchive(&archive);
    // Each run draws its own seed, so that the computers do not play the same game every time.
    board.SetMoveChooser([seed = std::uint64_t{std::random_device{}()}](const Game& game, int level,
                                                                        const std::atomic<bool>& stop) {
        return ai::ChooseMove(game, level, stop, seed).path;
    });
    // Watch again: the game just played, in the demonstration's viewer over the board.
    board.SetWatchAgain([this](const GameRecord& record) {
        demo.OpenOnRecord(record);
        demo.ShowModal();
    });
    demo.SetSavedGames([this] {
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
    demo.OpenOnRecord(record);
    demo.ShowModal();
    system_.RequestQuit();
    return 0;
}

int GameWindows::RunSession() {
    resolutionNotice.emplace(system_, pictureBox);
    return RunMainLoopAfterStartChain(system_, *resolutionNotice, endMenu);
}

}  // namespace orbellis
