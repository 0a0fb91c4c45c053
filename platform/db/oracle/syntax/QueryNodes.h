#pragma once

#include "platform/db/oracle/DataType.h"
#include "platform/db/oracle/syntax/Expr.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::db::oracle {

struct TableDef;
struct QueryBlock;

struct SelectItem
{
    ExprPtr expr; // null while the item is * or t.*
    bool star = false; // * or t.*
    std::vector<std::string> starQualifier; // t.*: the qualifier's parts
    std::string alias; // as written (unquoted: upper case); empty if none
    std::string sourceText; // the item's text in upper case without blanks
    int offset = 0;

    std::string name; // analysis: the result column's name
    bool printAlias = false; // printed as expr AS "name"
};

// A column a FROM item offers to its query block.
struct ExposedColumn
{
    std::string name;
    DataType type = DataType::Unknown;
};

struct FromItem
{
    enum class Kind { Table, Derived, Dual };
    // How the item joins those before it: Comma after a comma (or first); the others are ANSI
    // joins, which join the items since the last comma. The (+) transform makes Left joins too,
    // whose ON may read any item before them.
    enum class Join { Comma, Cross, Inner, Left, Right, Full };

    Kind kind = Kind::Table;
    std::vector<std::string> tableName; // Table: [schema,] name as written
    std::unique_ptr<Query> derived; // Derived: the subquery
    std::vector<std::string> derivedColumnNames; // Derived: WITH name (columns) renames its columns
    std::string alias; // the name the block refers to the item by
    bool aliasWritten = false;
    int offset = 0;

    // Filled in by analysis.
    const TableDef *table = nullptr;
    std::vector<ExposedColumn> columns;
    bool referenced = false; // some column or ROWID reads it

    std::string sqlName; // Table, Dual: the text printed for the table

    // Written as an ANSI join, or made by the outer-join transform.
    Join join = Join::Comma;
    ExprPtr on; // JOIN ... USING: made by analysis
    std::vector<std::string> usingColumns; // JOIN ... USING (columns)
    bool natural = false; // NATURAL JOIN: USING the columns both sides name alike
    // Filled in by analysis (ANSI joins) or the outer-join transform.
    bool outerJoined = false; // the optional side of an outer join: its columns may be NULL
};

struct OrderItem
{
    enum class Nulls { Default, First, Last };

    ExprPtr expr; // null when the item names a result column
    int position = 0; // 1-based result column, or 0 for an expression
    bool descending = false;
    Nulls nulls = Nulls::Default;
    bool nullsWritten = false;
};

enum class SetOperator { UnionAll, Union, Minus, Intersect };

// A query: query blocks joined by set operators, with an optional ORDER BY.
struct Query
{
    struct Term
    {
        std::unique_ptr<QueryBlock> block; // SELECT ...
        std::unique_ptr<Query> nested; // or ( query )
    };

    Query();
    ~Query();

    std::vector<Term> terms;
    std::vector<SetOperator> operators; // operators[i] joins terms[i] and terms[i + 1]
    std::vector<OrderItem> orderBy;
    // The WITH clause's queries as first parsed: analysed for their errors even when unused;
    // each reference reads a copy of its own (FromItem::derived).
    std::vector<std::unique_ptr<Query>> namedQueries;

    std::vector<ExposedColumn> columns; // analysis: the result columns

    bool compound() const { return terms.size() > 1; }
};

// A column that JOIN ... USING merges: named without qualifier, it reads value; the joined
// items' own columns of that name can no longer be named.
struct UsingColumn
{
    std::string name;
    ExprPtr value; // the left item's column; the right's for RIGHT JOIN; COALESCE of both, FULL
    std::vector<FromItem *> merged; // the items whose column it merges
    bool natural = false; // merged by NATURAL JOIN
};

struct QueryBlock
{
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<std::unique_ptr<FromItem>> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    std::vector<UsingColumn> usingColumns; // analysis: in the order they are joined

    bool aggregate = false; // analysis: GROUP BY or a group function makes it one row per group
    bool readsRownum = false; // analysis: ROWNUM appears in its select list or WHERE
    long long rowLimit = -1; // the ROWNUM transform: only the first rows, printed as LIMIT

    bool owns(const FromItem *item) const; // item is one of this block's FROM items
};

} // namespace platform::db::oracle
