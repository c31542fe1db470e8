// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/xmpp_client.h"

#include "session/seat.h"

#include <dlfcn.h>
#include <poll.h>
#include <strophe.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdint>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

namespace orbellis::net {

namespace {

// The XMPP library is loaded the first time a player asks for the network, not at start: it brings TLS with
// it, megabytes that a game played on one screen never needs.
#define ORBELLIS_STROPHE_FUNCTIONS(X)  \
    X(xmpp_conn_get_bound_jid)         \
    X(xmpp_conn_new)                   \
    X(xmpp_conn_release)               \
    X(xmpp_conn_set_cafile)            \
    X(xmpp_conn_set_certfail_handler)  \
    X(xmpp_conn_set_flags)             \
    X(xmpp_conn_set_jid)               \
    X(xmpp_conn_set_pass)              \
    X(xmpp_conn_set_sockopt_callback)  \
    X(xmpp_connect_client)             \
    X(xmpp_ctx_free)                   \
    X(xmpp_ctx_new)                    \
    X(xmpp_disconnect)                 \
    X(xmpp_handler_add)                \
    X(xmpp_initialize)                 \
    X(xmpp_presence_new)               \
    X(xmpp_run_once)                   \
    X(xmpp_send)                       \
    X(xmpp_sockopt_cb_keepalive)       \
    X(xmpp_stanza_add_child)           \
    X(xmpp_stanza_get_attribute_count) \
    X(xmpp_stanza_get_attributes)      \
    X(xmpp_stanza_get_children)        \
    X(xmpp_stanza_get_name)            \
    X(xmpp_stanza_get_next)            \
    X(xmpp_stanza_get_ns)              \
    X(xmpp_stanza_get_text_ptr)        \
    X(xmpp_stanza_is_text)             \
    X(xmpp_stanza_new)                 \
    X(xmpp_stanza_release)             \
    X(xmpp_stanza_set_attribute)       \
    X(xmpp_stanza_set_name)            \
    X(xmpp_stanza_set_ns)              \
    X(xmpp_stanza_set_text)

// One pointer for each name in the list above, typed from strophe.h through decltype. Calls are
// checked against the real signatures, yet the program needs no link to the library, as decltype
// does not evaluate its operand. A further library function has to be added to the list before it
// can be called through lib.
struct Strophe {
#define ORBELLIS_STROPHE_MEMBER(name) decltype(&::name) name = nullptr;
    ORBELLIS_STROPHE_FUNCTIONS(ORBELLIS_STROPHE_MEMBER)
#undef ORBELLIS_STROPHE_MEMBER
};

// The library's functions, or null when it cannot be loaded (said once on standard error).
const Strophe* LoadStrophe() {
    // A function-local static, so loading is tried once. A failure is kept as null and later calls
    // do not try again.
    static const Strophe* const loaded = []() -> const Strophe* {
        // RTLD_NOW resolves the library's own function references here, so an unresolved one fails
        // the load instead of a later call. The handle is not closed, because the pointers taken
        // from it stay in use until the process ends.
        void* handle = ::dlopen("libstrophe.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            std::fprintf(stderr, "orbellis: the XMPP library cannot be loaded: %s\n", ::dlerror());
            return nullptr;
        }
        static Strophe functions;
// One missing name fails the whole load, so a non-null result means that every pointer is filled
// and callers need not test them one by one.
#define ORBELLIS_STROPHE_LOAD(name)                                               \
    functions.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name)); \
    if (functions.name == nullptr) {                                              \
        std::fprintf(stderr, "orbellis: the XMPP library lacks %s\n", #name);     \
        return nullptr;                                                           \
    }
        ORBELLIS_STROPHE_FUNCTIONS(ORBELLIS_STROPHE_LOAD)
#undef ORBELLIS_STROPHE_LOAD
        functions.xmpp_initialize();
        return &functions;
    }();
    return loaded;
}

// Set once, before the network thread starts: every call below goes through it.
const Strophe* lib = nullptr;

// While something goes on (a game in a room, a request just made, a stanza just in), the network thread looks
// at what the game asks of it this often. Idle, it sleeps until the server or the game says something, waking
// at most once a second for the library's own timers.
constexpr unsigned long kPollMilliseconds = 25;
constexpr int kIdleMilliseconds = 1000;
// Counted from the latest batch of commands or the latest stanza, whichever came last.
constexpr auto kBusyFor = std::chrono::seconds(2);
// The stanza itself is depth 0, so 25 levels are accepted and an element at depth 25 refuses the
// whole stanza.
constexpr int kDeepestStanza = 24;
// Counted for each element separately, text nodes included.
constexpr std::size_t kMostChildren = 4096;

// Guards the setting of lib, so that several clients share one load.
std::once_flag libraryReady;

// Copies a received stanza, refusing it (false) past the limits: its size, depth or number of children.
bool Copy(xmpp_stanza_t* from, XmlElement& to, int depth, std::size_t& budget) {
    // Tested before anything else, which also bounds how deep this function calls itself.
    if (depth > kDeepestStanza) {
        return false;
    }
    const char* name = lib->xmpp_stanza_get_name(from);
    to.name = name ? name : "";
    if (const char* ns = lib->xmpp_stanza_get_ns(from)) {
        to.ns = ns;
    }
    const int count = lib->xmpp_stanza_get_attribute_count(from);
    if (count > 0) {
        // The library fills a flat array of name, value, name, value: three attributes need six
        // slots. The loop below therefore steps by two and reads a pair only when both halves were
        // filled.
        std::vector<const char*> pairs(static_cast<std::size_t>(count) * 2);
        const int filled = lib->xmpp_stanza_get_attributes(from, pairs.data(), count * 2);
        for (int i = 0; i + 1 < filled; i += 2) {
            // The namespace is already in to.ns, and Build writes it from there; kept here too, it
            // would be held twice.
            if (std::strcmp(pairs[i], "xmlns") == 0) {
                continue;
            }
            to.attributes.emplace_back(pairs[i], pairs[i + 1]);
        }
    }
    std::size_t children = 0;
    for (xmpp_stanza_t* child = lib->xmpp_stanza_get_children(from); child;
         child = lib->xmpp_stanza_get_next(child)) {
        // Checked before the child is copied, so the work stops at the limit and not after it.
        if (++children > kMostChildren) {
            return false;
        }
        if (lib->xmpp_stanza_is_text(child)) {
            const char* text = lib->xmpp_stanza_get_text_ptr(child);
            to.text += text ? text : "";
        } else {
            XmlElement element;
            // A child charges the shared budget for itself, and a refusal anywhere below refuses
            // the whole stanza.
            if (!Copy(child, element, depth + 1, budget)) {
                return false;
            }
            to.children.push_back(std::move(element));
        }
    }
    // Counts this element alone, with the same weights as ElementSize, since its children have
    // already paid. For <a id="x">hi</a> without a namespace that is 1 + 0 + 2 + 8 = 11, plus 2 +
    // 1 + 4 for the attribute, 18 in all.
    std::size_t own = to.name.size() + to.ns.size() + to.text.size() + 8;
    for (const auto& [key, value] : to.attributes) {
        own += key.size() + value.size() + 4;
    }
    // Compared before subtracting: the budget is unsigned and would wrap round to a huge
    // allowance.
    if (own > budget) {
        return false;
    }
    budget -= own;
    return true;
}

// The opposite of Copy. The caller owns the returned stanza and must release it.
xmpp_stanza_t* Build(xmpp_ctx_t* ctx, const XmlElement& from) {
    xmpp_stanza_t* stanza = lib->xmpp_stanza_new(ctx);
    lib->xmpp_stanza_set_name(stanza, from.name.c_str());
    if (!from.ns.empty()) {
        lib->xmpp_stanza_set_ns(stanza, from.ns.c_str());
    }
    for (const auto& [key, value] : from.attributes) {
        lib->xmpp_stanza_set_attribute(stanza, key.c_str(), value.c_str());
    }
    // Text goes in ahead of the child elements. XmlElement holds its text as one run, so where
    // text stood between children is not known here.
    if (!from.text.empty()) {
        xmpp_stanza_t* text = lib->xmpp_stanza_new(ctx);
        lib->xmpp_stanza_set_text(text, from.text.c_str());
        lib->xmpp_stanza_add_child(stanza, text);
        // Adding a child makes the parent take its own reference, so the one held here must be
        // given up or the node would leak. The same holds for the built children below.
        lib->xmpp_stanza_release(text);
    }
    for (const XmlElement& child : from.children) {
        xmpp_stanza_t* built = Build(ctx, child);
        lib->xmpp_stanza_add_child(stanza, built);
        lib->xmpp_stanza_release(built);
    }
    return stanza;
}

}  // namespace

