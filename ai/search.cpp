// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/search.h"

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <thread>
#include <unordered_map>
#include <vector>

#include "ai/search_position.h"
#include "ai/transposition_table.h"

namespace orbellis::ai {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxPly = 64;
// More threads than this gain little: the helpers' work overlaps more and more.
constexpr int kMaxThreads = 8;

std::uint64_t NextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

bool IsWinScore(int score) {
    return score > kWinScore - 1000 || score < -(kWinScore - 1000);
}

// How often each position has been reached in the game so far, the present one included.
std::unordered_map<PositionKey, int> PositionsReached(const Game& game) {
    std::unordered_map<PositionKey, int> counts;
    Game past(game, {});
    ++counts[KeyOf(past.GetPosition())];
    while (past.TakeBack()) {
        ++counts[KeyOf(past.GetPosition())];
    }
    return counts;
}

struct RootMove {
    std::string path;
    PathEffect effect;
    int bonus = 0;
    int score = -kInfinity;
};

class Searcher {
public:
    // `table` may be shared with the searchers helping this one.
    Searcher(const Game& game, const SearchSettings& settings, const std::atomic<bool>& stop,
             TranspositionTable& table)
        : settings_(settings),
          stop_(stop),
          start_(Clock::now()),
          position_(game.GetPosition()),
          root_(game.CurrentPlayer()),
          table_(table),
          game_(game) {
        moves_.resize(kMaxPly + 1);
        order_.resize(kMaxPly + 1);
    }

    SearchResult Run();

private:
    // Searchers of their own for the other threads, which share the table and search root moves
    // alongside this one.
    void MakeHelpers();
    // The moves of the player to move, in the seed's order, each with its bonus.
    std::vector<RootMove> RootMoves();
    // Judges each root move one move ahead and keeps the ones to search, best first; a move that wins at
    // once is returned instead.
    std::optional<std::string> SortRootMoves(std::vector<RootMove>& moves);
    // Whether the best move has settled: the same at the last two depths completed, from the depth of a
    // whole round of the others' replies on, while the next depth would not end before the cap.
    struct Settling {
        static constexpr int kSettledDepth = 5;
        std::string lastBest;
        bool sameBest = false;
        Clock::time_point lastEnded;
        Clock::duration lastTook{0};
        Clock::duration previousTook{0};
        void Completed(int depth, const std::string& best, Clock::time_point now);
        bool Settled(Clock::time_point deadline) const;
    };
    // Searches the root moves a layer deeper at a time until the depth, the time or a win ends it, keeping
    // the best move of the deepest search completed in `result`.
    void Deepen(std::vector<RootMove>& moves, SearchResult& result);
    // One search of every root move to `depth`: where the best stands in `moves`, or nothing when the search
    // stopped before the first was done. After a stop, the best stands among the moves searched whole.
    std::optional<std::size_t> SearchRoot(int depth, std::vector<RootMove>& moves);
    // The moves after the first, shared out between this thread and the helpers: each takes the next move
    // not yet taken, bounded by the best score any has found so far. Marks in `searched` the moves whose
    // search ended.
    void SearchRestTogether(int depth, std::vector<RootMove>& moves, int firstBest,
                            std::vector<char>& searched);
    // Searches root move `move` to `depth`, bounded below by `best` (bonus included); false when stopped.
    bool SearchRootMove(int depth, RootMove& move, int best);
    // The count of positions, the time taken and whether the search was stopped.
    SearchResult& Finished(SearchResult& result) const;
    int AlphaBeta(int depth, int alpha, int beta, int ply);
    int BestReply(int depth, int alpha, int beta, int ply, bool ownLayer);
    // The moves listed for `ply`, made by `mover` (0 for the opponents' layer), searched by alpha-beta.
    int SearchMoves(int depth, int alpha, int beta, int ply, bool maximising, int mover, PositionKey key);
    // The worth for the searching player of the position after a move, `ply` moves from the root, when
    // it ends the game or the search.
    int Leaf(int ply) const;
    int Evaluation() const;
    // The search's worth of the position the last move made: a win ends it; otherwise a deeper search.
    int AfterMove(int mover, int depth, int alpha, int beta, int ply);
    void OrderMoves(int ply, int ttMove, bool descending);
    void CountNode() {
        ++nodes_;
        if ((nodes_ & 15) == 0 && !aborted_) {
            aborted_ = stop_.load(std::memory_order_relaxed) ||
                       (settings_.hardCap.count() > 0 && Clock::now() >= deadline_);
        }
    }
    std::chrono::microseconds Elapsed() const {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_);
    }
    bool MultiPlayer() const { return position_.Players() > 2; }

