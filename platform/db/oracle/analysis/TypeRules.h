#pragma once

#include "platform/db/oracle/DataType.h"
#include "platform/db/oracle/Translator.h"
#include "platform/db/oracle/syntax/Expr.h"

#include <string>

namespace platform::db::oracle {

// Type inference as a table from node kind to rule, applied to a node whose children are
// already typed (and whose column, function or routine is resolved):
//
//   literal                  NUMBER, VARCHAR2, DATE (DATE 'x'); NULL is untyped
//   bind                     its BindTypes entry, untyped when missing
//   column                   the catalog's or the derived table's type
//   SYSDATE / USER / ROWID   DATE / VARCHAR2 / VARCHAR2
//   - + * /                  NUMBER (date arithmetic is not implemented: ORA-03001)
//   ||                       VARCHAR2
//   CASE                     its first typed result (results of other types: ORA-00932)
//   scalar subquery          its column's type
//   built-in                 by its ReturnRule (TRUNC of a date is a DATE, DECODE takes its
//                            first result's type or VARCHAR2, NVL its first argument's,
//                            COALESCE its first typed argument's: others of other types are
//                            ORA-00932, as in CASE; NVL2 its second argument's, else its
//                            third's; GREATEST and LEAST their first argument's; CAST the
//                            type it names)
//   routine                  its return type
//   condition                untyped
class TypeRules
{
public:
    static DataType infer(const Expr &expr, const BindTypes &bindTypes);
    // A value that is compared, sorted, grouped or made distinct cannot be a BLOB (ORA-00932).
    static void requireComparable(DataType type);
    // Oracle's name of a type in ORA-00932 messages.
    static std::string typeName(DataType type);
    // An untyped value (NULL, an unbound bind) is VARCHAR2 to Oracle.
    static DataType effective(DataType type)
    {
        return type == DataType::Unknown ? DataType::Varchar2 : type;
    }
};

} // namespace platform::db::oracle
