#pragma once

#include "platform/db/oracle/syntax/QueryNodes.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::db::oracle {

struct Statement;

// UPDATE ... SET column = value
struct Assignment
{
    std::vector<std::string> column; // [qualifier,] column as written
    ExprPtr value;
    int offset = 0;
    std::string columnName; // analysis: the target column
};

// One statement of an anonymous block: a procedure call or a nested statement.
struct BlockItem
{
    std::vector<std::string> name; // the procedure's name parts as written
    std::vector<ExprPtr> args;
    int offset = 0;
    const RoutineDef *routine = nullptr; // analysis

    std::unique_ptr<Statement> statement; // INSERT, UPDATE, DELETE, COMMIT, ROLLBACK
};

struct Statement
{
    enum class Kind { Select, Insert, Update, Delete, Block, Commit, Rollback };

    Statement();
    ~Statement();
    Statement(Statement &&) noexcept;
    Statement &operator=(Statement &&) noexcept;

    Kind kind = Kind::Select;
    std::unique_ptr<Query> query; // Select; Insert ... SELECT
    std::unique_ptr<FromItem> target; // Insert, Update, Delete
    std::vector<std::string> columns; // Insert: target columns (all of them when unwritten)
    bool columnsWritten = false;
    std::vector<ExprPtr> values; // Insert ... VALUES
    std::vector<Assignment> assignments; // Update
    ExprPtr where; // Update, Delete
    std::vector<BlockItem> steps; // Block
};

} // namespace platform::db::oracle
