// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/game_session.h"

#include <algorithm>

namespace orbellis {

// Keeps one game together with its seats, language and start time, and passes its record to the
// archive. A constructor either starts a new game or takes over one already replayed. After that,
// the owner of the session calls Changed after each move played or taken back, and Left on
// leaving. Both build the record afresh from the current state, and with a null archive neither
// saves.
GameSession::GameSession(std::vector<Seat> seats, std::string language, GameArchive* archive,
                         WarningSink sink)
    : game_(std::move(sink)),
      seats_(std::move(seats)),
      language_(std::move(language)),
      started_(UniversalTimeNow()),
      archive_(archive) {
    game_.Start(static_cast<int>(seats_.size()));
    // Taken after Start and before any move, because a record's moves are replayed from this
    // position.
    start_ = game_.GetPosition();
}

// A record that already has a result sets keptFinished_, so opening a finished game and calling
// Changed does not keep it a second time.
GameSession::GameSession(const GameRecord& record, const Game& game, GameArchive* archive, WarningSink sink)
    : game_(game, std::move(sink)),
      seats_(record.seats),
      start_(record.start),
      language_(record.language),
      started_(record.started),
      archive_(archive),
      keptFinished_(record.result != RecordResult::Unfinished) {}

const Seat& GameSession::SeatOf(int colour) const {
    // Static because a reference is returned: a temporary would be gone before the caller read it.
    static const Seat kNobody = Seat::Person();
    return colour >= 1 && colour <= static_cast<int>(seats_.size())
               ? seats_[static_cast<std::size_t>(colour - 1)]
               : kNobody;
}

void GameSession::SetSeat(int colour, Seat seat) {
    if (colour >= 1 && colour <= static_cast<int>(seats_.size())) {
        seats_[static_cast<std::size_t>(colour - 1)] = std::move(seat);
    }
}

bool GameSession::SomeonePresses() const {
    return std::any_of(seats_.begin(), seats_.end(), [](const Seat& seat) { return seat.PlaysByPresses(); });
}

GameRecord GameSession::Record() const {
    return RecordOf(game_, start_, seats_, language_, started_);
}

bool GameSession::Saves() const {
    if (archive_ != nullptr) {
        archive_->ClaimCurrent();
    }
    return archive_ != nullptr && !archive_->TakenByAnother();
}

GameSession::SaveOutcome GameSession::Changed() {
    if (archive_ == nullptr) {
        return {};
    }
    const GameRecord record = Record();
    SaveOutcome outcome;
    if (std::string failure = archive_->SaveCurrent(record); !failure.empty()) {
        outcome = {archive_->TakenByAnother() ? Saving::KeptByAnother : Saving::Failed, std::move(failure)};
    }
    // Every program keeps its finished games, each under a name of its own.
    if (Ended() && !keptFinished_) {
        // Not cleared in Changed, so taking back the last move and ending the game again adds no
        // second copy.
        keptFinished_ = true;
        // A failure here is reported only if the save above succeeded; otherwise the first reason
        // stands.
        if (std::string failure = archive_->KeepFinished(record);
            !failure.empty() && outcome.saving == Saving::Saved) {
            outcome = {Saving::Failed, std::move(failure)};
        }
    }
    return outcome;
}

void GameSession::Left() {
    // History is tested first, so leaving an unplayed game does not even claim the archive's
    // current game.
    if (!game_.History().empty() && Saves()) {
        archive_->SaveCurrent(Record());
    }
}

}  // namespace orbellis
