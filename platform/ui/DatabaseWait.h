#pragma once

#include <chrono>
#include <functional>

namespace platform::db::session {
class Session;
}

namespace platform::ui {

// What the windows do while a statement waits for the database server: they keep painting
// (no input reaches them meanwhile), and after a moment a small window says that the server
// is being waited for; its "Cancelar" button, or Esc, stops the statement. Installed as the
// sessions' wait handler for as long as the module application lives.
class DatabaseWait
{
public:
    static void install();
    static void uninstall();

    // The wait handler itself (tests call it as the engine would).
    static void onWait(platform::db::session::Session &session, std::chrono::milliseconds waited);

    // While it lives, a statement's wait lets the user act at once (keys and clicks too, no
    // wait window): a window that runs a statement its user may stop by closing it. The
    // statement is interrupted as soon as `stopped` answers true.
    class Stoppable
    {
    public:
        explicit Stoppable(std::function<bool()> stopped);
        ~Stoppable();
        Stoppable(const Stoppable &) = delete;
        Stoppable &operator=(const Stoppable &) = delete;

    private:
        std::function<bool()> m_stopped;
        Stoppable *m_outer;
        friend class DatabaseWait;
    };

    // How long a wait goes before the windows paint, and before its window shows.
    static constexpr std::chrono::milliseconds PaintAfter { 150 };
    static constexpr std::chrono::milliseconds ShowAfter { 700 };
};

} // namespace platform::ui
