#pragma once

#include "platform/db/oracle/Translator.h"
#include "platform/db/oracle/syntax/Statement.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace talmo::tests {

using Transform = void (*)(platform::db::oracle::Statement &);

// The translator's front end alone (tokenizer, parser, analysis) over testCatalog().
platform::db::oracle::Statement analyzed(std::string_view sql,
                                         const platform::db::oracle::BindTypes &binds = {});

// The front end, then only the given transforms, printed: a transform's golden table sees
// its effect alone (untransformed parts print as Oracle wrote them).
std::string transformed(std::string_view sql, std::initializer_list<Transform> transforms,
                        const platform::db::oracle::BindTypes &binds = {});

// A row of a golden table.
struct Golden
{
    const char *oracle;
    const char *expected;
};

} // namespace talmo::tests