    const SearchSettings& settings_;
    const std::atomic<bool>& stop_;
    Clock::time_point start_;
    Clock::time_point deadline_;
    // Mutable: evaluating a position takes note of what changed since the last evaluation.
    mutable SearchPosition position_;
    mutable std::array<int, kColourCount + 1> progress_{};
    int root_;
    TranspositionTable& table_;
    const Game& game_;
    std::uint64_t nodes_ = 0;
    bool aborted_ = false;
    std::vector<MovePathList> moves_;
    MovePathList scratch_;
    std::vector<std::vector<std::pair<int, int>>> order_;
    std::vector<std::unique_ptr<Searcher>> helpers_;
};

int Searcher::Leaf(int ply) const {
    const int winner = position_.Winner();
    if (winner != 0) {
        return winner == root_ ? kWinScore - ply : -(kWinScore - ply);
    }
    return Evaluation();
}

int Searcher::Evaluation() const {
    // A move changes the worth of one or two colours; the others keep theirs.
    const unsigned changed = position_.TakeChanged();
    for (int colour = 1; colour <= position_.Players(); ++colour) {
        if ((changed & (1u << colour)) != 0) {
            progress_[static_cast<std::size_t>(colour)] =
                ColourProgress(position_, colour, settings_.weights);
        }
    }
    return Combine(progress_, position_.Players(), root_, settings_.weights);
}

