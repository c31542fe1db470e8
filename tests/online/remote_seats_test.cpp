// SPDX-License-Identifier: GPL-3.0-or-later
// A friend's colour is played by the moves the room sends, each handed to the board once it is asked for and
// has arrived, whichever comes first.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <optional>
#include <string>
#include <vector>

#include "board/board_messages.h"
#include "net/room_link.h"
#include "online/remote_seats.h"

namespace orbellis {
namespace {

struct Handed {
    int request;
    std::optional<std::string> move;
};

class FriendAfar : public ::testing::Test {
protected:
    void SetUp() override {
        seats.SetMoveFound([this](int request, std::optional<std::string> move) {
            handed.push_back({request, std::move(move)});
        });
        ASSERT_TRUE(session.GetGame().Play(kWhiteMove).played);
    }
    static void Settle() { QCoreApplication::processEvents(); }

    static constexpr const char* kWhiteMove = "141516200";
    static constexpr const char* kBlackMove = "245141200";
    net::RoomLink link;
    std::shared_ptr<MoveInbox> inbox = std::make_shared<MoveInbox>();
    RemoteSeats seats{link, inbox, {}};
    GameSession session{{Seat::Person(), Seat::Remote("bob@example.org")}, "en", nullptr, {}};
    std::vector<Handed> handed;
};

TEST_F(FriendAfar, AMoveIsHandedOverOnceAskedAndArrivedInEitherOrder) {
    const int asked = seats.Ask(session, 0);
    Settle();
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(seats.Busy());
    inbox->Arrived(kBlackMove);
    Settle();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].request, asked);
    EXPECT_EQ(handed[0].move, kBlackMove);

    // Arrived first, handed over when asked; a question dropped leaves the move for the next one.
    inbox->Arrived(kWhiteMove);
    Settle();
    EXPECT_EQ(handed.size(), 1u);
    seats.Ask(session, 0);
    seats.Stop();
    Settle();
    EXPECT_EQ(handed.size(), 1u);
    EXPECT_FALSE(inbox->Empty());
    const int again = seats.Ask(session, 0);
    Settle();
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[1].request, again);
    EXPECT_EQ(handed[1].move, kWhiteMove);
}

TEST_F(FriendAfar, TheFriendIsNamedAndTheGameHasNoCancel) {
    EXPECT_EQ(seats.TurnLine(session, 2), board_messages::RemoteTurn(2, QStringLiteral("bob@example.org")));
    EXPECT_EQ(seats.TurnLine(session, 2).french, QStringLiteral("Tour de bob@example.org (Noir)"));
    EXPECT_EQ(seats.TurnLine(session, 2).english, QStringLiteral("bob@example.org (Black) to play"));
    EXPECT_EQ(seats.VictoryLine(session, 2),
              board_messages::RemoteVictory(2, QStringLiteral("bob@example.org")));
    EXPECT_FALSE(seats.AllowsCancel());
    EXPECT_FALSE(seats.AllowsPlayAgain());
}

}  // namespace
}  // namespace orbellis
