#pragma once

struct sqlite3;

namespace erpdb {

// TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL: a failed accounting posting leaves its
// inconsistencies in the session's staging table TALMO_FIS.INCONSISTENCIA_PENDENTE;
// grava_inconsistencia records them in the session's TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO,
// where the inconsistency window reads them, and zera_inconsistencia empties the staging table.
class Inconsistencies
{
public:
    static void record(sqlite3 *db); // grava_inconsistencia
    static void reset(sqlite3 *db); // zera_inconsistencia
};

} // namespace erpdb