void Searcher::OrderMoves(int ply, int ttMove, bool descending) {
    const MovePathList& moves = moves_[static_cast<std::size_t>(ply)];
    auto& order = order_[static_cast<std::size_t>(ply)];
    order.clear();
    for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
        const PathEffect effect = SearchPosition::EffectOf(moves[static_cast<std::size_t>(i)]);
        position_.Apply(effect);
        int score = Leaf(ply + 1);
        position_.Undo(effect);
        if (!descending) {
            score = -score;
        }
        if (i == ttMove) {
            score = kInfinity;
        }
        order.emplace_back(score, i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
}

int Searcher::AfterMove(int mover, int depth, int alpha, int beta, int ply) {
    if (depth <= 1 || position_.Winner() != 0) {
        return Leaf(ply);
    }
    if (MultiPlayer()) {
        return BestReply(depth - 1, alpha, beta, ply, mover != root_);
    }
    const int next = position_.NextToMove(mover, moves_[static_cast<std::size_t>(ply)]);
    if (next == 0) {
        return 0;
    }
    position_.SetToMove(next);
    const int score = AlphaBeta(depth - 1, alpha, beta, ply);
    position_.SetToMove(mover);
    return score;
}

int Searcher::AlphaBeta(int depth, int alpha, int beta, int ply) {
    CountNode();
    if (aborted_) {
        return 0;
    }
    const int mover = position_.ToMove();
    return SearchMoves(depth, alpha, beta, ply, mover == root_, mover, position_.Key());
}

int Searcher::BestReply(int depth, int alpha, int beta, int ply, bool ownLayer) {
    CountNode();
    if (aborted_) {
        return 0;
    }
    MovePathList& moves = moves_[static_cast<std::size_t>(ply)];
    auto layerMoves = [&](bool own) {
        moves.clear();
        MovePathList& colourMoves = scratch_;
        for (int colour = 1; colour <= position_.Players(); ++colour) {
            if ((colour == root_) == own) {
                position_.CandidatesOf(colour, colourMoves);
                moves.insert(moves.end(), colourMoves.begin(), colourMoves.end());
            }
        }
    };
    layerMoves(ownLayer);
    if (moves.empty()) {
        // A layer with no move passes to the other; when neither can move, nobody can.
        ownLayer = !ownLayer;
        layerMoves(ownLayer);
        if (moves.empty()) {
            return 0;
        }
    }
    // The opponents' layer moves as one player, colour 0.
    return SearchMoves(depth, alpha, beta, ply, ownLayer, ownLayer ? root_ : 0,
                       position_.KeyWith(ownLayer ? root_ : 0));
}

int Searcher::SearchMoves(int depth, int alpha, int beta, int ply, bool maximising, int mover,
                          PositionKey key) {
    const MovePathList& moves = moves_[static_cast<std::size_t>(ply)];
    int ttMove = -1;
    if (const std::optional<TableEntry> entry = table_.Find(key)) {
        ttMove = entry->move < static_cast<int>(moves.size()) ? entry->move : -1;
        if (entry->depth >= depth) {
            const int stored = FromTable(entry->score, ply);
            if (entry->bound == Bound::kExact || (entry->bound == Bound::kLower && stored >= beta) ||
                (entry->bound == Bound::kUpper && stored <= alpha)) {
                return stored;
            }
        }
    }
    auto& order = order_[static_cast<std::size_t>(ply)];
    if (depth >= 2) {
        OrderMoves(ply, ttMove, maximising);
    } else {
        order.clear();
        for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
            order.emplace_back(0, i);
        }
    }
    const int alphaIn = alpha;
    const int betaIn = beta;
    int best = maximising ? -kInfinity : kInfinity;
    int bestMove = -1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const int i = order[k].second;
        const PathEffect effect = SearchPosition::EffectOf(moves[static_cast<std::size_t>(i)]);
        position_.Apply(effect);
        int score = 0;
        if (depth <= 1) {
            ++nodes_;
            score = AfterMove(mover, depth, alpha, beta, ply + 1);
        } else {
            CountNode();
            // The first move is searched in full; the others only to show they are no better, and again
            // in full when one is.
            if (k == 0) {
                score = AfterMove(mover, depth, alpha, beta, ply + 1);
            } else if (maximising) {
                score = AfterMove(mover, depth, alpha, alpha + 1, ply + 1);
                if (score > alpha && score < beta && !aborted_) {
                    score = AfterMove(mover, depth, alpha, beta, ply + 1);
                }
            } else {
                score = AfterMove(mover, depth, beta - 1, beta, ply + 1);
                if (score < beta && score > alpha && !aborted_) {
                    score = AfterMove(mover, depth, alpha, beta, ply + 1);
                }
            }
        }
        position_.Undo(effect);
        if (aborted_) {
            return 0;
        }
        if (maximising ? score > best : score < best) {
            best = score;
            bestMove = i;
        }
        if (maximising) {
            alpha = std::max(alpha, score);
        } else {
            beta = std::min(beta, score);
        }
        if (alpha >= beta) {
            break;
        }
    }
    const Bound bound = best <= alphaIn ? Bound::kUpper : best >= betaIn ? Bound::kLower : Bound::kExact;
    table_.Store(key, ToTable(best, ply), depth, bound, bestMove);
    return best;
}

SearchResult Searcher::Run() {
    SearchResult result;
    deadline_ = start_ + settings_.hardCap;
    if (root_ == 0) {
        return Finished(result);
    }
    position_.SetToMove(root_);
    std::vector<RootMove> moves = RootMoves();
    if (moves.empty()) {
        return Finished(result);
    }
    if (std::optional<std::string> win = SortRootMoves(moves)) {
        result.path = std::move(win);
        result.score = kWinScore - 1;
        result.depth = 1;
        return Finished(result);
    }
    result.path = moves.front().path;
    result.score = moves.front().score;
    result.depth = 1;
    if (moves.size() > 1) {
        MakeHelpers();
        Deepen(moves, result);
        for (const auto& helper : helpers_) {
            nodes_ += helper->nodes_;
        }
    }
    return Finished(result);
}

