#pragma once

#include <chrono>
#include <string>

namespace platform::db::postgres {

// Whether a server still answers, asked apart from a connection that has waited long for an
// answer: a long statement keeps its connection silent, a frozen network too, and only a new
// connection tells them apart. It asks the server whether it speaks SSL (an 8-byte request
// that any PostgreSQL server answers with one byte, before any login).
struct PgLiveness
{
    // host: a name or address, or the folder of a Unix socket ("/..."); port: its number.
    static bool serverAnswers(const std::string &host, const std::string &port,
                              std::chrono::milliseconds limit);
};

} // namespace platform::db::postgres
