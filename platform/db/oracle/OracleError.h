#pragma once

#include "platform/core/Error.h"

#include <string>

namespace platform::db::oracle {

// A database error with Oracle's code and wording: what() reads "ORA-00942: table or view
// does not exist". Codes of the PL/SQL layer keep the ORA prefix too (ORA-06550).
class OracleError : public platform::Error
{
public:
    OracleError(int code, const std::string &text);
    ~OracleError() override;

    int code() const noexcept { return m_code; }

    // Parses "ORA-NNNNN: text" (as SQLite hands back a message raised by a function of the
    // engine); returns code 0 when the message carries no ORA code.
    static int codeOf(const std::string &message);

private:
    int m_code;
};

} // namespace platform::db::oracle