// What belongs to one connection attempt, from Connect to its end. The library's callbacks receive
// its address as user data, so it is held by pointer and cannot be copied.
struct XmppClient::Connection {
    XmppClient* owner = nullptr;
    xmpp_ctx_t* ctx = nullptr;
    xmpp_conn_t* conn = nullptr;
    // Set by OnConnection. It decides whether stanzas are sent and whether the end is reported as
    // Failed or Disconnected.
    bool loggedIn = false;
    // Set by the connection callback, which runs inside the library. Run destroys the connection
    // after the library has returned; freeing it in the callback would pull the context from under
    // its caller.
    bool ended = false;
    // Why the server's certificate was refused, said when the connection fails.
    std::string certificateProblem;
    // The connection's socket, once the library has made it: idle, the thread waits on it.
    int socket = -1;
    // The library's last error, to tell a refused password from a server without TLS.
    std::string libraryProblem;
    // The context keeps a pointer to this, so it must live as long as ctx does. The destructor
    // frees ctx in its body, before the members go.
    xmpp_log_t logger{};

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() {
        // The connection is released before the context it was made in.
        if (conn) {
            lib->xmpp_conn_release(conn);
        }
        if (ctx) {
            lib->xmpp_ctx_free(ctx);
        }
    }
};

namespace {

// The certificate handler has no user data: the connection being verified is the network thread's own.
thread_local std::string* certificateProblem = nullptr;
// Where the socket the library makes is noted (the socket handler has no user data either).
thread_local int* socketSlot = nullptr;

// Only notes the reason; the connection callback in Execute puts it into the text of the Failed
// event.
int OnCertificateFailure(const xmpp_tlscert_t* /*cert*/, const char* const message) {
    if (certificateProblem) {
        *certificateProblem = message ? message : "unknown reason";
    }
    return 0;  // never accepted: nothing turns verification off
}

// Prefers the server's own words, then a phrase for the kind of stream error, then the system's
// text for the error number. Empty means no reason is known, and the callback in Execute supplies
// one if login had not succeeded.
std::string DisconnectReason(int error, const xmpp_stream_error_t* streamError) {
    if (streamError) {
        if (streamError->text) {
            return streamError->text;
        }
        switch (streamError->type) {
            case XMPP_SE_HOST_UNKNOWN:
                return "the server does not serve this domain";
            case XMPP_SE_CONFLICT:
                return "the account logged in from another place";
            case XMPP_SE_SYSTEM_SHUTDOWN:
                return "the server is shutting down";
            case XMPP_SE_NOT_AUTHORIZED:
                return "not authorised";
            default:
                return "the server closed the connection";
        }
    }
    if (error != 0) {
        return std::strerror(error);
    }
    return {};
}

}  // namespace

