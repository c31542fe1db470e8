// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration: White and Black replay a fixed game on a board of their own, one move per press
// on the right arrow, one move taken back per press on the left arrow. Its "your games" ball switches it to
// the player's own finished games, newest first, replayed the same way, and back to the demonstration after
// the oldest. A kept game can also play by itself (Space or its ball), jump to its start or its end (Home,
// End), and a held arrow goes on stepping. The shell creates the one instance, demo, and opens it from the
// main menu.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/planet_stage.h"
#include "platform/bilingual.h"
#include "rules/board_model.h"
#include "scripted/standing_graph.h"
#include "scripted/stepped_window.h"
#include "session/game_record.h"

class QWidget;

namespace orbellis {

class AnalysisThread;
class Picture;

// What the viewer says over a kept game: who played each colour, how the game ended and the move shown.
Bilingual KeptGameHeader(const GameRecord& record, int moveShown);

class DemoWindow : public SteppedWindow {
    Q_OBJECT
public:
    explicit DemoWindow(WindowSystem& system);
    ~DemoWindow() override;

    static constexpr HotZone kSavedGamesZone{505, 405, 20};
    // The ball that plays and pauses a kept game; shown only for one.
    static constexpr HotZone kPlayZone{547, 287, 15};

    // The planet controls by colour number: 1 White, 2 Black, 3 Blue, 4 Red.
    CircleShape* Planet(int colour, int index) const { return stage_->Circle(colour, index); }
    // How many moves of the game shown stand played.
    int DemoMoveNumber() const { return demoMoveNumber_; }
    // Which game is shown: -1 for the demonstration, else the index of the saved game (0 the newest).
    int SavedGameShown() const { return savedGameShown_; }

    // A move forward, animated, or back, in its turn.
    void DemoNext();
    void DemoPrevious();
    // The "your games" ball: the next saved game, older each time, then the demonstration again.
    void ShowNextSavedGame();
    // A kept game plays one move after the other until its end, or stops where it stands.
    void PlayOrPause();
    bool Playing() const { return playing_; }
    // A kept game shown after `moves` of its moves, at once.
    void JumpTo(int moves);
    // A kept game shown just before its next turning point after the move shown (the first again after
    // the last), so that the next move played is the one that turned the game.
    void JumpToNextTurn();
    // The graph of who was ahead, shown for a kept game in place of the layout picture.
    const StandingGraph& Graph() const { return *graph_; }

    // The files of the player's finished games, newest first.
    void SetSavedGames(std::function<std::vector<std::string>()> savedGames) {
        savedGames_ = std::move(savedGames);
    }
    // The next opening shows this game rather than the demonstration.
    void OpenOnRecord(GameRecord record) { openOn_ = std::move(record); }

protected:
    void FormActivate() override;
    void FormClose() override;
    Task Previous() override;
    Task Next() override;
    Steps StepNames() const override {
        return {{QStringLiteral("coup précédent"), QStringLiteral("previous move")},
                {QStringLiteral("coup suivant"), QStringLiteral("next move")}};
    }
    // Y or V: your games, as a press on their ball. For a kept game, Space: its play ball; Home and End: its
    // start and its end; T: its next turning point; a held arrow goes on stepping.
    void keyPressEvent(QKeyEvent* event) override;

public:
    std::vector<KeyHelpLine> KeyHelp() const override;

protected:
private:
    // What the window replays: the demonstration's script, or a recorded game.
    struct Replay {
        std::vector<std::string> moves;
        Position start;
        std::optional<GameRecord> record;  // none for the demonstration
    };

    // Move k (1..), or the empty text past the last one, which is how the end of a game is seen.
    std::string_view Entry(int k) const;
    void Show(Replay replay);
    void SayPlaying();
    void SayBeginning();
    void SayEnd();
    Task PlaceDemoPlanets();
    // The demonstration's planets placed one by one, then its first move marked.
    Task OpenDemonstration();
    Task NextMove();
    void PreviousMove();
    Task PlayOrPauseNow();
    void LoadDemoScript();
    void MarkMover(int k);
    void UnmarkMover(int k);
    Task PlayDemoMove(std::string path);
    void UndoDemoMove(std::string_view path);
    void HidePlanets();
    bool KeptGame() const { return replay_.record.has_value(); }
    bool AtEnd() const;
    // Stops a kept game that plays, and shows the ball that starts it again.
    void StopPlaying();
    void ShowPlayBall();
    Task PlayNextMove(int run);
    // The next move of a kept game that plays, after a rest.
    void PlayLater(int run);
    // The demonstration's planets put on its board; the order they were put in.
    std::vector<PlanetRef> PlaceInOrder();
    // One move forward without its animation.
    void StepAtOnce();
    void HeardStanding(int move, const ai::Standing& standing);

    Board board_;
    std::array<Picture*, 5> layoutPictures_{};
    QWidget* boardPanel_ = nullptr;
    Picture* boardPicture_ = nullptr;
    std::unique_ptr<PlanetStage> stage_;
    Replay replay_;
    int demoMoveNumber_ = 0;
    int savedGameShown_ = -1;
    std::function<std::vector<std::string>()> savedGames_;
    std::optional<GameRecord> openOn_;
    // The play ball, with its sign for a game that stands (lire) or plays (pause).
    Picture* playBall_ = nullptr;
    Picture* pauseBall_ = nullptr;
    bool playing_ = false;
    // Which run of play a move waiting for its turn belongs to: a stop ends the run.
    int playRun_ = 0;
    StandingGraph* graph_ = nullptr;
    std::unique_ptr<AnalysisThread> analysis_;
};

}  // namespace orbellis
