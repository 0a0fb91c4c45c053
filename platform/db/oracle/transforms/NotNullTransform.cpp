#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/analysis/Analyzer.h"
#include "platform/db/oracle/print/ServerFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <algorithm>
#include <string>

namespace platform::db::oracle {

namespace {

struct Refusal
{
    int code;
    std::string message;
};

ExprPtr literal(ExprKind kind, std::string text, DataType type, int offset)
{
    ExprPtr node = Expr::make(kind, offset);
    node->text = std::move(text);
    node->type = type;
    return node;
}

// value -> coalesce(value, ora_raise(code, message)). The server's COALESCE wants one type,
// so there the raise is cast to the column's.
void refuseNull(ExprPtr &value, DataType type, const Refusal &refusal, Dialect dialect)
{
    const int offset = value->offset;
    if (value->kind == ExprKind::Null)
        value->type = type; // '' made NULL is text, which the server's COALESCE would not mix
    std::vector<ExprPtr> raiseArgs;
    raiseArgs.push_back(
        literal(ExprKind::Number, std::to_string(refusal.code), DataType::Number, offset));
    raiseArgs.push_back(literal(ExprKind::String, refusal.message, DataType::Varchar2, offset));
    ExprPtr raise = Expr::call(runtime::Raise, std::move(raiseArgs), type);
    if (dialect == Dialect::Postgres) {
        ExprPtr cast = literal(ExprKind::Cast, serverType(type), type, offset);
        cast->args.push_back(std::move(raise));
        cast->setDepthFromArgs();
        raise = std::move(cast);
    }
    std::vector<ExprPtr> args;
    args.push_back(std::move(value));
    args.push_back(std::move(raise));
    value = Expr::call("coalesce", std::move(args), type);
    value->offset = offset;
}

// "TALMO"."PESSOA"."ID", as Oracle names the column in ORA-01400 and ORA-01407.
std::string columnName(const TableDef &table, const std::string &column)
{
    return quotedName({ table.schema, table.name, column });
}

void refuseNullsInInsert(Statement &statement, Dialect dialect)
{
    const TableDef &table = *statement.target->table;
    // A NOT NULL column a VALUES list leaves out gets NULL, which it refuses in turn.
    if (!statement.query)
        for (const ColumnDef &column : table.columns)
            if (!column.nullable
                && std::find(statement.columns.begin(), statement.columns.end(), column.name)
                    == statement.columns.end()) {
                statement.columns.push_back(column.name);
                statement.values.push_back(Expr::make(ExprKind::Null, statement.target->offset));
            }
    for (std::size_t i = 0; i < statement.columns.size(); ++i) {
        const ColumnDef &column = *table.findColumn(statement.columns[i]);
        if (column.nullable)
            continue;
        const Refusal refusal {
            1400, "cannot insert NULL into (" + columnName(table, column.name) + ")"
        };
        if (statement.query)
            TreeWalk::columnOfEveryBranch(*statement.query, i, [&](ExprPtr &value) {
                refuseNull(value, column.type, refusal, dialect);
            });
        else
            refuseNull(statement.values[i], column.type, refusal, dialect);
    }
}

void refuseNullsInUpdate(Statement &statement, Dialect dialect)
{
    const TableDef &table = *statement.target->table;
    for (Assignment &assignment : statement.assignments) {
        const ColumnDef &column = *table.findColumn(assignment.columnName);
        if (!column.nullable)
            refuseNull(assignment.value, column.type,
                       { 1407, "cannot update (" + columnName(table, column.name) + ") to NULL" },
                       dialect);
    }
}

} // namespace

// A NOT NULL column refuses NULL with Oracle's error, which names the column, whatever the
// engine would do: SQLite gives a NULL key that is its row id a fresh number, and neither
// engine tells an INSERT from an UPDATE.
//   INSERT INTO t (id, nome) VALUES (:id, :nome)
//   -> INSERT INTO t (id, nome) VALUES (coalesce(?1, ora_raise(1400, 'cannot insert NULL into
//      ("S"."T"."ID")')), ?2)
//   UPDATE t SET id = NULL -> UPDATE t SET id = coalesce(NULL, ora_raise(1407, ...))
void Transforms::notNullColumns(Statement &statement, Dialect dialect)
{
    switch (statement.kind) {
    case Statement::Kind::Insert:
        refuseNullsInInsert(statement, dialect);
        return;
    case Statement::Kind::Update:
        refuseNullsInUpdate(statement, dialect);
        return;
    case Statement::Kind::Block:
        for (BlockItem &step : statement.steps)
            if (step.statement)
                notNullColumns(*step.statement, dialect);
        return;
    default:
        return;
    }
}

} // namespace platform::db::oracle
