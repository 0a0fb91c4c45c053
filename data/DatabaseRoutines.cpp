/*
 * Answers small lookups and keeps the clause-list table, each time by building the SQL text,
 * binding the parameters and then opening or executing a local Query. LogotipoEmpresa and
 * EmpresaAtual ask the database package for the session's company, so their answers depend on the
 * company last set in that session. LimpaClausulaIn and InsereClausulaIn work on the same key: the
 * first empties a list, the second adds one value per call.
 */
#include "data/DatabaseRoutines.h"

#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/session/Errors.h"

namespace data {

using platform::db::Query;
using platform::db::Variant;

namespace {

// Raises a to z only: accented letters and everything else stay as they are.
QString upperAsciiLetters(QString text)
{
    // Works on its own copy of the text. "São João" becomes "SãO JOãO": the accented letter lies
    // outside a to z and is skipped.
    for (QChar &c : text)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - ('a' - 'A'));
    return text;
}

enum class ClauseColumn { None, Numero, Data, Caracter };

// Picks the column by the value's type, not by its content: a text of digits still goes to
// CARACTER. A type not listed gives None, which InsereClausulaIn turns into an error.
ClauseColumn clauseColumnFor(Variant::Type type)
{
    switch (type) {
    case Variant::Type::SmallInt:
    case Variant::Type::Integer:
    case Variant::Type::Single:
    case Variant::Type::Double:
    case Variant::Type::Currency:
    case Variant::Type::Byte:
        return ClauseColumn::Numero;
    case Variant::Type::Date:
        return ClauseColumn::Data;
    case Variant::Type::String:
    case Variant::Type::UString:
        return ClauseColumn::Caracter;
    default:
        return ClauseColumn::None;
    }
}

} // namespace

QString NomeEmpresa(double codigoEmpresa)
{
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    Query query;
    query.sql().add(
        QStringLiteral("select RAZAO_SOCIAL NOME from TALMO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    query.paramByName(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.open();
    return upperAsciiLetters(query.fieldByName(QStringLiteral("NOME")).asString());
}

std::unique_ptr<QImage> LogotipoEmpresa()
{
    try {
        Query query;
        query.sql().add(QStringLiteral("SELECT LOGOTIPO FROM TALMO_FIS.EMPRESA"));
        query.sql().add(QStringLiteral(" WHERE CODIGO_EMPRESA = TALMO.PKG_TALMO.GET_EMPRESA"));
        query.open();
        // The row test comes first, so the field is looked at only when there is a row to read.
        if (query.isEmpty() || query.fieldByName(QStringLiteral("LOGOTIPO")).isNull())
            return nullptr;
        auto image = std::make_unique<QImage>();
        // The format is named, so the bytes are read as a bitmap and not probed for another
        // picture type.
        if (!image->loadFromData(query.fieldByName(QStringLiteral("LOGOTIPO")).asBytes(), "BMP"))
            return nullptr;
        return image;
    } catch (const platform::db::OracleError &error) {
        // A lost connection is no missing logo: the report it would head cannot run either.
        if (platform::db::ora::isConnectionLoss(error.code()))
            throw;
        return nullptr;
    } catch (const std::exception &) {
        return nullptr; // a heading without a logo is better than no report
    }
}

QString UsuarioBanco()
{
    Query query;
    // USER is a reserved word in Oracle, so it can serve as a column alias only in quotes.
    query.sql().add(QStringLiteral("select user \"USER\" from dual"));
    query.open();
    return query.fieldByName(QStringLiteral("USER")).asString();
}

// Names and condition go into the text as they are; only the key is a parameter. Table T, result
// NOME, key CODIGO and condition "A = 1 OR B = 2" give "SELECT NOME FROM T WHERE CODIGO = :1" and
// "AND (A = 1 OR B = 2)".
QStringList buscaDescricaoStatement(const QString &tabela, const QString &campoResultado,
                                    const QString &campoChave, const QString &condicao)
{
    QStringList lines{QStringLiteral("SELECT ") + campoResultado + QStringLiteral(" FROM ") + tabela
                      + QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1")};
    // The brackets keep an OR inside the condition from bypassing the key comparison, as AND binds
    // tighter.
    if (!condicao.isEmpty())
        lines.append(QStringLiteral("AND (") + condicao + QStringLiteral(")"));
    return lines;
}

Variant BuscaDescricao(const QString &tabela, const QString &campoResultado,
                       const QString &campoChave, const QString &condicao,
                       const Variant &valorChave)
{
    Query query;
    query.setDatabaseName(QStringLiteral("data_base"));
    query.sql().setLines(buscaDescricaoStatement(tabela, campoResultado, campoChave, condicao));
    // The parameter's name is the digit itself, from the :1 in the statement.
    query.paramByName(QStringLiteral("1")).setAsString(valorChave.toString());
    query.open();
    if (query.isEmpty())
        return Variant::null();
    return query.field(0).value();
}

Variant EmpresaAtual()
{
    Query query;
    query.sql().add(QStringLiteral("select TALMO.PKG_TALMO.Get_Empresa EMPRESA from dual"));
    query.open();
    return Variant::fromInteger(qint32(query.fieldByName(QStringLiteral("EMPRESA")).asInteger()));
}

QDateTime DataHoraServidor()
{
    Query query;
    query.sql().add(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

// Removes every row stored under the key; a key without rows is no error.
void LimpaClausulaIn(qint32 chave)
{
    Query query;
    query.sql().add(QStringLiteral("DELETE TALMO.CLAUSULA_IN WHERE CHAVE = :Chave"));
    query.paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    query.execSQL();
}

// Nothing looks for an existing row first, so each call adds another one, and a list that is to be
// refilled has to be emptied with LimpaClausulaIn.
void InsereClausulaIn(qint32 chave, const Variant &valor)
{
    QString column;
    // Settled before the query exists, so an unsupported type throws with nothing sent. The chosen
    // piece also closes the column list: a number gives "INSERT INTO TALMO.CLAUSULA_IN ( CHAVE ,
    // NUMERO ) VALUES ( :CHAVE , :DADOS )".
    switch (clauseColumnFor(valor.type())) {
    case ClauseColumn::Numero:
        column = QStringLiteral("NUMERO ) ");
        break;
    case ClauseColumn::Data:
        column = QStringLiteral("DATA )");
        break;
    case ClauseColumn::Caracter:
        column = QStringLiteral("CARACTER ) ");
        break;
    case ClauseColumn::None:
        throw platform::Error("Tipo de dado inválido!");
    }
    Query query;
    // The lines at once: the report calls this for every printed row, and each change of the
    // lines reads the statement's parameters again.
    query.sql().setLines({ QStringLiteral("INSERT INTO TALMO.CLAUSULA_IN ( CHAVE , "), column,
                           QStringLiteral("VALUES ( :CHAVE , :DADOS )") });
    query.paramByName(QStringLiteral("CHAVE")).setAsInteger(chave);
    // The database turns the text into the column's type under the session's formats.
    query.paramByName(QStringLiteral("DADOS")).setAsString(valor.toString());
    query.execSQL();
}

} // namespace data
