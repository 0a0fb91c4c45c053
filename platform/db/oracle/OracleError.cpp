#include "platform/db/oracle/OracleError.h"

#include <cstdio>

namespace platform::db::oracle {

namespace {
std::string formatMessage(int code, const std::string &text)
{
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    return prefix + text;
}
} // namespace

OracleError::OracleError(int code, const std::string &text)
    : Error(formatMessage(code, text))
    , m_code(code)
{
}

OracleError::~OracleError() = default;

int OracleError::codeOf(const std::string &message)
{
    if (message.size() < 10 || message.compare(0, 4, "ORA-") != 0 || message[9] != ':')
        return 0;
    int code = 0;
    for (std::size_t i = 4; i < 9; ++i) {
        if (message[i] < '0' || message[i] > '9')
            return 0;
        code = code * 10 + (message[i] - '0');
    }
    return code;
}

} // namespace platform::db::oracle
