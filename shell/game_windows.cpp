// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_windows.h"

#include <QTimer>
#include <random>

#include "ai/computer_player.h"
#include "online/online_games.h"

namespace orbellis {

GameWindows::GameWindows(WindowSystem& system, const std::filesystem::path& dataFolder)
    : archive_(dataFolder),
      system_(system),
      backdrop_(system),
      pictureBox_(system, backdrop_, [this]() -> Form& { return Windows().languageWindow; }),
      // Each run draws its own seed, so that the computers do not play the same game every time.
      chooser_([seed = std::uint64_t{std::random_device{}()}](const Game& game, int level,
                                                              const std::atomic<bool>& stop) {
          return ai::ChooseMove(game, level, stop, seed).path;
      }) {
    // The box is the first picture a person sees: the other windows are made while they look at it.
    pictureBox_.AfterFirstPicture([this] { Windows(); });
}

GameWindows::Beyond::Beyond(GameWindows& windows)
    : endMenu(windows.system_),
      board(windows.system_),
      demo(windows.system_),
      gameOptions(windows.system_, board,
                  {[this](int playerCount) { board.ShowLayout(playerCount); },
                   [this](std::vector<Seat> seats) { board.OpenNewGame(std::move(seats)); },
                   [this](const GameRecord& record, const Game& game) { board.OpenSavedGame(record, game); },
                   [&windows]() -> std::optional<RecordReading> {
                       std::optional<RecordReading> saved = windows.archive_.LoadCurrent();
                       // A finished game is watched again, not resumed.
                       if (saved && saved->record->result != RecordResult::Unfinished) {
                           return std::nullopt;
                       }
                       return saved;
                   },
                   [&windows] { return windows.archive_.CurrentUnchanged(); },
                   [&windows](std::vector<Seat> seats) { return windows.Online().PlayAcrossMachines(seats); },
                   [&windows] { return windows.Online().LogIn(); }}),
      tutorial(windows.system_),
      mainMenu(windows.system_, tutorial, demo, gameOptions, endMenu),
      languageWindow(windows.system_, windows.backdrop_, mainMenu) {
    board.SetArchive(&windows.archive_);
    board.SetMoveChooser(windows.chooser_);
    // Watch again: the game just played, in the demonstration's viewer over the board.
    board.SetWatchAgain([this](const GameRecord& record) {
        demo.OpenOnRecord(record);
        demo.Open();
    });
    demo.SetSavedGames([&windows] {
        std::vector<std::string> files;
        for (const std::filesystem::path& file : windows.archive_.FinishedGames()) {
            files.push_back(file.string());
        }
        return files;
    });
}

GameWindows::Beyond& GameWindows::Windows() {
    if (!beyond_) {
        beyond_ = std::make_unique<Beyond>(*this);
    }
    return *beyond_;
}

int GameWindows::RunReplay(const GameRecord& record) {
    Settings& settings = system_.GetSettings();
    // Shown in the game's own language, this once: the language kept for the next run stays as it was.
    settings.french = record.language == "fr";
    // The pace the main menu gives every animation.
    settings.animationDelayMs = 20;
    Windows().demo.OpenOnRecord(record);
    // The run is this one page: it ends when the page closes.
    Windows().demo.ShowModal();
    system_.RequestQuit();
    return 0;
}

GameWindows::~GameWindows() = default;

OnlineGames& GameWindows::Online() {
    if (!online_) {
        online_ = std::make_unique<OnlineGames>(system_, Windows().board, chooser_);
    }
    return *online_;
}

int GameWindows::RunSession() {
    // A player whose account is kept is logged in once the game shows, so that invitations reach them.
    if (!system_.GetSettings().accountAddress.empty()) {
        QTimer::singleShot(1000, [this] { Online().LogInQuietly(); });
    }
    resolutionNotice_.emplace(system_, pictureBox_);
    return RunMainLoopAfterStartChain(system_, *resolutionNotice_, Windows().endMenu);
}

}  // namespace orbellis
