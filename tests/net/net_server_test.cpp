// SPDX-License-Identifier: GPL-3.0-or-later
// Games across machines on a real XMPP server of the tests' own: engines play whole games through it, a
// spectator and a returning player catch up, and a hostile client cannot change anyone's game.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "net/room_link.h"
#include "net/xmpp_client.h"
#include "tests/net/local_xmpp_server.h"
#include "tools/engine/engine_session.h"

namespace orbellis {
namespace {

using testing::LocalXmppServer;

// White on (6, 5) is a few moves from home; level 2 against level 2 ends it in 9 moves.
constexpr const char* kNearTheEnd =
    "2 1 11@65 12@81 13@83 14@84 15@86 16@87 17@88 21@28 22@38 23@48 24@61 25@68 26@72 27@78";

class Engine {
public:
    // One command; its answer without the line's end (several lines joined by '\n').
    std::string Ask(const std::string& line) {
        out_.str("");
        session_.Execute(line);
        std::string answer = out_.str();
        if (!answer.empty() && answer.back() == '\n') {
            answer.pop_back();
        }
        return answer;
    }

private:
    std::ostringstream out_;
    EngineSession session_{out_};
};

class NetGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = new LocalXmppServer("alice:wonder bob:builder carol:singer mallory:hostile dave:late");
        ::setenv("ORBELLIS_XMPP_CA", server_->Authority().c_str(), 1);
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override { ASSERT_NE(server_->Port(), 0) << server_->Problem(); }

    static std::unique_ptr<Engine> LoggedIn(const std::string& user, const std::string& password) {
        auto engine = std::make_unique<Engine>();
        EXPECT_EQ(engine->Ask("net login " + user + "@localhost " + password + " " + server_->Where()), "ok");
        return engine;
    }
    // A room name of this test's own: rooms outlive the games played in them.
    static std::string RoomName() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test->name();
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return name + "@conference.localhost";
    }
    // Alice hosts the game near its end and holds White; Bob joins and holds Black.
    void SetUpTwoPlayers(Engine& alice, Engine& bob, const std::string& room) {
        ASSERT_EQ(alice.Ask(std::string("position ") + kNearTheEnd), "ok");
        ASSERT_EQ(alice.Ask("net host " + room), "ok");
        ASSERT_EQ(alice.Ask("net seat 1"), "ok");
        ASSERT_EQ(alice.Ask("net invite bob@localhost"), "ok");
        ASSERT_EQ(bob.Ask("net wait 5000"), "invited " + room + " alice@localhost");
        ASSERT_EQ(bob.Ask("net join " + room), "ok");
        ASSERT_EQ(bob.Ask("net seat 2"), "ok");
        ASSERT_EQ(alice.Ask("net wait 5000"), "joined bob@localhost");
        ASSERT_EQ(alice.Ask("net wait 5000"), "seat 2 bob@localhost");
    }
    // The mover thinks at level 2 and plays; every other engine hears the move.
    static void PlayOneMove(Engine& mover, const std::vector<Engine*>& others) {
        const std::string best = mover.Ask("go level 2");
        ASSERT_EQ(best.rfind("bestmove ", 0), 0u) << best;
        const std::string path = best.substr(9);
        ASSERT_EQ(mover.Ask("play " + path), "ok");
        for (Engine* other : others) {
            ASSERT_EQ(other->Ask("net wait 5000"), "move " + path);
        }
    }

    static LocalXmppServer* server_;
};

LocalXmppServer* NetGame::server_ = nullptr;

