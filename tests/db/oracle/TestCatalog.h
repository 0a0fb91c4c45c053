#pragma once

#include "platform/db/oracle/Catalog.h"

namespace talmo::tests {

// The translator tests' catalog: the ERP tables and routines the module's statements use,
// typed as the ERP database contract says, plus small tables in schema S for the golden
// tables of the transforms:
//   S.T (N NUMBER, V VARCHAR2, D DATE, K NUMBER NOT NULL, B BLOB)
//   S.U (N NUMBER, V VARCHAR2, D DATE)      S.W (N NUMBER, V VARCHAR2)
//   S.SESSION_LIST (X NUMBER), per session   S.V_VIEW (N NUMBER), a view
//   S.PKG.F(NUMBER, DATE) -> NUMBER   S.G -> VARCHAR2   procedures S.PKG.P(NUMBER), S.PKG.Q
const platform::db::oracle::Catalog &testCatalog();

} // namespace talmo::tests