XmppClient::XmppClient(Sink sink)
    : sink_(std::move(sink)), wakeUp_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
    // Must come before the thread starts, as the thread reads lib without a lock. If loading
    // failed, the client still exists and each Connect answers Failed.
    std::call_once(libraryReady, [] { lib = LoadStrophe(); });
    thread_ = std::thread([this] { Run(); });
}

// Ends the idle poll in Run. The eventfd adds up what is written, so several wake-ups before the
// thread looks become one.
void XmppClient::WakeUp() const {
    const std::uint64_t one = 1;
    // The descriptor is non-blocking, so a caller is not held up here. If it could not be created
    // it is negative; poll passes over such entries, and Run then wakes by the socket or its
    // timeout.
    if (wakeUp_ >= 0 && ::write(wakeUp_, &one, sizeof one) < 0) {
        // Full: the thread has more than enough reasons to wake already.
    }
}

void XmppClient::SetLively(bool lively) {
    lively_ = lively;
    // An idle thread may be sleeping in poll for up to a second; waking it makes it look at
    // lively_ again.
    WakeUp();
}

XmppClient::~XmppClient() {
    // The thread polls and reads wakeUp_, so it must have ended before the descriptor is closed.
    Shutdown();
    if (wakeUp_ >= 0) {
        ::close(wakeUp_);
    }
}

