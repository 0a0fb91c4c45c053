#pragma once

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/DataType.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::db::oracle {

struct ResultColumn
{
    std::string name; // as Oracle names it: upper case unless quoted
    DataType type = DataType::Unknown;
};

struct Translation;

// One step of an anonymous block BEGIN ... END;
struct BlockStep
{
    // A procedure call. The embedded engine evaluates argumentsSql (a SQLite
    // "SELECT e1, e2, ..." whose ?N parameters are named by binds, already converted to the
    // routine's argument types) and hands the values to the native procedure; argumentsSql is
    // empty for a call without arguments. For the server, argumentsSql is the whole call,
    // "SELECT schema.routine(e1, e2, ...)" with $N parameters.
    const RoutineDef *routine = nullptr;
    std::string argumentsSql;
    std::vector<std::string> binds;
    // Or a DML statement (INSERT, UPDATE, DELETE).
    std::shared_ptr<const Translation> statement;
};

// What one Oracle statement becomes.
struct Translation
{
    enum class Kind { Select, Insert, Update, Delete, Block, SetRole, Commit, Rollback };

    Kind kind = Kind::Select;
    // SQL text for Select, Insert, Update and Delete (empty for the other kinds).
    // Parameters are written ?1, ?2, ... for SQLite and $1, $2, ... for the server.
    std::string sql;
    // Bind name (upper case, without the colon) of each ?N: binds[N - 1]. A name that occurs
    // several times in the Oracle text has one slot. A Block keeps its binds in its steps.
    std::vector<std::string> binds;
    // Result columns of a Select, in order, typed.
    std::vector<ResultColumn> columns;
    // Insert, Update, Delete: the target is one of the session's own tables, which no other
    // session sees.
    bool writesSessionTable = false;
    // Steps of a Block, in order.
    std::vector<BlockStep> steps;
    // SetRole: never cached, logged or echoed.
    std::string role;
    std::string password;
};

} // namespace platform::db::oracle
