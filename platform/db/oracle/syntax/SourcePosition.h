#pragma once

#include <string>
#include <string_view>

namespace platform::db::oracle {

// "line L, column C" of a byte offset, as PL/SQL errors name a place (ORA-06550); columns
// count characters, not bytes.
std::string sourcePosition(std::string_view sql, int offset);

} // namespace platform::db::oracle
