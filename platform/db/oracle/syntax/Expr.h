#pragma once

#include "platform/db/oracle/DataType.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::db::oracle {

struct Query;
struct FromItem;
struct RoutineDef;
struct BuiltinDef;

enum class ExprKind {
    Null, // NULL (and '' once the literal transform ran)
    Number, // text: as written
    String, // text: the value
    DateLiteral, // DATE 'yyyy-mm-dd'; text: the canonical date "yyyy-mm-dd 00:00:00"
    Bind, // text: upper-case name
    Column, // name: the written parts; source and column once resolved
    Pseudo, // text: SYSDATE, USER or ROWID (ROWID resolved to its source)
    Function, // text: the name to print; builtin or routine once resolved; LISTAGG's last
              // windowOrder.size() args are its WITHIN GROUP (ORDER BY ...) keys
    Case, // [operand] WHEN/THEN pairs [ELSE]
    Cast, // CAST(args[0] AS text)
    Negate, // -args[0]
    Arithmetic, // args[0] op args[1]: + - * /
    Concat, // args[0] || args[1]
    Compare, // args[0] op args[1]: = <> < <= > >= IS
    Between, // args[0] [NOT] BETWEEN args[1] AND args[2]
    InList, // args[0] [NOT] IN (args[1], ...)
    InQuery, // args[0] [NOT] IN (query)
    Like, // args[0] [NOT] LIKE args[1] [ESCAPE args[2]]
    RegexpLike, // REGEXP_LIKE(args[0], args[1] [, text]): text is the match parameter
    IsNull, // args[0] IS [NOT] NULL
    Exists, // EXISTS (query)
    Not, // NOT args[0]
    And, // args[0] AND args[1]
    Or, // args[0] OR args[1]
    Subquery, // (query) used as a value
    // args[0] OVER (PARTITION BY args[1 .. 1 + partitionCount) ORDER BY the other args):
    // an analytic function; text: the window frame, empty for the default one
    Over,
};

// One ORDER BY key of an analytic function's window, its NULLs placed as Oracle places them.
struct WindowOrder
{
    bool descending = false;
    bool nullsFirst = false;

    bool operator==(const WindowOrder &) const = default;
};

enum class Operator {
    Add,
    Subtract,
    Multiply,
    Divide,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Is,
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

// One node of an expression or condition. A small uniform node (kind, text, children) keeps
// the generic walks and the transforms short.
struct Expr
{
    Expr(ExprKind kind, int offset);
    ~Expr();
    Expr(const Expr &) = delete;
    Expr &operator=(const Expr &) = delete;

    ExprKind kind;
    Operator op = Operator::Equal;
    std::string text;
    std::vector<std::string> name; // Column, Function: the name's parts (unquoted ones upper case)
    std::vector<ExprPtr> args;
    std::unique_ptr<Query> query; // Subquery, Exists, InQuery
    bool negated = false; // NOT IN, NOT LIKE, NOT BETWEEN, IS NOT NULL
    bool outerJoin = false; // column(+)
    bool distinct = false; // aggregate over DISTINCT values
    bool star = false; // COUNT(*)
    bool caseOperand = false; // Case: args[0] is the operand of a simple CASE
    bool caseElse = false; // Case: the last argument is the ELSE result
    int partitionCount = 0; // Over
    std::vector<WindowOrder> windowOrder; // Over, LISTAGG: one per ORDER BY key
    int offset = 0; // where the node starts in the statement text
    int depth = 1; // height of the subtree (bounded by the parser)

    // Filled in by analysis.
    DataType type = DataType::Unknown;
    FromItem *source = nullptr; // Column, Pseudo ROWID: the FROM item it reads
    int columnIndex = -1; // Column: index into source->columns
    const RoutineDef *routine = nullptr;
    const BuiltinDef *builtin = nullptr;

    bool isCondition() const;
    // A fresh node of the given kind with the same offset.
    static ExprPtr make(ExprKind kind, int offset = 0);
    // A call of a SQLite function (one of the engine's runtime functions or a native one).
    static ExprPtr call(std::string function, std::vector<ExprPtr> args, DataType type);
    void setDepthFromArgs();
    // A deep copy, or null when the expression holds a subquery (a query is never copied).
    ExprPtr clone() const;
};

} // namespace platform::db::oracle
