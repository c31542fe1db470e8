// SPDX-License-Identifier: GPL-3.0-or-later
// The room's checks without a network: a joiner catches up on the maker's record and the moves said while it
// travelled, and takes a record from nobody else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/game_room.h"
#include "net/xmpp_client.h"
#include "session/game_record.h"

namespace orbellis::net {
namespace {

// Drives a GameRoom by hand: the helpers build the stanzas a chat room would relay, the tests pass
// them to Receive, and the room's answers pile up in a RoomOutput. The Joiner fixture takes Carol
// to the point where she has joined and seen the occupants but holds no game record yet. Its tests
// go on from there with moves and records in a chosen order. The last test stands apart and checks
// how ReadServerPlace splits a host from a port.
constexpr const char* kRoom = "g@conference.localhost";

// The nick becomes the resource of the sender's address, while the real address travels inside the
// item. The tests pass the same string for both.
XmlElement Presence(const std::string& nick, const std::string& address, const std::string& affiliation,
                    bool self = false) {
    XmlElement item = Element("item");
    item.Set("jid", address + "/desk").Set("affiliation", affiliation).Set("role", "participant");
    XmlElement x = Element("x", "http://jabber.org/protocol/muc#user");
    x.Add(std::move(item));
    // Status 110 is how a multi-user chat tells a client that this presence is its own.
    if (self) {
        XmlElement status = Element("status");
        status.Set("code", "110");
        x.Add(std::move(status));
    }
    XmlElement presence = Element("presence");
    presence.Set("from", std::string(kRoom) + "/" + nick);
    presence.Add(std::move(x));
    return presence;
}

XmlElement FromRoom(const std::string& nick, const std::string& type, XmlElement payload) {
    XmlElement message = Element("message");
    message.Set("from", std::string(kRoom) + "/" + nick).Set("type", type);
    message.Add(std::move(payload));
    return message;
}

XmlElement MoveMessage(const std::string& nick, int number, const std::string& path) {
    XmlElement move = Element("move", std::string(kGameNamespace));
    move.Set("n", std::to_string(number)).Set("path", path);
    return FromRoom(nick, "groupchat", std::move(move));
}

// The maker's record of a game with the moves given, Alice holding White and Bob Black.
XmlElement GameMessage(const std::string& nick, const std::vector<std::string>& moves) {
    Game game;
    game.Start(2);
    // Taken before any move is played, because the record needs the position the game began from.
    const Position start = game.GetPosition();
    for (const std::string& move : moves) {
        // EXPECT and not ASSERT: the fatal form returns without a value, which this return type
        // rules out.
        EXPECT_TRUE(game.Play(move).played) << move;
    }
    XmlElement element = Element("game", std::string(kGameNamespace));
    for (const auto& [colour, holder] :
         {std::pair{"1", "alice@localhost"}, std::pair{"2", "bob@localhost"}}) {
        XmlElement seat = Element("seat");
        seat.Set("colour", colour).Set("holder", holder);
        element.Add(std::move(seat));
    }
    // The record has to stay the last child: the refusal test finds it with children.back().
    XmlElement record = Element("record");
    record.text =
        WriteRecord(RecordOf(game, start, {Seat::Person(), Seat::Person()}, "en", "2026-12-17T20:00:00Z"));
    element.Add(std::move(record));
    return FromRoom(nick, "chat", std::move(element));
}

// Keeps only the kinds, so a single comparison checks both how many events came and their order.
std::vector<RoomEvent::Kind> Kinds(const RoomOutput& out) {
    std::vector<RoomEvent::Kind> kinds;
    for (const RoomEvent& event : out.events) {
        kinds.push_back(event.kind);
    }
    return kinds;
}

class Joiner : public ::testing::Test {
protected:
    void SetUp() override {
        RoomOutput out;
        carol.Join(kRoom, out);
        ASSERT_EQ(out.send.size(), 1u);
        // The owner affiliation is what marks Alice as the maker. Carol's own presence comes last,
        // as a chat room sends it after those of the people already there.
        for (const XmlElement& presence : {Presence("alice@localhost", "alice@localhost", "owner"),
                                           Presence("bob@localhost", "bob@localhost", "member"),
                                           Presence("mallory@localhost", "mallory@localhost", "member"),
                                           Presence("carol@localhost", "carol@localhost", "member", true)}) {
            carol.Receive(presence, out);
        }
        ASSERT_TRUE(out.events.empty());
    }