TEST_F(NetGame, TwoEnginesPlayAWholeGameAndASpectatorWhoJoinsMidwayFollowsIt) {
    auto alice = LoggedIn("alice", "wonder");
    auto bob = LoggedIn("bob", "builder");
    auto carol = LoggedIn("carol", "singer");
    const std::string room = RoomName();
    SetUpTwoPlayers(*alice, *bob, room);

    int moves = 0;
    for (; alice->Ask("winner") == "0" && moves < 40; ++moves) {
        if (moves == 3) {
            ASSERT_EQ(alice->Ask("net invite carol@localhost"), "ok");
            ASSERT_EQ(carol->Ask("net wait 5000"), "invited " + room + " alice@localhost");
            ASSERT_EQ(carol->Ask("net join " + room), "ok");
            ASSERT_EQ(alice->Ask("net wait 5000"), "joined carol@localhost");
            ASSERT_EQ(bob->Ask("net wait 5000"), "joined carol@localhost");
            EXPECT_EQ(carol->Ask("position"), alice->Ask("position"));
        }
        const bool whiteToMove = alice->Ask("turn") == "1";
        Engine& mover = whiteToMove ? *alice : *bob;
        std::vector<Engine*> others{whiteToMove ? bob.get() : alice.get()};
        if (moves >= 3) {
            others.push_back(carol.get());
        }
        PlayOneMove(mover, others);
    }
    EXPECT_EQ(alice->Ask("winner"), "1") << "after " << moves << " moves";
    for (Engine* other : {bob.get(), carol.get()}) {
        EXPECT_EQ(other->Ask("position"), alice->Ask("position"));
        EXPECT_EQ(other->Ask("history"), alice->Ask("history"));
        EXPECT_EQ(other->Ask("winner"), "1");
    }
    // A spectator holds no colour: its moves are refused here and never sent.
    EXPECT_EQ(carol->Ask("net seat 1"), "error: colour 1 is held by alice@localhost");
}

TEST_F(NetGame, APlayerWhoDropsIsAwaitedAndTakesTheSeatAgainOnReturn) {
    auto alice = LoggedIn("alice", "wonder");
    auto bob = LoggedIn("bob", "builder");
    const std::string room = RoomName();
    SetUpTwoPlayers(*alice, *bob, room);
    PlayOneMove(*alice, {bob.get()});

    bob.reset();  // the line drops
    EXPECT_EQ(alice->Ask("net wait 5000"), "left bob@localhost");
    // Black's turn: nobody here may play it for him.
    EXPECT_EQ(alice->Ask("play " + alice->Ask("go level 2").substr(9)),
              "error: colour 2 is to move, held by bob@localhost");

    bob = LoggedIn("bob", "builder");
    ASSERT_EQ(bob->Ask("net join " + room), "ok");
    EXPECT_EQ(bob->Ask("position"), alice->Ask("position"));
    EXPECT_EQ(alice->Ask("net wait 5000"), "joined bob@localhost");
    // Back in the room, his seat is his: nobody may hand it over.
    EXPECT_EQ(alice->Ask("net handover 2"), "error: colour 2 has nobody who left");
    PlayOneMove(*bob, {alice.get()});
    PlayOneMove(*alice, {bob.get()});
    EXPECT_EQ(bob->Ask("history"), alice->Ask("history"));
}

TEST_F(NetGame, TheMakerHandsTheSeatOfAPlayerWhoLeftToItsOwnComputer) {
    auto alice = LoggedIn("alice", "wonder");
    auto bob = LoggedIn("bob", "builder");
    const std::string room = RoomName();
    SetUpTwoPlayers(*alice, *bob, room);
    PlayOneMove(*alice, {bob.get()});
    EXPECT_EQ(bob->Ask("net handover 1"), "error: only the room's maker hands a seat over");
    bob.reset();
    ASSERT_EQ(alice->Ask("net wait 5000"), "left bob@localhost");
    ASSERT_EQ(alice->Ask("net handover 2"), "ok");
    // Alice's machine plays Black now; Bob, back, watches and may not play it.
    bob = LoggedIn("bob", "builder");
    ASSERT_EQ(bob->Ask("net join " + room), "ok");
    ASSERT_EQ(alice->Ask("net wait 5000"), "joined bob@localhost");
    PlayOneMove(*alice, {bob.get()});
    PlayOneMove(*alice, {bob.get()});
    EXPECT_EQ(bob->Ask("net seat 2"), "error: colour 2 is held by alice@localhost");
    EXPECT_EQ(bob->Ask("history"), alice->Ask("history"));
}