// May be called again, as the destructor does after an earlier call: a joined thread is no longer
// joinable. It must not be called from the sink, because the network thread cannot join itself.
void XmppClient::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that Run cannot test the flag, miss the change and then go to
        // sleep.
        quit_ = true;
    }
    // Both signals are needed: without a connection the thread waits on wake_, with one it may be
    // in poll on the eventfd. The methods that queue commands do the same.
    wake_.notify_all();
    WakeUp();
    if (thread_.joinable()) {
        thread_.join();
    }
}

// Returns at once. Success or failure comes later through the sink, as a Connected or Failed
// event.
void XmppClient::Connect(Account account) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back({Command::Kind::Connect, std::move(account), {}});
    }
    wake_.notify_all();
    WakeUp();
}

// Stanzas leave in the order they were queued. One whose turn comes while there is no login is
// dropped without an event.
void XmppClient::Send(XmlElement stanza) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back({Command::Kind::Send, {}, std::move(stanza)});
    }
    wake_.notify_all();
    WakeUp();
}

void XmppClient::Disconnect() {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back({Command::Kind::Disconnect, {}, {}});
    }
    wake_.notify_all();
    WakeUp();
}

// The network thread's loop: take the queued commands, carry them out, then let the library run
// once, which calls back into OnConnection and OnStanza. The library's connection is driven from
// this thread, so other threads hand over commands instead of calling the library.
void XmppClient::Run() {
    for (;;) {
        std::deque<Command> commands;
        {
            std::unique_lock lock(mutex_);
            // Without a connection there is nothing to poll: sleep until asked.
            if (!connection_) {
                wake_.wait(lock, [this] { return quit_ || !commands_.empty(); });
            }
            // Tested before the commands are taken, so those still queued at shutdown are not
            // carried out.
            if (quit_) {
                break;
            }
            // Takes the whole batch and lets the mutex go before Execute. The sink may call Send
            // while an event is delivered, as RoomLink does, and that locks the same mutex.
            commands.swap(commands_);
        }
        if (!commands.empty()) {
            busyUntil_ = std::chrono::steady_clock::now() + kBusyFor;
        }
        for (Command& command : commands) {
            Execute(std::move(command));
        }
        // No Connect in this batch, or one that failed, leaves nothing to run; the loop goes back
        // to sleep on wake_.
        if (!connection_) {
            continue;
        }
        certificateProblem = &connection_->certificateProblem;
        // Login in progress and a socket not yet known also count as busy, since the idle branch
        // needs a working socket to wait on. Outside a room, a stanza arriving at second 10 keeps
        // the thread polling every 25 ms until second 12; after that it sleeps up to a second at a
        // time.
        const bool busy = lively_ || !connection_->loggedIn || connection_->socket < 0 ||
                          std::chrono::steady_clock::now() < busyUntil_;
        if (busy) {
            lib->xmpp_run_once(connection_->ctx, kPollMilliseconds);
        } else {
            // Everything the library had was read while busy: waiting on its socket misses nothing.
            pollfd waits[2] = {{connection_->socket, POLLIN, 0}, {wakeUp_, POLLIN, 0}};
            ::poll(waits, 2, kIdleMilliseconds);
            std::uint64_t count = 0;
            // One read takes the whole count and sets it to zero; the next fails because the
            // descriptor is non-blocking, which ends the loop. Left unread, the count would make
            // every later poll return at once.
            while (::read(wakeUp_, &count, sizeof count) > 0) {
            }
            // The waiting was done in poll, so the library only handles what is ready, and its
            // timers.
            lib->xmpp_run_once(connection_->ctx, 0);
        }
        certificateProblem = nullptr;
        if (connection_->ended) {
            // Points into the connection destroyed on the next line, so it is cleared first.
            socketSlot = nullptr;
            connection_.reset();
        }
    }
    if (connection_ && connection_->loggedIn) {
        lib->xmpp_disconnect(connection_->conn);
        // Lets the end of the stream go out, briefly.
        for (int i = 0; i < 20 && !connection_->ended; ++i) {
            lib->xmpp_run_once(connection_->ctx, kPollMilliseconds);
        }
    }
    // Destroyed here, on the thread that used it, before Shutdown's join returns.
    connection_.reset();
}

