// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/net/local_xmpp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>

#include <vector>

namespace orbellis::testing {

// Runs a chat server in a child process for as long as a LocalXmppServer lives, by calling a
// script with "start" and later "stop" on the same folder. The port is chosen first by binding a
// socket to port 0 and reading back what the system gave, with 0 meaning failure. A port_ other
// than 0 then marks a successful start.
int FreePort() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(listener);
    return port;
}

namespace {

// Runs the server script with its arguments, no shell in between; its exit status.
int RunScript(const std::vector<std::string>& arguments) {
    // execv wants writable strings and a null at the end, so the arguments are copied, and the
    // copies must outlive the call.
    std::vector<char*> argv;
    std::string script = ORBELLIS_XMPP_SERVER_SCRIPT;
    argv.push_back(script.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A script that could not be run gives 127, and one ended by a signal gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

LocalXmppServer::LocalXmppServer(const std::string& accounts) {
    folder_ =
        (std::filesystem::temp_directory_path() / ("orbellis-xmpp-" + std::to_string(::getpid()))).string();
    // A folder left by an earlier process with the same id would otherwise mix with this one.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    const int port = FreePort();
    std::vector<std::string> arguments{"start", folder_, std::to_string(port)};
    std::string rest = accounts;
    // Splits at blanks: "a:x b:y" gives "a:x", then "b:y", and the missing blank empties the rest.
    while (!rest.empty()) {
        const auto blank = rest.find(' ');
        arguments.push_back(rest.substr(0, blank));
        rest = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
    }
    if (RunScript(arguments) == 0) {
        port_ = port;
    } else {
        problem_ = "the test server did not start: is prosody installed (scripts/deps.sh)? See " + folder_;
    }
}

LocalXmppServer::~LocalXmppServer() {
    RunScript({"stop", folder_});
    // After a failed start the folder is kept, since Problem() points to it.
    if (port_ != 0) {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
}

std::string LocalXmppServer::Where() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string LocalXmppServer::Authority() const {
    return folder_ + "/ca.pem";
}

}  // namespace orbellis::testing
