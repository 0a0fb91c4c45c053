#pragma once

#include "platform/db/Variant.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

// The small questions every window puts to the database. Each routine runs one statement on
// the alias Data_Base through a query of its own and keeps nothing between calls; database
// errors reach the caller unchanged (in LogotipoEmpresa, a lost connection's only).
namespace data {

// The company's corporate name with a to z raised; "<Todas>" for 0 or less, without asking
// the database; empty text when no company has the code.
QString NomeEmpresa(double codigoEmpresa);

// The current company's logo (a BMP stored in the database), or none when there is no row,
// no logo, a logo that is no valid bitmap, or any error on the way but a lost connection.
std::unique_ptr<QImage> LogotipoEmpresa();

// The session's database user, as the database spells it.
QString UsuarioBanco();

// The first column of the first row of "SELECT <result> FROM <table> WHERE <key> = :1" (plus
// "AND (<condition>)" on a second line when a condition is given), with the key bound as text
// in the module's formats; null when no row matches. The names are fixed by the callers.
platform::db::Variant BuscaDescricao(const QString &tabela, const QString &campoResultado,
                                     const QString &campoChave, const QString &condicao,
                                     const platform::db::Variant &valorChave);

// The lines of BuscaDescricao's statement.
QStringList buscaDescricaoStatement(const QString &tabela, const QString &campoResultado,
                                    const QString &campoChave, const QString &condicao);

// The session's current company as a 32-bit integer.
platform::db::Variant EmpresaAtual();

// The server's clock (local time, whole seconds).
QDateTime DataHoraServidor();

// Empties one list of the clause-list table.
void LimpaClausulaIn(qint32 chave);

// Stores one value under a key of the clause-list table: numbers in NUMERO, dates in DATA,
// texts in CARACTER. Any other kind of value raises "Tipo de dado inválido!" and writes nothing.
void InsereClausulaIn(qint32 chave, const platform::db::Variant &valor);

} // namespace data
