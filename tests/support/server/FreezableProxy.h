#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace server_test {

// A TCP proxy on 127.0.0.1 in front of a server's port, for the faults of a network: frozen
// (the connections stay open, nothing passes either way, as when a network hangs without an
// error) or cut (every connection closed at once).
class FreezableProxy
{
public:
    // In front of the server a postgresql:// URI with a port names.
    explicit FreezableProxy(const std::string &serverUri);
    ~FreezableProxy();
    FreezableProxy(const FreezableProxy &) = delete;
    FreezableProxy &operator=(const FreezableProxy &) = delete;

    // The server's URI through the proxy.
    const std::string &uri() const { return m_uri; }
    void freeze() { m_frozen = true; }
    // Freezes once the server has sent that many bytes, in the middle of what it sends.
    void freezeAfter(long bytes) { m_freezeAfter = bytes; }
    void thaw() { m_frozen = false; }
    void cut() { m_cut = true; }

private:
    void run();

    int m_targetPort;
    int m_listener = -1;
    std::string m_uri;
    std::atomic<bool> m_frozen { false };
    std::atomic<bool> m_cut { false };
    std::atomic<long> m_freezeAfter { -1 };
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

} // namespace server_test