void XmppClient::Execute(Command command) {
    switch (command.kind) {
        case Command::Kind::Connect: {
            if (lib == nullptr) {
                Deliver({Event::Kind::Failed, "the XMPP library (libstrophe) cannot be loaded", {}});
                return;
            }
            if (connection_) {
                Deliver({Event::Kind::Failed, "already connected", {}});
                return;
            }
            // Held locally until the attempt has begun. If the start fails, returning destroys it
            // and connection_ stays empty for another try.
            auto connection = std::make_unique<Connection>();
            connection->owner = this;
            connection->logger.handler = [](void* userdata, xmpp_log_level_t level, const char* area,
                                            const char* message) {
                // Error is the library's highest level, so everything below it is passed over.
                if (level < XMPP_LEVEL_ERROR) {
                    return;
                }
                auto* owner = static_cast<Connection*>(userdata);
                // The library's messages are for its developers; a person reads what they mean.
                if (std::strcmp(area, "auth") == 0) {
                    owner->libraryProblem = "the address or the password was refused";
                } else if (std::strstr(message, "TLS") != nullptr) {
                    owner->libraryProblem = "the server offers no TLS";
                }
            };
            connection->logger.userdata = connection.get();
            connection->ctx = lib->xmpp_ctx_new(nullptr, &connection->logger);
            connection->conn = lib->xmpp_conn_new(connection->ctx);
            // The connection fails if TLS cannot be set up, so the password is not sent over a
            // plain stream.
            lib->xmpp_conn_set_flags(connection->conn, XMPP_CONN_FLAG_MANDATORY_TLS);
            // An unset or empty variable leaves the library's usual certificate authorities in
            // force.
            if (const char* authority = std::getenv("ORBELLIS_XMPP_CA"); authority && *authority) {
                lib->xmpp_conn_set_cafile(connection->conn, authority);
            }
            lib->xmpp_conn_set_certfail_handler(connection->conn, OnCertificateFailure);
            // Keep-alive probes find a line that dropped without a word; the socket is kept for the idle
            // wait.
            socketSlot = &connection->socket;
            // The library calls this with the new socket. A C callback cannot capture, so the
            // place to note the socket comes through socketSlot.
            lib->xmpp_conn_set_sockopt_callback(connection->conn, [](xmpp_conn_t* conn, void* socket) {
                if (socketSlot) {
                    *socketSlot = *static_cast<int*>(socket);
                }
                return lib->xmpp_sockopt_cb_keepalive(conn, socket);
            });
            lib->xmpp_conn_set_jid(connection->conn, command.account.address.c_str());
            lib->xmpp_conn_set_pass(connection->conn, command.account.password.c_str());
            // The three nulls stand for namespace, name and type: with no filter set, each
            // incoming stanza reaches OnStanza.
            lib->xmpp_handler_add(
                connection->conn,
                [](xmpp_conn_t*, xmpp_stanza_t* stanza, void* userdata) {
                    return OnStanza(stanza, static_cast<Connection*>(userdata));
                },
                nullptr, nullptr, nullptr, connection.get());
            // Without a host the library finds the server from the address's domain, and port 0
            // leaves the port to it. XMPP_EOK means only that the attempt has begun; its outcome
            // comes to the callback.
            const int started = lib->xmpp_connect_client(
                connection->conn, command.account.host.empty() ? nullptr : command.account.host.c_str(),
                command.account.port,
                [](xmpp_conn_t* conn, xmpp_conn_event_t status, int error, xmpp_stream_error_t* streamError,
                   void* userdata) {
                    auto* self = static_cast<Connection*>(userdata);
                    if (status == XMPP_CONN_CONNECT) {
                        OnConnection(conn, 0, 0, self);
                        return;
                    }
                    if (status == XMPP_CONN_DISCONNECT || status == XMPP_CONN_FAIL) {
                        // Distinguishes a login that did not succeed from a connection lost later.
                        // RoomLink ends Login with the first and closes the room on the second.
                        const bool wasLoggedIn = self->loggedIn;
                        self->ended = true;
                        std::string reason = DisconnectReason(error, streamError);
                        if (!wasLoggedIn) {
                            // The most telling cause wins: a refused certificate, then the
                            // library's own error, then the reason from the disconnection. The
                            // general phrase is used when all three are empty.
                            if (!self->certificateProblem.empty()) {
                                reason = "the server's certificate is not trusted: " +
                                         self->certificateProblem;
                            } else if (!self->libraryProblem.empty()) {
                                reason = self->libraryProblem;
                            } else if (reason.empty()) {
                                reason = "the server cannot be reached";
                            }
                            self->owner->Deliver({Event::Kind::Failed, reason, {}});
                        } else {
                            self->owner->Deliver({Event::Kind::Disconnected, reason, {}});
                        }
                    }
                },
                connection.get());
            if (started != XMPP_EOK) {
                Deliver({Event::Kind::Failed, "the server cannot be reached", {}});
                return;
            }
            connection_ = std::move(connection);
            return;
        }
        case Command::Kind::Send:
            if (connection_ && connection_->loggedIn) {
                xmpp_stanza_t* stanza = Build(connection_->ctx, command.stanza);
                lib->xmpp_send(connection_->conn, stanza);
                // xmpp_send has already put the written-out stanza in its own queue, so the one
                // built here is given up.
                lib->xmpp_stanza_release(stanza);
            }
            return;
        case Command::Kind::Disconnect:
            if (connection_) {
                // Only begins the close. connection_ stays until the callback sets ended and Run
                // removes it.
                lib->xmpp_disconnect(connection_->conn);
            }
            return;
    }
}

