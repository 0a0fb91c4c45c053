#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace erpdb {

// One statement of an Oracle-dialect script and the line it starts on (from 1).
struct ScriptStatement
{
    std::string text;
    int line = 0;
};

// Splits a script into statements, as SQL*Plus reads one:
// - a statement ends with ';' at the end of a line (the ';' is not part of it);
// - a PL/SQL block (starting with BEGIN or DECLARE) runs to a line holding only '/';
// - blank lines, comment lines and lone '/' lines between statements are skipped;
// - a last statement without its terminator still counts.
std::vector<ScriptStatement> scriptStatements(std::string_view script);

// The statements' texts alone.
std::vector<std::string> splitScript(std::string_view script);

} // namespace erpdb
