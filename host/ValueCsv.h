#pragma once

#include "platform/db/values/Value.h"

#include <ostream>
#include <string>
#include <vector>

namespace host {

// Rows as CSV (RFC 4180): a field holding a comma, a quote or a line break is quoted, with its
// quotes doubled; every row ends with "\n".
class ValueCsv
{
public:
    explicit ValueCsv(std::ostream &out);

    void writeRow(const std::vector<std::string> &fields);

    static std::string quoted(const std::string &field);
    // A value as the command line prints it: NULL as nothing; numbers with '.', no grouping,
    // in their shortest exact form; dates YYYY-MM-DD, with HH:MM:SS when not midnight; blobs
    // in hexadecimal.
    static std::string text(const platform::db::values::Value &value);

private:
    std::ostream &m_out;
};

} // namespace host
