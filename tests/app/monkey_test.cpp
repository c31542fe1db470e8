// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the mouse: tens of thousands of presses and moves, with any button, Shift and Ctrl,
// anywhere on the window on top, through every window of the game on the virtual clock. After each
// one the game is whole: one chain of windows with one on top, every planet on a point of its own.
// The seed is printed; ORBELLIS_MONKEY_SEED and ORBELLIS_MONKEY_ACTIONS replay or lengthen a run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>

#include "rules/move_step.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

// Sends random mouse input to whole program sessions and checks the state of the game around each
// action. Monkey::Run builds a new ProgramRun for each session and queues the first Step; each
// Step makes one action and queues the next, which may run inside a window that the press has just
// opened. CheckWhole compares the chain of windows, their visibility and the planets shown. The
// first broken rule is kept in failure_, which ends the session and the run, and the test then
// reads the counters to see how far the monkey got.
long EnvNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    // An unset or empty variable gives the fallback. Text that does not start with a number gives
    // 0, since strtol converts nothing.
    return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

// A pointer move over a window, as the window system delivers it to the control under the pointer.
void HoverAt(QWidget* window, QPoint position) {
    // childAt gives null where no control lies under the point, and the window itself then gets
    // the event.
    QWidget* child = window->childAt(position);
    QWidget* target = child != nullptr ? child : window;
    // The event needs the target's own coordinates: window point (120, 80) over a control at (100,
    // 50) becomes (20, 30).
    const QPoint local = target->mapFrom(window, position);
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent returns after the event has been handled, so it can live on the stack.
    QApplication::sendEvent(target, &move);
}

// One generator feeds each choice, so adding, removing or reordering a call to Chance changes the
// actions that follow it for the same seed.
class Monkey {
public:
    Monkey(unsigned seed, long actions) : random_(seed), actionsLeft_(actions) {}

    // Runs whole sessions one after the other (the end menu's ball ends one) until every action
    // has been made or an invariant breaks.
    void Run() {
        while (actionsLeft_ > 0 && failure_.empty()) {
            session_ = std::make_unique<ProgramRun>();
            const int number = ++sessions_;
            // Queued before RunSession, which blocks; the timer fires once an event loop of the
            // session runs. The number ties the step to this session.
            QTimer::singleShot(0, [this, number] { Step(number); });
            const int status = session_->program.RunSession();
            // These checks come before the reset because Expect and NameOf still look at the
            // session.
            Expect(status == 0, "the session ended with status " + std::to_string(status));
            Expect(session_->system.Chain().empty(), "windows left in the chain after the session");
            Expect(inFlight_.empty(), "a press never returned");
            // The text is built even when the check holds, so front() must not be reached on an
            // empty list.
            Expect(session_->warnings.empty(),
                   "warning: " + (session_->warnings.empty() ? std::string() : session_->warnings.front()));
            // Without this reset the next make_unique would build the new session while the old
            // one still exists.
            session_.reset();
        }
    }

    const std::string& Failure() const { return failure_; }
    int Sessions() const { return sessions_; }
    long Actions() const { return actions_; }
    // Presses made on each window, by its name.
    const std::map<std::string, long>& PressesOn() const { return pressesOn_; }
    long BoardMoves() const { return boardMoves_; }
    int DeepestDemoMove() const { return deepestDemoMove_; }
    int DeepestTutorialPage() const { return deepestTutorialPage_; }

private:
    TestAccess::Windows& W() { return session_->windows; }
    WindowSystem& System() { return session_->system; }

