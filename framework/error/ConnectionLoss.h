#pragma once

#include <QString>

#include <optional>

namespace framework {

// What the user reads when the database server cannot be reached, in the interface language:
// the connection was lost (the server restarted, the session was ended, the network broke),
// or could not be opened again. Said without asking the database, which is out of reach.
// None for any other error.
std::optional<QString> connectionLossMessage(const QString &error);

} // namespace framework
