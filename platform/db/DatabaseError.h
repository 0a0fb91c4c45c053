#pragma once

#include "platform/core/Error.h"

namespace platform::db {

// A misuse of the data-access layer (unknown field, parameter or alias; editing a dataset
// that is not in edit mode). Errors of the database itself are oracle::OracleError.
class DatabaseError : public platform::Error
{
public:
    using Error::Error;
    ~DatabaseError() override;
};

} // namespace platform::db
