#pragma once

#include <string_view>

namespace platform::db::oracle {

// Word lists the parser consults. Words are upper case.
struct Keywords
{
    // Oracle's reserved words: never an identifier or alias unless quoted.
    static bool isReserved(std::string_view word);
    // Words that may follow a FROM item and so never read as its alias (JOIN, LEFT, ...).
    static bool endsFromItem(std::string_view word);
    // Statements and PL/SQL constructs Oracle has and this engine does not (DDL, MERGE, ...).
    static bool isUnsupportedStatement(std::string_view word);
    static bool isUnsupportedBlockStatement(std::string_view word);
};

} // namespace platform::db::oracle
