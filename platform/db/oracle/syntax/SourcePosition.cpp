#include "platform/db/oracle/syntax/SourcePosition.h"

namespace platform::db::oracle {

std::string sourcePosition(std::string_view sql, int offset)
{
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < static_cast<std::size_t>(offset) && i < sql.size(); ++i) {
        const auto c = static_cast<unsigned char>(sql[i]);
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace platform::db::oracle
