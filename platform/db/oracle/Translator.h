#pragma once

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/Dialect.h"
#include "platform/db/oracle/Translation.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db::oracle {

// Type of each bind, by upper-case name without the colon. A name missing here is Unknown.
using BindTypes = std::map<std::string, DataType, std::less<>>;

// Turns one Oracle statement (SQL or an anonymous block) into SQLite or PostgreSQL SQL with
// Oracle's meaning. Throws OracleError with Oracle's code for bad input, missing objects and
// constructs it does not support; it never returns a half-translated statement.
class Translator
{
public:
    explicit Translator(const Catalog &catalog, Dialect dialect = Dialect::Sqlite);

    Translation translate(std::string_view oracleSql, const BindTypes &bindTypes) const;

private:
    const Catalog &m_catalog;
    Dialect m_dialect;
};

// The bind names of a statement, as written (without the colon), in order of first
// appearance, each name once (compared without regard to case). Binds inside string
// literals and comments are not binds. Never throws: bad text gives the names found so far.
std::vector<std::string> bindNames(std::string_view oracleSql);

// True when the statement is SET ROLE ...: such text must stay out of caches, logs and
// error messages.
bool isSetRole(std::string_view oracleSql);

} // namespace platform::db::oracle
