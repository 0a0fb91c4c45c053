#pragma once

#include "platform/db/oracle/Catalog.h"
#include "platform/db/oracle/Translator.h"
#include "platform/db/oracle/syntax/Statement.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db::oracle {

// Semantic analysis of a parsed statement: resolves tables against the catalog and columns
// through the scopes of the query blocks (outer blocks included), expands * and t.*, resolves
// functions (built-ins and catalog routines, a routine without arguments named without
// parentheses included), names the result columns and types every expression (TypeRules).
// Errors are Oracle's: ORA-00942, ORA-00904, ORA-00918, ORA-00909, ORA-00979, ...
class Analyzer
{
public:
    Analyzer(std::string_view sql, const Catalog &catalog, const BindTypes &bindTypes);

    void analyze(Statement &statement);

private:
    // The FROM items a query block (or a DML statement) can see, and its enclosing scope.
    struct Scope
    {
        const Scope *parent = nullptr;
        std::vector<FromItem *> items;
        QueryBlock *block = nullptr; // null for UPDATE, DELETE, VALUES and call arguments
    };
    enum class Clause { Select, On, Where, GroupBy, Having, OrderBy, Values, Set, Arguments };
    struct Context
    {
        const Scope *scope;
        Clause clause;
        bool inAggregate = false;
        bool analytic = false; // a group function here is computed over a window
    };
    struct ColumnMatch
    {
        FromItem *item = nullptr;
        int index = -1;
        bool qualifierFound = false; // the qualifier names an item that lacks the column
        const UsingColumn *usingColumn = nullptr; // or the column is one JOIN ... USING merges
    };

    // Statements and queries (Analyzer.cpp).
    void analyzeInsert(Statement &statement);
    void analyzeUpdate(Statement &statement);
    void analyzeDelete(Statement &statement);
    void analyzeBlock(Statement &statement);
    void analyzeQuery(Query &query, const Scope *outer);
    void analyzeQueryBlock(QueryBlock &block, Scope &scope);
    static ExprPtr columnReference(FromItem &item, int index); // marks item referenced
    void resolveFromItem(FromItem &item, const Scope *outer);
    void resolveTarget(FromItem &target);
    void analyzeJoin(QueryBlock &block, std::size_t chainStart, std::size_t index,
                     const Scope &scope);
    // JoinUsing.cpp
    static void joinUsing(QueryBlock &block, std::size_t chainStart, std::size_t index);
    static std::vector<std::string> commonColumns(const QueryBlock &block, std::size_t chainStart,
                                                  std::size_t index);
    // The USING column that merges item's column of that name, or null.
    static const UsingColumn *mergedBy(const QueryBlock *block, const FromItem &item,
                                       const std::string &name);
    static std::vector<SelectItem> usingColumnItems(QueryBlock &block, std::size_t index);
    void expandStars(QueryBlock &block, const Scope &scope);
    void analyzeOrderBy(Query &query, Scope *blockScope);
    void mergeResultColumns(Query &query);
    void checkGrouping(QueryBlock &block, const Query &query, const Scope &scope);
    static void checkGrouped(const Expr &expr, const QueryBlock &block);

    // Expressions (AnalyzerExpressions.cpp).
    void analyzeExpr(ExprPtr &expr, const Context &context);
    void resolveColumn(ExprPtr &expr, const Context &context);
    void resolveRowid(Expr &expr, const Context &context);
    void resolveFunction(Expr &expr, const Context &context);
    void resolveAnalytic(Expr &expr, const Context &context);
    static void prepareListagg(Expr &expr);
    bool resolveRoutineCall(Expr &expr); // a function routine named by expr's name
    ColumnMatch findColumn(const Scope &scope, const std::vector<std::string> &name) const;
    const RoutineDef *findRoutine(const std::vector<std::string> &name) const;
    static bool matchesQualifier(const FromItem &item, const std::vector<std::string> &qualifier);
    [[noreturn]] void failPls(int offset, const std::string &message) const;

    std::string_view m_sql;
    const Catalog &m_catalog;
    const BindTypes &m_bindTypes;
    int m_derivedCount = 0;
};

// "A"."B" as Oracle quotes a name in ORA-00904.
std::string quotedName(const std::vector<std::string> &parts);
// A.B as PL/SQL messages write a name.
std::string dottedName(const std::vector<std::string> &parts);

} // namespace platform::db::oracle
