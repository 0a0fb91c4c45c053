#pragma once

#include "platform/db/oracle/DataType.h"

#include <string_view>

namespace platform::db::oracle {

// How the server writes a call of one of the runtime functions: prefix, the arguments with
// the separator between them, then suffix. Where PostgreSQL already behaves as Oracle the
// call is its own SQL; the others are functions of the server's runtime schema talmo_ora,
// created with the ERP database.
struct ServerFunction
{
    std::string_view name; // the runtime function's name (RuntimeFunctions.h)
    std::string_view prefix;
    std::string_view separator;
    std::string_view suffix;
};

struct ServerFunctions
{
    // The server's form of a runtime function; nullptr for any other function, which the
    // server knows under the same name (count, max, coalesce, a stored routine).
    static const ServerFunction *find(std::string_view name);
};

// The server's column type for an Oracle type.
const char *serverType(DataType type);

} // namespace platform::db::oracle
