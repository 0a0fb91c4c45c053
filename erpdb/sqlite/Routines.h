#pragma once

namespace platform::db::sqlite {
class SqliteServer;
}

namespace erpdb {

// The package variable that holds the session's current company.
inline constexpr const char *CompanyVariable = "TALMO.PKG_TALMO.EMPRESA";

// Registers the ERP's stored routines on a server, as native code:
//   TALMO.PKG_TALMO.GET_EMPRESA / SET_EMPRESA(n)   the session's current company
//   TALMO.SET_NLS_PARAMETERS                       the ERP's session formats
//   TALMO.PKG_ERRO.MENSAGEM_ERRO(text)             ErrorWording
//   TALMO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(seq, d) OpenAmount
//   TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA / ZERA_INCONSISTENCIA
void addRoutines(platform::db::sqlite::SqliteServer &server);

} // namespace erpdb
