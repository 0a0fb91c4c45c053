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
    // Set when the text from `line` on cannot be a statement: a quote or a comment left open
    // swallowed the rest of the script. It holds the error Oracle gives for it.
    std::string error;
};

// Splits a script into statements, as SQL*Plus reads one:
// - a statement ends with ';' at the end of a line (the ';' is not part of it), or at a line
//   holding only '/'; a ';' or a line break inside quotes or comments ends nothing;
// - a PL/SQL block (BEGIN, DECLARE, CREATE ... FUNCTION and the like) runs to a line holding
//   only '/';
// - blank lines, comment lines and lone '/' lines between statements are skipped, as is a
//   UTF-8 byte-order mark at the start;
// - a last statement without its terminator still counts; one that an open quote or comment
//   ran into the end of the script comes back with its error.
std::vector<ScriptStatement> scriptStatements(std::string_view script);

// The statements' texts alone; throws platform::Error for a piece that is not a statement.
std::vector<std::string> splitScript(std::string_view script);

} // namespace erpdb