// A client of the tests' own that says whatever it likes in the room.
class HostileClient {
public:
    explicit HostileClient(const std::string& where)
        : client_([this](net::XmppClient::Event event) {
              std::lock_guard lock(mutex_);
              if (event.kind == net::XmppClient::Event::Kind::Connected) {
                  connected_ = true;
              }
              changed_.notify_all();
          }) {
        const auto colon = where.rfind(':');
        client_.Connect({"mallory@localhost", "hostile", where.substr(0, colon),
                         static_cast<unsigned short>(std::stoi(where.substr(colon + 1)))});
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return connected_; });
    }
    bool Connected() {
        std::lock_guard lock(mutex_);
        return connected_;
    }
    void Enter(const std::string& room) {
        net::XmlElement presence = net::Element("presence");
        presence.Set("to", room + "/mallory@localhost");
        presence.Add(net::Element("x", "http://jabber.org/protocol/muc"));
        client_.Send(std::move(presence));
    }
    void SayToRoom(const std::string& room, net::XmlElement payload, const std::string& type = "groupchat",
                   const std::string& to = {}) {
        net::XmlElement message = net::Element("message");
        message.Set("to", to.empty() ? room : to).Set("type", type);
        message.Add(std::move(payload));
        client_.Send(std::move(message));
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool connected_ = false;
    net::XmppClient client_;
};

net::XmlElement Move(const std::string& number, const std::string& path) {
    net::XmlElement move = net::Element("move", std::string(net::kGameNamespace));
    move.Set("n", number).Set("path", path);
    return move;
}