void Searcher::MakeHelpers() {
    const int helperCount = std::min(settings_.threads, kMaxThreads) - 1;
    for (int k = 0; k < helperCount; ++k) {
        helpers_.push_back(std::make_unique<Searcher>(game_, settings_, stop_, table_));
        helpers_.back()->start_ = start_;
        helpers_.back()->deadline_ = deadline_;
        helpers_.back()->position_.SetToMove(root_);
    }
}

SearchResult& Searcher::Finished(SearchResult& result) const {
    result.nodes = nodes_;
    result.stopped = aborted_;
    result.elapsed = Elapsed();
    return result;
}

std::vector<RootMove> Searcher::RootMoves() {
    MovePathList paths;
    position_.CandidatesOf(root_, paths);
    // The order in which moves of equal worth are tried decides between them: it comes from the seed.
    std::uint64_t random = settings_.seed;
    for (std::size_t i = paths.size(); i > 1; --i) {
        std::swap(paths[i - 1], paths[NextRandom(random) % i]);
    }
    std::vector<RootMove> moves;
    for (std::string& path : paths) {
        RootMove move;
        move.effect = SearchPosition::EffectOf(path);
        move.path = std::move(path);
        if (settings_.noise > 0) {
            move.bonus =
                static_cast<int>(NextRandom(random) % static_cast<std::uint64_t>(2 * settings_.noise + 1)) -
                settings_.noise;
        }
        moves.push_back(std::move(move));
    }
    return moves;
}

std::optional<std::string> Searcher::SortRootMoves(std::vector<RootMove>& all) {
    const auto reached = PositionsReached(game_);
    const int strandedBefore = StrandedPlanets(position_, root_);
    std::vector<RootMove> moves;
    std::vector<RootMove> stranding;
    std::vector<RootMove> repeating;
    MovePathList scratch;
    for (RootMove& move : all) {
        position_.Apply(move.effect);
        ++nodes_;
        const bool wins = position_.Winner() == root_;
        move.score = Leaf(1);
        // A position the game has been through twice is never brought back while another move exists.
        const int next = wins ? 0 : position_.NextToMove(root_, scratch);
        const auto seen = reached.find(position_.KeyWith(next));
        const bool strands = settings_.avoidStranding && StrandedPlanets(position_, root_) > strandedBefore;
        position_.Undo(move.effect);
        if (wins) {
            return move.path;
        }
        (seen != reached.end() && seen->second >= 2 ? repeating
         : strands                                  ? stranding
                                                    : moves)
            .push_back(std::move(move));
    }
    // Leaving a planet alone is the lesser evil, bringing a position back a third time the greater.
    if (moves.empty()) {
        moves = std::move(stranding);
    }
    if (moves.empty()) {
        moves = std::move(repeating);
    }
    std::stable_sort(moves.begin(), moves.end(), [](const RootMove& a, const RootMove& b) {
        return a.score + a.bonus > b.score + b.bonus;
    });
    all = std::move(moves);
    return std::nullopt;
}

void Searcher::Deepen(std::vector<RootMove>& moves, SearchResult& result) {
    // With three or four players a search that ends on the opponents' reply judges each move by the worst
    // the others can do to it, and plays timidly: past three layers it deepens by a whole round.
    const auto deeper = [this](int depth) { return MultiPlayer() && depth >= 3 ? depth + 2 : depth + 1; };
    Settling settled;
    settled.lastEnded = Clock::now();
    for (int depth = 2; depth <= std::min(settings_.maxDepth, kMaxPly - 1) && !aborted_;
         depth = deeper(depth)) {
        const std::optional<std::size_t> bestAt = SearchRoot(depth, moves);
        if (aborted_) {
            // The move searched first was the best of the last depth: a move that has beaten it at this
            // depth is better still.
            if (bestAt && *bestAt != 0) {
                result.path = moves[*bestAt].path;
                result.score = moves[*bestAt].score;
            }
            return;
        }
        result.path = moves[*bestAt].path;
        result.score = moves[*bestAt].score;
        result.depth = depth;
        std::stable_sort(moves.begin(), moves.end(), [](const RootMove& a, const RootMove& b) {
            return a.score + a.bonus > b.score + b.bonus;
        });
        if (IsWinScore(result.score)) {
            return;
        }
        const auto now = Clock::now();
        if (settings_.softTime.count() > 0 && now - start_ >= settings_.softTime) {
            return;
        }
        settled.Completed(depth, *result.path, now);
        if (settings_.stopOnceSettled && settled.Settled(deadline_)) {
            return;
        }
    }
}