    GameRoom carol{"carol@localhost/desk"};
    static constexpr const char* kFirst = "141516200";
    static constexpr const char* kSecond = "245141200";
};

// A move the room said while the record travelled is played once, whether the record holds it or not.
TEST_F(Joiner, CatchesUpOnTheMovesSaidWhileTheRecordTravelled) {
    struct Case {
        std::vector<std::string> recorded;
        std::vector<RoomEvent::Kind> told;
    };
    // Both moves are always said before the record comes. With kFirst recorded, move 1 is already
    // in the game and is passed over, so only move 2 is told after Entered.
    const std::vector<Case> cases{
        {{}, {RoomEvent::Kind::Entered, RoomEvent::Kind::Move, RoomEvent::Kind::Move}},
        {{kFirst}, {RoomEvent::Kind::Entered, RoomEvent::Kind::Move}},
        {{kFirst, kSecond}, {RoomEvent::Kind::Entered}},
    };
    for (const Case& c : cases) {
        // From the second case on, Carol still has the game of the case before, so this relies on
        // Join putting the same object back to waiting for a record.
        SetUp();
        RoomOutput out;
        carol.Receive(MoveMessage("alice@localhost", 1, kFirst), out);
        carol.Receive(MoveMessage("bob@localhost", 2, kSecond), out);
        ASSERT_TRUE(out.events.empty());
        carol.Receive(GameMessage("alice@localhost", c.recorded), out);
        EXPECT_EQ(Kinds(out), c.told) << c.recorded.size();
        EXPECT_EQ(carol.CurrentGame().History(), (std::vector<std::string>{kFirst, kSecond}));
        // The entry game stays as the record gave it, with 0, 1 or 2 moves, while the current game
        // has reached 2 in every case.
        EXPECT_EQ(carol.EntryGame().History().size(), c.recorded.size());
        EXPECT_EQ(carol.Holder(2), "bob@localhost");
    }
}

// One output collects the whole test, so the later checks read its last event. The order matters:
// neither refusal may stop the good record from being taken afterwards.
TEST_F(Joiner, TakesTheRecordOnlyFromTheRoomsMakerAndOnlyOnce) {
    RoomOutput out;
    carol.Receive(GameMessage("mallory@localhost", {kFirst}), out);
    ASSERT_EQ(out.events.size(), 1u);
    EXPECT_EQ(out.events[0].text, "a game record from someone other than the room's maker");
    EXPECT_FALSE(carol.InRoom());

    XmlElement broken = GameMessage("alice@localhost", {});
    // The sender is the maker this time, so only the unreadable text can be the ground for
    // refusal.
    broken.children[0].children.back().text = "Orbellis game record 1\nplayers: 9\n";
    carol.Receive(broken, out);
    EXPECT_EQ(out.events.back().kind, RoomEvent::Kind::Refused);
    EXPECT_FALSE(carol.InRoom());

    carol.Receive(GameMessage("alice@localhost", {}), out);
    ASSERT_TRUE(carol.InRoom());
    // This record differs from the accepted one by a move, so an empty history proves it was not
    // taken.
    carol.Receive(GameMessage("alice@localhost", {kFirst}), out);
    EXPECT_EQ(out.events.back().text, "a game record sent after the game began");
    EXPECT_TRUE(carol.CurrentGame().History().empty());
}

}  // namespace
}  // namespace orbellis::net

namespace orbellis::net {
namespace {

TEST(ServerPlace, ReadsAHostAndAPortAsPlayersWriteThem) {
    struct Case {
        const char* place;
        bool reads;
        const char* host;
        unsigned short port;
    };
    const Case cases[] = {
        {"127.0.0.1:5222", true, "127.0.0.1", 5222},
        {"xmpp.example.org", true, "xmpp.example.org", 0},
        {"[::1]:5223", true, "::1", 5223},
        {"[::1]", true, "::1", 0},
        {"example.org:99999", false, "", 0},
        {"two words", false, "", 0},
        {"", false, "", 0},
        {"host:", false, "", 0},
    };
    for (const Case& c : cases) {
        // The filled-in host and port show what a read touches: a refused place leaves "unchanged"
        // and 7 alone, while a good one without a port must overwrite the 7 with 0.
        Account account{"a@b", "p", "unchanged", 7};
        EXPECT_EQ(ReadServerPlace(c.place, account), c.reads) << c.place;
        EXPECT_EQ(account.host, c.reads ? c.host : "unchanged") << c.place;
        EXPECT_EQ(account.port, c.reads ? c.port : 7) << c.place;
    }
}

}  // namespace
}  // namespace orbellis::net