    // Gives 0 to n - 1; n must be above zero.
    int Chance(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    QPoint Near(QPoint centre, int spread) {
        // With a spread of 3 around x = 100 the result lies from 97 to 103. The braces fix the
        // order of the draws, x before y.
        return {centre.x() - spread + Chance(2 * spread + 1), centre.y() - spread + Chance(2 * spread + 1)};
    }
    QPoint Near(const HotZone& zone) { return Near(Centre(zone), zone.r / 2); }

    // Keeps the first failure and drops later ones, so the text names the action where things
    // first went wrong. It does not stop its caller, so code after it must cope with the condition
    // being false.
    void Expect(bool holds, const std::string& what) {
        if (holds || !failure_.empty()) {
            return;
        }
        std::ostringstream text;
        text << "action " << actions_ << " (session " << sessions_ << ", on " << NameOf(lastWindow_) << " at "
             << lastWhere_.x() << "," << lastWhere_.y() << " button " << lastButton_ << " modifiers "
             << lastModifiers_.toInt() << "): " << what;
        failure_ = text.str();
        // The quit makes RunSession return to Run, whose loop then ends because failure_ is no
        // longer empty.
        if (session_ && !System().QuitRequested()) {
            System().RequestQuit();
        }
    }

    // Compares addresses and reads nothing through the pointer, which may come from an earlier
    // session. The names are also the keys of pressesOn_ and must match the list at the end of the
    // test.
    std::string NameOf(const Form* form) {
        if (!session_ || form == nullptr) {
            return "none";
        }
        const std::pair<const Form*, const char*> names[] = {
            {&W().pictureBox, "FBoite"},      {&W().languageWindow, "FLangue"}, {&W().mainMenu, "FicheMenu"},
            {&W().gameOptions, "FMenuJouer"}, {&W().board, "FPlateau"},         {&W().demo, "FDemo"},
            {&W().tutorial, "Fregle"},        {&W().endMenu, "FMenuFin"}};
        for (const auto& [known, name] : names) {
            if (known == form) {
                return name;
            }
        }
        return "another window";
    }

    // One action per turn of whichever loop is current: a press that opens a window lets the next
    // actions run inside it.
    void Step(int session) {
        // A step is queued before each press, so one can be left over when that press ends the
        // session. If it fires during session 2 with number 1, it returns here.
        if (session != sessions_ || !session_ || System().QuitRequested()) {
            return;
        }
        // When the last press opened a window, that press has not returned and its own check has
        // not run, so this is the first look at the new state.
        CheckWhole("before");
        if (!failure_.empty()) {
            return;
        }
        // Tested after the check, so the state left by the last action is still examined before
        // the session is told to quit.
        if (actionsLeft_ <= 0) {
            System().RequestQuit();
            return;
        }
        --actionsLeft_;
        ++actions_;
        Form* top = System().Top();
        lastWindow_ = top;
        if (Chance(10) == 0) {
            // A move never opens a window: the next action follows it in this loop.
            lastWhere_ = QPoint(Chance(Form::kWidth), Chance(Form::kHeight));
            lastButton_ = Qt::NoButton;
            lastModifiers_ = Qt::NoModifier;
            HoverAt(top, lastWhere_);
            CheckWhole("after a move");
            QTimer::singleShot(0, [this, session] { Step(session); });
            return;
        }
        // The left button gets three entries of five; right and middle get one each.
        const std::array<Qt::MouseButton, 5> buttons{Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                     Qt::RightButton, Qt::MiddleButton};
        lastButton_ = buttons[static_cast<std::size_t>(Chance(5))];
        lastModifiers_ = Qt::NoModifier;
        // Shift and Ctrl are drawn separately, so about one press in 36 has both.
        if (Chance(6) == 0) {
            lastModifiers_ |= Qt::ShiftModifier;
        }
        if (Chance(6) == 0) {
            lastModifiers_ |= Qt::ControlModifier;
        }
        lastWhere_ = Chance(3) == 0 ? QPoint(Chance(Form::kWidth), Chance(Form::kHeight)) : Aim(top);
        ++pressesOn_[NameOf(top)];
        // Taken before the press, so that a move can be told by the change of text afterwards.
        const std::string lastMove = TestAccess::Controller(W().board).LastMove();

        // Must come before PressAt: if the press opens a window, PressAt returns only when that
        // window closes, and a step queued later would leave the new window without input.
        QTimer::singleShot(0, [this, session] { Step(session); });
        // Remembers how long the chain was before the press. The entry stays while the press is
        // under way, with those of nested presses after it.
        inFlight_.push_back(System().Chain().size());
        PressAt(top, lastWhere_, lastButton_, lastModifiers_);
        inFlight_.pop_back();
        // The press, or a step nested in it, may have ended the session; nothing is counted or
        // checked while it closes down.
        if (session != sessions_ || System().QuitRequested()) {
            return;
        }
        if (top == &W().board && !TestAccess::Controller(W().board).LastMove().empty() &&
            TestAccess::Controller(W().board).LastMove() != lastMove) {
            ++boardMoves_;
        }
        deepestDemoMove_ = std::max(deepestDemoMove_, W().demo.DemoMoveNumber());
        deepestTutorialPage_ = std::max(deepestTutorialPage_, W().tutorial.TutorialPage());
        CheckWhole("after the press");
    }

    // Where a player who knows the window would press: its balls, and on the board its planets,
    // their destinations and the points; leaving a window is rarer than using it.
    QPoint Aim(Form* top) {
        TestAccess::Windows& w = W();
        if (top == &w.languageWindow) {
            return Near(Chance(2) == 0 ? kFrenchFlag : kEnglishFlag);
        }
        if (top == &w.mainMenu) {
            // Picks 0 to 29 share the three ways on in tens; only 30 goes to the end menu, which
            // would finish the session.
            const int pick = Chance(31);
            return Near(pick < 10   ? kMenuTutorial
                        : pick < 20 ? kMenuDemonstration
                        : pick < 30 ? kMenuOptions
                                    : kMenuEnd);
        }
        if (top == &w.gameOptions) {
            // Picks 0 to 2 go up, 3 to 5 down, 6 to 9 start the game and 10 goes back.
            const int pick = Chance(11);
            return pick < 3   ? Near(kOptionsUp, 3)
                   : pick < 6 ? Near(kOptionsDown, 3)
                              : Near(pick < 10 ? kOptionsGo : kOptionsBack);
        }
        if (top == &w.demo || top == &w.tutorial) {
            const bool demo = top == &w.demo;
            // Twelve picks go forward, seven back and one quits, so the walk drifts towards the
            // later pages and moves.
            const int pick = Chance(20);
            return Near(pick < 12   ? (demo ? kDemoNext : kTutorialNext)
                        : pick < 19 ? (demo ? kDemoPrevious : kTutorialPrevious)
                                    : kScriptedQuit);
        }
        if (top == &w.endMenu) {
            return Near(kEndQuit);
        }
        if (top == &w.board) {
            return AimOnBoard();
        }
        // The picture box has no branch above, so it is pressed anywhere.
        return QPoint(Chance(Form::kWidth), Chance(Form::kHeight));
    }

    QPoint AimOnBoard() {
        BoardWindow& board = W().board;
        Game& game = board.GetGame();
        TurnController& controller = TestAccess::Controller(board);
        const int players = game.Players();
        const int planets = players == 2 ? 7 : 6;
        const int pick = Chance(100);
        // When nothing is selected, or the selected planet has no move, a pick below 35 falls
        // through to the next test. The player's own planets then get 55 picks in 100 instead of
        // 20, which soon leads to a selection.
        if (pick < 35 && controller.SelectionState() != TurnController::kNothingSelected) {
            const auto& candidates = game.Moves(game.CurrentPlayer(), controller.SelectedIndex());
            if (!candidates.empty()) {
                const std::optional<MoveStep> last = LastStep(
                    candidates[static_cast<std::size_t>(Chance(static_cast<int>(candidates.size())))], {});
                if (last) {
                    // While an ejection is being chosen, half the presses aim at the landing point
                    // and half at the arrival.
                    const bool landing = controller.SelectionState() == TurnController::kEjectionChoice &&
                                         last->Ejects() && Chance(2) == 0;
                    const Point p = landing ? StepLanding(*last) : StepArrival(*last);
                    // Point circles are numbered down each column: column 1 starts at 1, and
                    // column 2, row 3 is kBoardSize + 3.
                    return CentreIn(&board, TestAccess::PointCircle(board, (p.col - 1) * kBoardSize + p.row));
                }
            }
        }
        if (pick < 55) {
            return CentreIn(&board,
                            TestAccess::PlanetCircle(board, game.CurrentPlayer(), 1 + Chance(planets)));
        }
        if (pick < 75) {
            return CentreIn(&board, TestAccess::PointCircle(board, 1 + Chance(kPointCircleCount)));
        }
        if (pick < 85) {
            return CentreIn(&board,
                            TestAccess::PlanetCircle(board, 1 + Chance(players), 1 + Chance(planets)));
        }
        const std::array<HotZone, 3> aids{BoardWindow::kCancelZone, BoardWindow::kDestinationsZone,
                                          BoardWindow::kCentresZone};
        // Picks 85 to 98 go to the three aids and only 99 to Quit, so a game usually lasts long
        // enough for moves to be made.
        return pick < 99 ? Near(aids[static_cast<std::size_t>(Chance(3))]) : Near(BoardWindow::kQuitZone);
    }

    // The window that opens each one, as the menus lead.
    const Form* Opener(const Form* form) {
        TestAccess::Windows& w = W();
        if (form == &w.languageWindow) {
            return &w.pictureBox;
        }
        if (form == &w.mainMenu) {
            return &w.languageWindow;
        }
        if (form == &w.tutorial || form == &w.demo || form == &w.gameOptions || form == &w.endMenu) {
            return &w.mainMenu;
        }
        if (form == &w.board) {
            return &w.gameOptions;
        }
        // The picture box has no opener, so it can never be accepted above another window.
        return nullptr;
    }

    bool InChain(const Form* form) {
        const auto& chain = System().Chain();
        return std::find(chain.begin(), chain.end(), form) != chain.end();
    }

    void CheckWhole(const char* when) {
        // After a failure or a quit request the windows may be closing, and the rules below need
        // not hold.
        if (!failure_.empty() || System().QuitRequested()) {
            return;
        }
        const std::string at = std::string(" (") + when + ")";
        TestAccess::Windows& w = W();
        const auto& chain = System().Chain();
        Expect(!chain.empty(), "the chain of windows is empty" + at);
        // Expect has noted the failure but goes on, and front() and back() need a chain that is
        // not empty.
        if (chain.empty()) {
            return;
        }
        // The box, then the language window over it, then the main menu, each closing beneath the next.
        Expect(chain.front() == &w.pictureBox || chain.front() == &w.languageWindow || chain.front() == &w.mainMenu,
               "the chain starts at " + NameOf(chain.front()) + at);
        // Only the main menu may have windows above it; the two before it must stand alone.
        Expect(chain.front() == &w.mainMenu || chain.size() == 1, "the chain goes on from the start chain" + at);
        for (std::size_t i = 1; i < chain.size(); ++i) {
            // For main menu, options, board, the opener of the board is the options window and
            // that of the options is the main menu.
            Expect(Opener(chain[i]) == chain[i - 1],
                   NameOf(chain[i]) + " stands on " + NameOf(chain[i - 1]) + at);
        }
        for (const Form* form : chain) {
            Expect(form->IsModalOpen(), NameOf(form) + " is in the chain but not open" + at);
        }
        Expect(chain.back()->isVisible(), "the window on top is hidden" + at);
        // Exactly the windows of the chain are on screen, besides the black backdrop and notice.
        for (const Form* form :
             std::initializer_list<const Form*>{&w.pictureBox, &w.languageWindow, &w.mainMenu, &w.gameOptions,
                                                &w.board, &w.demo, &w.tutorial, &w.endMenu}) {
            // Checks both ways: a window outside the chain must be hidden, and one lower in the
            // chain must stay visible beneath the top.
            Expect(form->isVisible() == InChain(form),
                   NameOf(form) + (form->isVisible() ? " is shown outside" : " is hidden inside") +
                       " the chain" + at);
        }
        // Every press still under way opened a window that is still open.
        for (std::size_t i = 0; i < inFlight_.size(); ++i) {
            // With the menu alone a press notes 1 and opens the options; a press there notes 2 and
            // opens the board. The list 1, 2 rises and stays below the chain's length of 3.
            Expect(inFlight_[i] < chain.size() && (i == 0 || inFlight_[i - 1] < inFlight_[i]),
                   "a press has not returned" + at);
        }
        CheckBoard(at);
        CheckScripted(w.demo, kDemoColumnShift, 2, 7, at);
        CheckScripted(w.tutorial, 0, kColourCount, TutorialWindow::kPlanetsPerColour, at);
    }

    // The board: every playing planet on a point of its own, its circle where its record says; no
    // other planet on show.
    void CheckBoard(const std::string& at) {
        BoardWindow& board = W().board;
        Game& game = board.GetGame();
        const bool open = InChain(&board);
        // A closed board counts as zero players, so the loop below then expects each planet to be
        // hidden.
        const int players = open ? game.Players() : 0;
        const int planets = players == 2 ? 7 : 6;
        // Rows and columns count from 1, hence the extra place.
        bool taken[kBoardSize + 1][kBoardSize + 1] = {};
        if (open) {
            Expect(game.IsConsistent(), "the board is not consistent" + at);
            Expect(TestAccess::Stage(board).Shows(game.GetBoard()), "the circles do not show the game" + at);
        }
        for (int colour = 1; colour <= kColourCount; ++colour) {
            for (int index = 1; index <= kMaxPlanets; ++index) {
                const std::string planet =
                    "board planet " + std::to_string(colour) + "/" + std::to_string(index);
                const ShownPlanet& shown = TestAccess::Stage(board).Shown(colour, index);
                const CircleShape* circle = TestAccess::PlanetCircle(board, colour, index);
                // The loops also cover colours and numbers not in play, so a planet left over from
                // a larger game is found; with three players, number 7 must be hidden.
                const bool playing = colour <= players && index <= planets;
                Expect(circle->isVisible() == playing,
                       planet + (playing ? " lost" : " shown off the game") + at);
                Expect(shown.visible == playing, planet + " stage disagrees on visibility" + at);
                if (!playing) {
                    continue;
                }
                Expect(circle->pos() == QPoint(shown.left, shown.top),
                       planet + " circle is not where the stage has it" + at);
                const Point p = SeenPoint(circle, 0);
                Expect(p.row >= 1, planet + " stands between points" + at);
                // A circle off the points has already been reported; the guard keeps it from being
                // used as an index.
                if (p.row >= 1) {
                    Expect(!taken[p.row][p.col], "two planets on one point of the board" + at);
                    taken[p.row][p.col] = true;
                }
            }
        }
    }

    // The demonstration and the tutorial: each planet shown stands on a point of its own; with the
    // window closed none is shown.
    void CheckScripted(Form& window, int columnShift, int colours, int planets, const std::string& at) {
        const bool open = InChain(&window);
        bool taken[kBoardSize + 1][kBoardSize + 1] = {};
        int shown = 0;
        for (int colour = 1; colour <= kColourCount; ++colour) {
            for (int index = 1; index <= planets; ++index) {
                const CircleShape* circle = &window == &W().demo ? W().demo.Planet(colour, index)
                                                                 : W().tutorial.Planet(colour, index);
                // A null circle means the window has no planet under that number, which is no
                // failure.
                if (circle == nullptr || !circle->isVisible()) {
                    continue;
                }
                ++shown;
                const std::string planet =
                    NameOf(&window) + " planet " + std::to_string(colour) + "/" + std::to_string(index);
                Expect(open, planet + " shown while the window is closed" + at);
                // The loop runs over each colour, not just those in play, so a third colour in the
                // demonstration is noticed here.
                Expect(colour <= colours, planet + " is of a colour the window does not play" + at);
                const Point p = SeenPoint(circle, columnShift);
                Expect(p.row >= 1, planet + " stands between points" + at);
                if (p.row >= 1) {
                    Expect(!taken[p.row][p.col], NameOf(&window) + ": two planets on one point" + at);
                    taken[p.row][p.col] = true;
                }
            }
        }
        if (open && &window == &W().demo) {
            // No planet of the demonstration ever leaves the board.
            Expect(shown == 2 * kMaxPlanets, "a planet of the demonstration is lost" + at);
        }
    }

    std::mt19937 random_;
    // Shared by the sessions: a new one goes on with what the last left over.
    long actionsLeft_;
    long actions_ = 0;
    int sessions_ = 0;
    // Null between sessions, which Step and NameOf test before they use it.
    std::unique_ptr<ProgramRun> session_;
    // The chain's length when each press still under way was made, oldest first.
    std::vector<std::size_t> inFlight_;
    std::string failure_;
    // Not owned, and not cleared when the session is destroyed; use it for comparing addresses
    // only.
    const Form* lastWindow_ = nullptr;
    QPoint lastWhere_;
    Qt::MouseButton lastButton_ = Qt::NoButton;
    Qt::KeyboardModifiers lastModifiers_;
    std::map<std::string, long> pressesOn_;
    long boardMoves_ = 0;
    int deepestDemoMove_ = 0;
    int deepestTutorialPage_ = 0;
};

TEST(Monkey, RandomPressesAndMovesOnEveryWindowKeepTheGameWhole) {
    // The fixed fallback gives a run without the variable the same seed each time.
    const auto seed = static_cast<unsigned>(EnvNumber("ORBELLIS_MONKEY_SEED", 20240611));
    const long actions = EnvNumber("ORBELLIS_MONKEY_ACTIONS", ORBELLIS_MONKEY_ACTIONS_DEFAULT);
    std::cout << "monkey seed " << seed << ", " << actions << " actions" << std::endl;
    SCOPED_TRACE("ORBELLIS_MONKEY_SEED=" + std::to_string(seed) +
                 " ORBELLIS_MONKEY_ACTIONS=" + std::to_string(actions));

    Monkey monkey(seed, actions);
    monkey.Run();

    // A broken rule stops the test here, since the counts of a run cut short would only add
    // further failures.
    ASSERT_EQ(monkey.Failure(), "");
    EXPECT_EQ(monkey.Actions(), actions);
    std::cout << "monkey: " << monkey.Sessions() << " sessions, " << monkey.BoardMoves() << " board moves;";
    for (const auto& [window, presses] : monkey.PressesOn()) {
        std::cout << " " << window << " " << presses;
    }
    std::cout << std::endl;
    // The presses went everywhere: every window was reached, games were played, the scripts walked.
    for (const char* window :
         {"FBoite", "FLangue", "FicheMenu", "FMenuJouer", "FPlateau", "FDemo", "Fregle", "FMenuFin"}) {
        // A window gets an entry in the map with its first press, so a count of 0 means it was
        // never pressed.
        EXPECT_GT(monkey.PressesOn().count(window), 0u) << window;
    }
    // More than one session shows that the end menu was used and the program started again. These
    // checks need enough actions, so a very short run can fail them with no rule broken.
    EXPECT_GT(monkey.Sessions(), 1);
    EXPECT_GT(monkey.BoardMoves(), 0);
    EXPECT_GT(monkey.DeepestDemoMove(), 0);
    EXPECT_GT(monkey.DeepestTutorialPage(), 0);
}

}  // namespace
}  // namespace orbellis::testing