void XmppClient::OnConnection(xmpp_conn_t* conn, int, int, Connection* connection) {
    connection->loggedIn = true;
    // Available, so that invitations sent to the bare address reach this machine.
    xmpp_stanza_t* presence = lib->xmpp_presence_new(connection->ctx);
    lib->xmpp_send(conn, presence);
    lib->xmpp_stanza_release(presence);
    // The full address the server bound, resource included; it becomes the text of the Connected
    // event and so RoomLink's self_. The library may have none to give, hence the test.
    const char* bound = lib->xmpp_conn_get_bound_jid(conn);
    connection->owner->Deliver({Event::Kind::Connected, bound ? bound : "", {}});
}

int XmppClient::OnStanza(xmpp_stanza_t* stanza, Connection* connection) {
    // More often follows a stanza, such as a reply to it, so the thread keeps polling for a while.
    connection->owner->busyUntil_ = std::chrono::steady_clock::now() + kBusyFor;
    Event event;
    event.kind = Event::Kind::Stanza;
    std::size_t budget = kLargestStanza;
    // A stanza past the limits is dropped whole, without an event, and the connection goes on.
    if (Copy(stanza, event.stanza, 0, budget)) {
        connection->owner->Deliver(std::move(event));
    }
    // A nonzero result keeps the handler registered; zero would remove it after the first stanza.
    return 1;
}

// Splits a server place into host and port, and leaves the account untouched when it answers
// false. "example.org:5222" gives host "example.org" and port 5222.
bool ReadServerPlace(std::string_view place, Account& account) {
    if (!IsServerPlace(place)) {
        return false;
    }
    std::string_view host = place;
    std::string_view port;
    // Brackets keep the colons of an IPv6 address apart from the one before the port: for
    // "[::1]:5222", close is 4, the host is "::1" and the rest is ":5222".
    if (place.front() == '[') {
        const auto close = place.find(']');
        host = place.substr(1, close - 1);
        port = place.substr(close + 1);
    } else if (const auto colon = place.rfind(':'); colon != std::string_view::npos) {
        host = place.substr(0, colon);
        port = place.substr(colon);
    }
    // Stays 0 when no port is written, and Execute passes that on to the library as it is.
    unsigned number = 0;
    if (!port.empty()) {
        port.remove_prefix(1);
        std::from_chars(port.data(), port.data() + port.size(), number);
    }
    account.host = std::string(host);
    account.port = static_cast<unsigned short>(number);
    return true;
}

std::string BareAddress(const std::string& address) {
    return address.substr(0, address.find('/'));
}

bool IsAddress(const std::string& address) {
    // A resource may follow the account's address; the address itself is checked as players write it.
    const std::string bare = BareAddress(address);
    if (address.size() > 1024 || !IsAccountAddress(bare)) {
        return false;
    }
    // Covers the resource too, which the account check above does not see: control characters,
    // quotes and XML markup characters are refused. The bytes are read as unsigned, because as
    // signed values those of non-ASCII letters could be negative and fall below the space.
    for (const unsigned char c : address) {
        if (c < ' ' || c == 0x7f || c == '<' || c == '>' || c == '"' || c == '\'' || c == '&') {
            return false;
        }
    }
    return true;
}

}  // namespace orbellis::net