// Mallory holds Black and sends whatever she likes; Bob watches.
TEST_F(NetGame, AHostileOccupantChangesNobodysGameAndIsToldOnceForEachFault) {
    auto alice = LoggedIn("alice", "wonder");
    auto bob = LoggedIn("bob", "builder");
    const std::string room = RoomName();
    ASSERT_EQ(alice->Ask(std::string("position ") + kNearTheEnd), "ok");
    ASSERT_EQ(alice->Ask("net host " + room), "ok");
    ASSERT_EQ(alice->Ask("net seat 1"), "ok");
    ASSERT_EQ(alice->Ask("net invite bob@localhost"), "ok");
    ASSERT_EQ(alice->Ask("net invite mallory@localhost"), "ok");
    ASSERT_EQ(bob->Ask("net wait 5000"), "invited " + room + " alice@localhost");
    ASSERT_EQ(bob->Ask("net join " + room), "ok");
    ASSERT_EQ(alice->Ask("net wait 5000"), "joined bob@localhost");
    HostileClient mallory(server_->Where());
    ASSERT_TRUE(mallory.Connected());
    mallory.Enter(room);
    net::XmlElement claim = net::Element("seat", std::string(net::kGameNamespace));
    claim.Set("colour", "2");
    mallory.SayToRoom(room, claim);
    for (Engine* engine : {alice.get(), bob.get()}) {
        ASSERT_EQ(engine->Ask("net wait 5000"), "joined mallory@localhost");
        ASSERT_EQ(engine->Ask("net wait 5000"), "seat 2 mallory@localhost");
    }

    const std::string start = alice->Ask("position");
    const std::string whiteMove = alice->Ask("go level 2").substr(9);
    // White's move, White being Alice's; one out of order; unreadable, oversized, unknown; a claim of a held
    // seat and the taking of one; a forged record sent to Bob as if from the maker.
    mallory.SayToRoom(room, Move("1", whiteMove));
    mallory.SayToRoom(room, Move("2", whiteMove));
    mallory.SayToRoom(room, Move("one", whiteMove));
    net::XmlElement huge = Move("1", whiteMove);
    huge.text.assign(100'000, 'x');
    mallory.SayToRoom(room, std::move(huge));
    mallory.SayToRoom(room, net::Element("resign", std::string(net::kGameNamespace)));
    claim.Set("colour", "1");
    mallory.SayToRoom(room, claim);
    net::XmlElement handOver = net::Element("handover", std::string(net::kGameNamespace));
    handOver.Set("colour", "1");
    mallory.SayToRoom(room, handOver);
    net::XmlElement forged = net::Element("game", std::string(net::kGameNamespace));
    net::XmlElement record = net::Element("record");
    record.text = "Orbellis game record 1\n";
    forged.Add(std::move(record));
    mallory.SayToRoom(room, forged, "chat", room + "/bob@localhost");
    // Alice hears each fault once, in the room's order.
    const std::vector<std::string> firstFaults{
        "refused a move for a colour that is not theirs to play (from mallory@localhost)",
        "refused a move out of order (from mallory@localhost)",
        "refused a move that does not read (from mallory@localhost)",
        "refused a message too large (from mallory@localhost)",
        "refused an unknown game message (from mallory@localhost)",
        "refused a seat that is not free (from mallory@localhost)",
        "refused a seat handed over by someone other than the room's maker (from mallory@localhost)",
    };
    for (const std::string& fault : firstFaults) {
        ASSERT_EQ(alice->Ask("net wait 5000"), fault);
    }
    EXPECT_EQ(alice->Ask("position"), start);

    // Then, in her own turn: an illegal move, a move in place of White's, and a flood of the same.
    ASSERT_EQ(alice->Ask("play " + whiteMove), "ok");
    const std::string afterWhite = alice->Ask("position");
    mallory.SayToRoom(room, Move("2", "999999999"));
    mallory.SayToRoom(room, Move("1", "245141200"));
    for (int i = 0; i < 300; ++i) {
        mallory.SayToRoom(room, Move("2", "999999999"));
    }
    std::vector<std::string> heard;
    for (std::string line = alice->Ask("net wait 3000"); line != "timeout";
         line = alice->Ask("net wait 1000")) {
        heard.push_back(line);
    }
    const std::vector<std::string> expected{
        "refused a move the rules do not allow (from mallory@localhost)",
        "refused a move in place of one already played (from mallory@localhost)",
    };
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(alice->Ask("position"), afterWhite);
    std::string bobHeard;
    for (std::string line = bob->Ask("net wait 1000"); line != "timeout"; line = bob->Ask("net wait 1000")) {
        bobHeard += line + "\n";
    }
    EXPECT_NE(bobHeard.find("refused a game record sent after the game began (from mallory@localhost)"),
              std::string::npos)
        << bobHeard;
    EXPECT_EQ(bob->Ask("position"), afterWhite);

    // Her legal move in her turn is played everywhere: the flood stalled nothing.
    const std::string blackMove = bob->Ask("go level 2").substr(9);
    mallory.SayToRoom(room, Move("2", blackMove));
    EXPECT_EQ(alice->Ask("net wait 5000"), "move " + blackMove);
    EXPECT_EQ(bob->Ask("net wait 5000"), "move " + blackMove);
    EXPECT_EQ(bob->Ask("position"), alice->Ask("position"));
}

TEST_F(NetGame, ALoginOrAnEntryThatCannotSucceedSaysWhy) {
    struct Case {
        std::string login;
        std::string answer;
    };
    const std::vector<Case> cases{
        {"net login alice@localhost wrong " + server_->Where(),
         "error: the address or the password was refused"},
        {"net login alice@localhost wonder 127.0.0.1:" + std::to_string(testing::FreePort()),
         "error: the server cannot be reached"},
        {"net login alice wonder", "error: not an address: alice"},
        {"net login alice@localhost",
         "error: net login takes an address, a password and maybe a HOST[:PORT]"},
    };
    for (const Case& c : cases) {
        Engine engine;
        EXPECT_EQ(engine.Ask(c.login), c.answer) << c.login;
    }

    // A server whose certificate no trusted authority signed is never accepted.
    ::unsetenv("ORBELLIS_XMPP_CA");
    Engine untrusting;
    const std::string refused = untrusting.Ask("net login alice@localhost wonder " + server_->Where());
    ::setenv("ORBELLIS_XMPP_CA", server_->Authority().c_str(), 1);
    EXPECT_EQ(refused.rfind("error: the server's certificate is not trusted", 0), 0u) << refused;

    // Nobody enters a game room without an invitation, and nobody takes over a room that exists.
    auto alice = LoggedIn("alice", "wonder");
    net::RoomLink finder;
    ASSERT_EQ(
        finder.Login({"dave@localhost", "late", "127.0.0.1", static_cast<unsigned short>(server_->Port())}),
        "");
    EXPECT_EQ(finder.FindConference(), "conference.localhost");
    auto dave = LoggedIn("dave", "late");
    ASSERT_EQ(alice->Ask("start"), "ok");
    ASSERT_EQ(alice->Ask("net host " + RoomName()), "ok");
    EXPECT_EQ(dave->Ask("net join " + RoomName()), "error: not invited to " + RoomName());
    EXPECT_EQ(dave->Ask("start"), "ok");
    EXPECT_EQ(dave->Ask("net host " + RoomName()), "error: the room " + RoomName() + " already exists");
    // The shared game is not changed by hand.
    EXPECT_EQ(alice->Ask("undo"), "error: the game is shared with a room: net leave first");
    EXPECT_EQ(alice->Ask("net leave"), "ok");
    EXPECT_EQ(alice->Ask("start"), "ok");
}

}  // namespace
}  // namespace orbellis
