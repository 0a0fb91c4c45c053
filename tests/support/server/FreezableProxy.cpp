/*
 * Relays TCP connections between clients and a server's port on one background thread, which holds
 * all the sockets. Each round of its loop polls the listener and both ends of every connection,
 * then moves what is ready. The public calls only set atomic flags that the thread reads, so a
 * freeze or a cut takes effect in a later round and not before the call returns.
 */
#include "support/server/FreezableProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace server_test {

namespace {

// Connects over loopback whatever host the URI names; gives -1 on failure, with the socket closed.
int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Moves what one side has ready to the other, at most `limit` bytes; false when the side
// closed. Adds what passed to `passed`.
bool pass(int from, int to, long limit, long &passed)
{
    char buffer[65536];
    const ssize_t size = ::recv(from, buffer, std::size_t(std::min<long>(limit, sizeof buffer)), 0);
    if (size <= 0)
        return false;
    passed += size;
    // One send may take only part of the buffer, so it repeats until all is gone. MSG_NOSIGNAL
    // turns a closed receiver into an error result, where SIGPIPE would end the test process.
    for (ssize_t sent = 0; sent < size;) {
        const ssize_t now = ::send(to, buffer + sent, std::size_t(size - sent), MSG_NOSIGNAL);
        if (now <= 0)
            return false;
        sent += now;
    }
    return true;
}

} // namespace

FreezableProxy::FreezableProxy(const std::string &serverUri)
{
    // postgresql://user@host:PORT/database...
    const std::size_t colon = serverUri.rfind(':');
    // The last colon must be the one before the port, and a path must follow: from
    // ...@host:5433/erp come port 5433 and the tail /erp.
    const std::size_t path = serverUri.find('/', colon);
    m_targetPort = std::stoi(serverUri.substr(colon + 1, path - colon - 1));
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    // The port stays 0, so the system picks a free one; getsockname reads it back for m_uri.
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
        throw std::runtime_error("the test proxy cannot listen");
    m_uri = serverUri.substr(0, colon + 1) + std::to_string(ntohs(address.sin_port))
        + serverUri.substr(path);
    m_thread = std::thread([this] { run(); });
}

FreezableProxy::~FreezableProxy()
{
    // The thread still polls the listener, so it must end before the listener is closed.
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void FreezableProxy::run()
{
    struct Pair
    {
        int client;
        int server;
    };
    std::vector<Pair> pairs;
    // Counts over all connections since the proxy started, so bytes sent before a freezeAfter()
    // call count towards its limit.
    long fromServer = 0;
    long ignored = 0;
    const auto closeAll = [&] {
        for (const Pair &pair : pairs) {
            ::close(pair.client);
            ::close(pair.server);
        }
        pairs.clear();
    };
    while (!m_stop) {
        // Reading and clearing the flag in one step makes each cut happen once; connections made
        // afterwards are served.
        if (m_cut.exchange(false))
            closeAll();
        std::vector<pollfd> polls { { m_listener, POLLIN, 0 } };
        // Frozen: nothing is read, so nothing passes, and the connections stay open.
        if (!m_frozen)
            for (const Pair &pair : pairs) {
                polls.push_back({ pair.client, POLLIN, 0 });
                polls.push_back({ pair.server, POLLIN, 0 });
            }
        // The 50 ms limit lets an idle proxy notice the flags.
        if (::poll(polls.data(), polls.size(), 50) <= 0)
            continue;
        if (polls[0].revents & POLLIN) {
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = client >= 0 ? connectTo(m_targetPort) : -1;
            if (server >= 0)
                pairs.push_back({ client, server });
            else if (client >= 0)
                ::close(client);
        }
        // Entry 0 is the listener and pair k has entries 2k+1 and 2k+2, so i = 3 is pair 1. A pair
        // accepted in this round has no entries yet and waits for the next.
        for (std::size_t i = 1; i + 1 < polls.size(); i += 2) {
            const Pair &pair = pairs[(i - 1) / 2];
            // With freezeAfter(100) and 60 bytes passed, at most 40 more are read. The next event
            // finds a budget of 0 and freezes, and does so again after a thaw() unless the limit
            // is raised.
            const long budget = m_freezeAfter < 0 ? 65536 : m_freezeAfter - fromServer;
            if (budget <= 0) {
                m_frozen = true;
                break;
            }
            // A hang-up also goes to pass(), whose recv then reports the end. Either side closing
            // ends the whole pair.
            const bool open = (!(polls[i].revents & (POLLIN | POLLHUP))
                               || pass(pair.client, pair.server, 65536, ignored))
                && (!(polls[i + 1].revents & (POLLIN | POLLHUP))
                    || pass(pair.server, pair.client, budget, fromServer));
            if (!open) {
                ::close(pair.client);
                ::close(pair.server);
                // Only marked here: erasing it now would shift the later pairs away from their
                // poll entries.
                pairs[(i - 1) / 2] = { -1, -1 };
            }
        }
        std::erase_if(pairs, [](const Pair &pair) { return pair.client < 0; });
    }
    closeAll();
}

} // namespace server_test
