// SPDX-License-Identifier: GPL-3.0-or-later
// One connection to an XMPP server, on a thread of its own: the windows and the engine hand it stanzas to
// send and hear back what arrives, never waiting on the network. TLS is always required and the server's
// certificate always verified, against the system's authorities and the one named by ORBELLIS_XMPP_CA.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "net/xml_element.h"

struct _xmpp_conn_t;
struct _xmpp_stanza_t;
using xmpp_conn_t = _xmpp_conn_t;
using xmpp_stanza_t = _xmpp_stanza_t;

namespace orbellis::net {

struct Account {
    // "alice@example.org"
    std::string address;
    std::string password;
    // Where the server listens, when its address does not say (empty: the domain's own records).
    std::string host;
    unsigned short port = 0;
};

// The largest stanza the game reads; anything larger is dropped unread by the network thread.
inline constexpr std::size_t kLargestStanza = 256 * 1024;

class XmppClient {
public:
    struct Event {
        enum class Kind {
            // Logged in: `text` is the full address the server bound.
            Connected,
            // The login did not succeed: `text` says why.
            Failed,
            // The connection ended after a login: `text` says why, empty when asked.
            Disconnected,
            Stanza,
        };
        Kind kind = Kind::Stanza;
        std::string text;
        XmlElement stanza;
    };
    // Called on the network thread, one event at a time.
    using Sink = std::function<void(Event)>;

    explicit XmppClient(Sink sink);
    // Disconnects and ends the thread.
    ~XmppClient();
    // The same, earlier: the object stays, and says nothing more.
    void Shutdown();
    XmppClient(const XmppClient&) = delete;
    XmppClient& operator=(const XmppClient&) = delete;

    void Connect(Account account);
    void Send(XmlElement stanza);
    void Disconnect();
    // In a game, the thread answers at once; otherwise, idle, it sleeps until something happens.
    void SetLively(bool lively);

private:
    struct Connection;
    struct Command {
        enum class Kind { Connect, Send, Disconnect } kind;
        Account account;
        XmlElement stanza;
    };

    void Run();
    void Execute(Command command);
    void Deliver(Event event) const { sink_(std::move(event)); }
    // Breaks the idle wait of the network thread.
    void WakeUp() const;
    // The library's callbacks, on the network thread.
    static void OnConnection(xmpp_conn_t* conn, int status, int error, Connection* connection);
    static int OnStanza(xmpp_stanza_t* stanza, Connection* connection);

    Sink sink_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Command> commands_;
    bool quit_ = false;
    std::atomic<bool> lively_{false};
    // Written by commands, read by the idle wait.
    int wakeUp_ = -1;
    // Touched only by the network thread.
    std::unique_ptr<Connection> connection_;
    std::chrono::steady_clock::time_point busyUntil_{};
    std::thread thread_;
};

// Where a server listens, "HOST", "HOST:PORT" or "[IPv6]:PORT" (see IsServerPlace), into the account's host
// and port (0: the default); false, and nothing changed, for anything else.
bool ReadServerPlace(std::string_view place, Account& account);
// "alice@example.org" for "alice@example.org/desk": the address without its resource.
std::string BareAddress(const std::string& address);
// An address of the form local@domain (a resource allowed), of sensible length and without blanks or
// controls.
bool IsAddress(const std::string& address);

}  // namespace orbellis::net
