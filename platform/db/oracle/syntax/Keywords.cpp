#include "platform/db/oracle/syntax/Keywords.h"

#include <algorithm>

namespace platform::db::oracle {

namespace {

template<std::size_t N> bool contains(const std::string_view (&sorted)[N], std::string_view word)
{
    return std::binary_search(sorted, sorted + N, word);
}

// Oracle's documented reserved words (V$RESERVED_WORDS with RESERVED = 'Y'), sorted.
constexpr std::string_view Reserved[] = {
    "ACCESS",    "ADD",      "ALL",        "ALTER",      "AND",      "ANY",        "AS",
    "ASC",       "AUDIT",    "BETWEEN",    "BY",         "CHAR",     "CHECK",      "CLUSTER",
    "COLUMN",    "COMMENT",  "COMPRESS",   "CONNECT",    "CREATE",   "CURRENT",    "DATE",
    "DECIMAL",   "DEFAULT",  "DELETE",     "DESC",       "DISTINCT", "DROP",       "ELSE",
    "EXCLUSIVE", "EXISTS",   "FILE",       "FLOAT",      "FOR",      "FROM",       "GRANT",
    "GROUP",     "HAVING",   "IDENTIFIED", "IMMEDIATE",  "IN",       "INCREMENT",  "INDEX",
    "INITIAL",   "INSERT",   "INTEGER",    "INTERSECT",  "INTO",     "IS",         "LEVEL",
    "LIKE",      "LOCK",     "LONG",       "MAXEXTENTS", "MINUS",    "MLSLABEL",   "MODE",
    "MODIFY",    "NOAUDIT",  "NOCOMPRESS", "NOT",        "NOWAIT",   "NULL",       "NUMBER",
    "OF",        "OFFLINE",  "ON",         "ONLINE",     "OPTION",   "OR",         "ORDER",
    "PCTFREE",   "PRIOR",    "PRIVILEGES", "PUBLIC",     "RAW",      "RENAME",     "RESOURCE",
    "REVOKE",    "ROW",      "ROWID",      "ROWNUM",     "ROWS",     "SELECT",     "SESSION",
    "SET",       "SHARE",    "SIZE",       "SMALLINT",   "START",    "SUCCESSFUL", "SYNONYM",
    "SYSDATE",   "TABLE",    "THEN",       "TO",         "TRIGGER",  "UID",        "UNION",
    "UNIQUE",    "UPDATE",   "USER",       "VALIDATE",   "VALUES",   "VARCHAR",    "VARCHAR2",
    "VIEW",      "WHENEVER", "WHERE",      "WITH",
};

constexpr std::string_view FromItemEnd[] = {
    "CROSS",     "FETCH", "FULL",    "INNER",   "JOIN",  "LATERAL",   "LEFT",
    "LOG",       "MODEL", "NATURAL", "OFFSET",  "OUTER", "PARTITION", "PIVOT",
    "RETURNING", "RIGHT", "SAMPLE",  "UNPIVOT", "USING",
};

constexpr std::string_view UnsupportedStatements[] = {
    "ALTER", "ANALYZE", "AUDIT",     "CALL",      "COMMENT", "CREATE",   "DECLARE",
    "DROP",  "EXPLAIN", "FLASHBACK", "GRANT",     "LOCK",    "MERGE",    "NOAUDIT",
    "PURGE", "RENAME",  "REVOKE",    "SAVEPOINT", "SET",     "TRUNCATE", "UPSERT",
};

constexpr std::string_view UnsupportedBlockStatements[] = {
    "BEGIN", "CASE", "CLOSE", "DECLARE", "EXECUTE", "EXIT",  "FETCH",  "FOR",   "FORALL",
    "GOTO",  "IF",   "LOOP",  "OPEN",    "PIPE",    "RAISE", "RETURN", "WHILE",
};

template<std::size_t N> constexpr bool isSorted(const std::string_view (&words)[N])
{
    for (std::size_t i = 1; i < N; ++i)
        if (!(words[i - 1] < words[i]))
            return false;
    return true;
}
static_assert(isSorted(Reserved) && isSorted(FromItemEnd) && isSorted(UnsupportedStatements)
              && isSorted(UnsupportedBlockStatements));

} // namespace

bool Keywords::isReserved(std::string_view word)
{
    return contains(Reserved, word);
}

bool Keywords::endsFromItem(std::string_view word)
{
    return contains(FromItemEnd, word);
}

bool Keywords::isUnsupportedStatement(std::string_view word)
{
    return contains(UnsupportedStatements, word);
}

bool Keywords::isUnsupportedBlockStatement(std::string_view word)
{
    return contains(UnsupportedBlockStatements, word);
}

} // namespace platform::db::oracle
