// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/game_windows.h"

#include <QTimer>
#include <random>

#include "ai/computer_player.h"
#include "online/online_games.h"

namespace orbellis {

GameWindows::GameWindows(WindowSystem& system, const std::filesystem::path& dataFolder)
    : archive_(dataFolder),
      endMenu_(system),
      board_(system),
      demo_(system),
      gameOptions_(
          system, board_,
          {[this](int playerCount) { board_.ShowLayout(playerCount); },
           [this](std::vector<Seat> seats) { board_.OpenNewGame(std::move(seats)); },
           [this](const GameRecord& record, const Game& game) { board_.OpenSavedGame(record, game); },
           [this]() -> std::optional<RecordReading> {
               std::optional<RecordReading> saved = archive_.LoadCurrent();
               // A finished game is watched again, not resumed.
               if (saved && saved->record->result != RecordResult::Unfinished) {
                   return std::nullopt;
               }
               return saved;
           },
           [this] { return archive_.CurrentUnchanged(); },
           [this](std::vector<Seat> seats) { return Online().PlayAcrossMachines(seats); },
           [this] { return Online().LogIn(); }}),
      tutorial_(system),
      mainMenu_(system, tutorial_, demo_, gameOptions_, endMenu_),
      backdrop_(system),
      languageWindow_(system, backdrop_, mainMenu_),
      pictureBox_(system, backdrop_, languageWindow_),
      system_(system) {
    board_.SetArchive(&archive_);
    // Each run draws its own seed, so that the computers do not play the same game every time.
    chooser_ = [seed = std::uint64_t{std::random_device{}()}](const Game& game, int level,
                                                              const std::atomic<bool>& stop) {
        return ai::ChooseMove(game, level, stop, seed).path;
    };
    board_.SetMoveChooser(chooser_);
    // Watch again: the game just played, in the demonstration's viewer over the board.
    board_.SetWatchAgain([this](const GameRecord& record) {
        demo_.OpenOnRecord(record);
        demo_.ShowModal();
    });
    demo_.SetSavedGames([this] {
        std::vector<std::string> files;
        for (const std::filesystem::path& file : archive_.FinishedGames()) {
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
    demo_.OpenOnRecord(record);
    demo_.ShowModal();
    system_.RequestQuit();
    return 0;
}

GameWindows::~GameWindows() = default;

OnlineGames& GameWindows::Online() {
    if (!online_) {
        online_ = std::make_unique<OnlineGames>(system_, board_, chooser_);
    }
    return *online_;
}

int GameWindows::RunSession() {
    // A player whose account is kept is logged in once the game shows, so that invitations reach them.
    if (!system_.GetSettings().accountAddress.empty()) {
        QTimer::singleShot(1000, [this] { Online().LogInQuietly(); });
    }
    resolutionNotice_.emplace(system_, pictureBox_);
    return RunMainLoopAfterStartChain(system_, *resolutionNotice_, endMenu_);
}

}  // namespace orbellis
