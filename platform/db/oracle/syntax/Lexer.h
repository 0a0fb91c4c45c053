#pragma once

#include "platform/db/oracle/syntax/Token.h"

#include <string_view>
#include <vector>

namespace platform::db::oracle {

// Splits an Oracle statement into tokens: one switch over a character-class table. Comments
// (-- to the end of the line, /* ... */) and blanks are dropped. Bad input never throws here:
// it becomes an Illegal (or Unterminated...) token that the caller reports by its text, and
// tokenizing stops there. The list always ends with an End token.
class Lexer
{
public:
    static std::vector<Token> tokenize(std::string_view sql);

    // Throws the OracleError that a bad token stands for (ORA-00911, ORA-01756, ...); does
    // nothing for a good token. := is bad in SQL: a caller reading a PL/SQL block leaves it to
    // the parser.
    static void raiseIfBad(const Token &token);

    static constexpr int MaxIdentifierLength = 128;
};

} // namespace platform::db::oracle
