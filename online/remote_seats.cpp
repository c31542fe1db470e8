// SPDX-License-Identifier: GPL-3.0-or-later
#include "online/remote_seats.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <cstdio>

#include "board/board_messages.h"
#include "net/room_link.h"

namespace orbellis {

// Answers the board's question of what the current colour plays, from the inbox for a friend or
// from this machine's computer, and sends local moves to the room. A friend's move may arrive
// before or after the question, so both events try the same delivery, which acts once the two are
// there.
void MoveInbox::Arrived(std::string path) {
    moves_.push_back(std::move(path));
    if (onArrival_) {
        onArrival_();
    }
}

std::string MoveInbox::Take() {
    std::string move = std::move(moves_.front());
    moves_.pop_front();
    return move;
}

RemoteSeats::RemoteSeats(net::RoomLink& link, std::shared_ptr<MoveInbox> inbox,
                         ComputerThinking::MoveChooser chooser)
    : link_(link), inbox_(std::move(inbox)), computers_(std::move(chooser)) {
    // This machine's computer answers under the number the board asked with.
    computers_.SetMoveFound([this](int request, std::optional<std::string> move) {
        // Only the request still open counts: Stop or a friend's turn sets computerRequest_ to -1,
        // so a late answer no longer matches and is dropped.
        if (request == computerRequest_ && found_) {
            found_(latest_, std::move(move));
        }
    });
    inbox_->SetOnArrival([this] { Deliver(); });
}

RemoteSeats::~RemoteSeats() {
    // The inbox is shared and may live on while its callback holds a pointer to this object, so a
    // later arrival must not find it.
    inbox_->SetOnArrival({});
    computers_.Stop();
}

int RemoteSeats::Ask(const GameSession& session, int minimumMs) {
    ++latest_;
    const int colour = session.GetGame().CurrentPlayer();
    if (session.SeatOf(colour).IsComputer()) {
        waitingForFriend_ = false;
        computerRequest_ = computers_.Ask(session, minimumMs);
    } else {
        computerRequest_ = -1;
        waitingForFriend_ = true;
        Deliver();
    }
    return latest_;
}

void RemoteSeats::Stop() {
    computers_.Stop();
    computerRequest_ = -1;
    // A friend's move that arrives meanwhile waits in the inbox for the next question.
    waitingForFriend_ = false;
}

void RemoteSeats::Deliver() {
    // deliveryPosted_ keeps a single hand-over queued, however many moves arrive before it runs.
    if (!waitingForFriend_ || inbox_->Empty() || !found_ || deliveryPosted_) {
        return;
    }
    deliveryPosted_ = true;
    // Handed over from the event loop, as a computer's move is: never inside the board's own question. The
    // move stays in the inbox until then, so that a question dropped meanwhile loses nothing.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.expired()) {
                return;
            }
            deliveryPosted_ = false;
            // Checked again because Stop may have come between posting and running. If a friend's
            // turn was asked for anew meanwhile, the move answers that question, since latest_ is
            // read only now.
            if (waitingForFriend_ && !inbox_->Empty() && found_) {
                // Cleared before the call: if the board asks its next question from inside found_,
                // Ask sets the flag again, and clearing it afterwards would lose that question.
                waitingForFriend_ = false;
                found_(latest_, inbox_->Take());
            }
        },
        Qt::QueuedConnection);
}

std::vector<KeyHelpLine> RemoteSeats::Keys() const {
    return {{{QStringLiteral("C"), QStringLiteral("C")},
             {QStringLiteral("partie à distance : l'ordinateur joue pour un ami parti"),
              QStringLiteral("game across machines: the computer plays for a friend who left")}},
            {{QStringLiteral("I"), QStringLiteral("I")},
             {QStringLiteral("partie à distance : inviter quelqu'un à la regarder"),
              QStringLiteral("game across machines: invite someone to watch it")}}};
}

Bilingual RemoteSeats::TurnLine(const GameSession& session, int colour) const {
    const Seat& seat = session.SeatOf(colour);
    if (seat.IsRemote()) {
        return board_messages::RemoteTurn(colour, QString::fromStdString(seat.address));
    }
    return computers_.TurnLine(session, colour);
}

Bilingual RemoteSeats::VictoryLine(const GameSession& session, int colour) const {
    const Seat& seat = session.SeatOf(colour);
    if (seat.IsRemote()) {
        return board_messages::RemoteVictory(colour, QString::fromStdString(seat.address));
    }
    return computers_.VictoryLine(session, colour);
}

void RemoteSeats::Played(const GameSession& session, std::string_view move) {
    // The first character is the mover's colour: a move starting with '2' gives 2. An empty move
    // gives 0, which the range check below turns away, as it does 3 in a game of two.
    const int mover = move.empty() ? 0 : move.front() - '0';
    if (mover < 1 || mover > session.Players() || session.SeatOf(mover).IsRemote()) {
        return;  // a friend's move came from the room
    }
    if (const std::string refused = link_.Play(std::string(move)); !refused.empty()) {
        std::fprintf(stderr, "orbellis: the move was not sent to the room: %s\n", refused.c_str());
    }
}

}  // namespace orbellis