void Searcher::Settling::Completed(int depth, const std::string& best, Clock::time_point now) {
    sameBest = depth >= kSettledDepth && best == lastBest;
    lastBest = best;
    previousTook = lastTook;
    lastTook = now - lastEnded;
    lastEnded = now;
}

bool Searcher::Settling::Settled(Clock::time_point deadline) const {
    if (!sameBest || previousTook.count() <= 0) {
        return false;
    }
    // The next depth is assumed to grow on the last as the last grew on the one before, and at least
    // fourfold (a round deeper grows twentyfold or more).
    const double growth = std::max(4.0, static_cast<double>(lastTook.count()) / previousTook.count());
    const auto next = std::chrono::duration_cast<Clock::duration>(lastTook * growth);
    return lastEnded + next > deadline;
}

std::optional<std::size_t> Searcher::SearchRoot(int depth, std::vector<RootMove>& moves) {
    // The first move, the best of the last depth, is searched whole first: its score bounds the others,
    // most of which are then only shown to be no better.
    if (!SearchRootMove(depth, moves.front(), -kInfinity)) {
        return std::nullopt;
    }
    std::vector<char> searched(moves.size(), 0);
    searched.front() = 1;
    const int firstBest = moves.front().score + moves.front().bonus;
    if (helpers_.empty()) {
        int best = firstBest;
        for (std::size_t k = 1; k < moves.size() && SearchRootMove(depth, moves[k], best); ++k) {
            searched[k] = 1;
            best = std::max(best, moves[k].score + moves[k].bonus);
        }
    } else {
        SearchRestTogether(depth, moves, firstBest, searched);
    }
    // The first of equal moves stands: the order of the last depth, then the seed's, decides.
    std::size_t bestAt = 0;
    for (std::size_t k = 1; k < moves.size(); ++k) {
        if (searched[k] != 0 && moves[k].score + moves[k].bonus > moves[bestAt].score + moves[bestAt].bonus) {
            bestAt = k;
        }
    }
    return bestAt;
}

void Searcher::SearchRestTogether(int depth, std::vector<RootMove>& moves, int firstBest,
                                  std::vector<char>& searched) {
    std::atomic<std::size_t> next{1};
    std::atomic<int> best{firstBest};
    // Each thread writes only the moves it took, and reads them all only once every thread has ended.
    const auto take = [&](Searcher& searcher) {
        for (std::size_t k = next.fetch_add(1); k < moves.size(); k = next.fetch_add(1)) {
            if (!searcher.SearchRootMove(depth, moves[k], best.load())) {
                return;
            }
            searched[k] = 1;
            const int score = moves[k].score + moves[k].bonus;
            int known = best.load();
            while (score > known && !best.compare_exchange_weak(known, score)) {
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        for (const auto& helper : helpers_) {
            threads.emplace_back([&take, &helper] { take(*helper); });
        }
        take(*this);
    }
    for (const auto& helper : helpers_) {
        aborted_ = aborted_ || helper->aborted_;
    }
}

bool Searcher::SearchRootMove(int depth, RootMove& move, int best) {
    position_.Apply(move.effect);
    ++nodes_;
    // A move can only be chosen over the best so far by beating it, bonus included.
    const int alpha = best == -kInfinity ? -kInfinity : best - move.bonus;
    const int score = AfterMove(root_, depth, alpha, kInfinity, 1);
    position_.Undo(move.effect);
    if (aborted_) {
        return false;
    }
    move.score = score;
    return true;
}

}  // namespace

SearchResult Search(const Game& game, const SearchSettings& settings, const std::atomic<bool>& stop) {
    TranspositionTable table(settings.tableEntries);
    Searcher searcher(game, settings, stop, table);
    return searcher.Run();
}

}  // namespace orbellis::ai
