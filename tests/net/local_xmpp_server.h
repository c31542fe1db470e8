// SPDX-License-Identifier: GPL-3.0-or-later
// A private XMPP server for the tests (prosody on the loopback address, with its own folder, certificate
// authority and accounts), started and stopped by the tests themselves.
#pragma once

#include <string>

namespace orbellis::testing {

class LocalXmppServer {
public:
    // Starts the server with these accounts ("alice:secret") on a free port; Port() is 0 when it did not
    // start, and Problem() says why.
    explicit LocalXmppServer(const std::string& accounts);
    ~LocalXmppServer();
    LocalXmppServer(const LocalXmppServer&) = delete;
    LocalXmppServer& operator=(const LocalXmppServer&) = delete;

    int Port() const { return port_; }
    // "127.0.0.1:PORT", as `net login` takes it.
    std::string Where() const;
    // The PEM file of the authority that signed the server's certificate.
    std::string Authority() const;
    const std::string& Problem() const { return problem_; }

private:
    std::string folder_;
    int port_ = 0;
    std::string problem_;
};

// A TCP port of the loopback address that nothing listens on now.
int FreePort();

}  // namespace orbellis::testing
