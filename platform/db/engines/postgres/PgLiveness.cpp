/*
 * Asks a PostgreSQL server for a sign of life over a new socket, without libpq. serverAnswers()
 * builds the address, either a Unix socket path or a resolved host, and askSsl() connects, sends
 * its request and waits for one byte. Both waits on the socket share one deadline, so a slow
 * connect leaves less time for the answer. A step that fails gives false.
 */
#include "platform/db/engines/postgres/PgLiveness.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace platform::db::postgres {

namespace {

using Clock = std::chrono::steady_clock;

// Owns a descriptor so that each return from askSsl() closes it. Copying is barred because two
// owners would close the same number twice.
class Socket
{
public:
    explicit Socket(int fd)
        : m_fd(fd)
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Waits for the socket to become ready for the events, until the deadline.
bool ready(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        // The time left is worked out anew on each turn, so a poll interrupted by a signal goes on
        // with the remainder, not the full limit.
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd poll { fd, events, 0 };
        const int result = ::poll(&poll, 1, int(left.count()));
        if (result > 0)
            return (poll.revents & events) != 0;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

bool askSsl(const sockaddr *address, socklen_t length, int family, Clock::time_point deadline)
{
    Socket socket(::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (socket.fd() < 0)
        return false;
    // The socket does not block, so a connect under way reports EINPROGRESS. Writable means only
    // that the attempt has ended; SO_ERROR tells whether it succeeded.
    if (::connect(socket.fd(), address, length) != 0) {
        if (errno != EINPROGRESS || !ready(socket.fd(), POLLOUT, deadline))
            return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(socket.fd(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    // Two words in network byte order: the length, 8, which counts itself, and the request code.
    const std::uint32_t request[2] = { htonl(8), htonl(80877103) }; // SSLRequest
    if (::send(socket.fd(), request, sizeof request, MSG_NOSIGNAL) != ssize_t(sizeof request))
        return false;
    char answer = 0;
    // S and N serve equally, since either shows that the server is answering.
    return ready(socket.fd(), POLLIN, deadline) && ::recv(socket.fd(), &answer, 1, 0) == 1
        && (answer == 'S' || answer == 'N');
}

} // namespace

bool PgLiveness::serverAnswers(const std::string &host, const std::string &port,
                               std::chrono::milliseconds limit)
{
    const Clock::time_point deadline = Clock::now() + limit;
    if (host.empty() || host.front() == '/') {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const std::string path
            = (host.empty() ? std::string("/var/run/postgresql") : host) + "/.s.PGSQL." + port;
        // The path and its closing zero must both fit into sun_path, so a path exactly as long as
        // the array is refused.
        if (path.size() >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        return askSsl(reinterpret_cast<const sockaddr *>(&address), sizeof address, AF_UNIX,
                      deadline);
    }
    addrinfo hints {};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (::getaddrinfo(host.c_str(), port.c_str(), &hints, &found) != 0 || !found)
        return false;
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, &::freeaddrinfo);
    return askSsl(found->ai_addr, found->ai_addrlen, found->ai_family, deadline);
}

} // namespace platform::db::postgres
