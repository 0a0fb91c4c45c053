#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

namespace platform::db::oracle {

namespace {

std::string storageName(const TableDef &table)
{
    std::string quoted = "\"";
    for (char c : table.storageName())
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    quoted += '"';
    // Per-session tables live in each connection's own schema.
    return table.sessionScoped ? std::string(EmbeddedSessionSchema) + "." + quoted : quoted;
}

void renameTable(FromItem &item, Dialect dialect)
{
    if (item.kind == FromItem::Kind::Table)
        item.sqlName = dialect == Dialect::Postgres ? item.table->serverName()
                                                    : storageName(*item.table);
    else if (item.kind == FromItem::Kind::Dual)
        item.sqlName = "(SELECT 'X' AS DUMMY)";
}

void renameExpression(ExprPtr &expr, Dialect dialect)
{
    Expr &e = *expr;
    if (e.kind == ExprKind::Function && e.routine) {
        e.text = dialect == Dialect::Postgres ? e.routine->serverName() : e.routine->sqliteName();
        return;
    }
    if (e.kind != ExprKind::Pseudo)
        return;
    if (e.text == "SYSDATE" || e.text == "USER") {
        const int offset = e.offset;
        expr = Expr::call(e.text == "SYSDATE" ? runtime::Sysdate : runtime::User, {}, e.type);
        expr->offset = offset;
        return;
    }
    // ROWID: the row's address in the table (SQLite's rowid, the server's ctid), as text.
    auto rowid = Expr::make(ExprKind::Column, e.offset);
    rowid->source = e.source;
    rowid->name = { e.source->alias, dialect == Dialect::Postgres ? "ctid" : "rowid" };
    auto cast = Expr::make(ExprKind::Cast, e.offset);
    cast->text = "TEXT";
    cast->type = DataType::Varchar2;
    cast->args.push_back(std::move(rowid));
    cast->setDepthFromArgs();
    expr = std::move(cast);
}

} // namespace

// Oracle's names become the engine's names: tables "SCHEMA.NAME" in SQLite (per-session ones
// in the attached session schema) and schema.name on the server (per-session ones in pg_temp), DUAL a FROM-less
// SELECT (or a one-row subquery when its column is read), routines SCHEMA__PACKAGE__NAME
// functions in SQLite and schema.package__name on the server, SYSDATE, USER and ROWID runtime
// calls.
//   SELECT TALMO.PKG_TALMO.GET_EMPRESA EMPRESA FROM dual
//   -> SELECT TALMO__PKG_TALMO__GET_EMPRESA() EMPRESA
//   SELECT c.numero, SYSDATE FROM talmo.clausula_in c WHERE c.rowid = :r
//   -> SELECT C.NUMERO, ora_sysdate() FROM session."TALMO.CLAUSULA_IN" C
//      WHERE CAST(C.rowid AS TEXT) = ?1
void Transforms::names(Statement &statement, Dialect dialect)
{
    TreeWalk::blocks(statement, [dialect](QueryBlock &block) {
        for (const std::unique_ptr<FromItem> &item : block.from)
            renameTable(*item, dialect);
        if (block.from.size() == 1 && block.from.front()->kind == FromItem::Kind::Dual
            && !block.from.front()->referenced)
            block.from.clear();
    });
    std::vector<Statement *> pending { &statement };
    while (!pending.empty()) {
        Statement &current = *pending.back();
        pending.pop_back();
        if (current.target)
            renameTable(*current.target, dialect);
        for (BlockItem &step : current.steps)
            if (step.statement)
                pending.push_back(step.statement.get());
    }
    TreeWalk::expressions(statement, [dialect](ExprPtr &expr) { renameExpression(expr, dialect); });
}

} // namespace platform::db::oracle
