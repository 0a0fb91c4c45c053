/*
 * Turns the text of a database error that means an unreachable server into a message for the user.
 * The error code is extracted from the text and tested against two groups, connections that were
 * lost and connections that could not be opened, each with its own message in three languages.
 */
#include "framework/error/ConnectionLoss.h"

#include "platform/db/session/Errors.h"
#include "platform/i18n/InterfaceLanguage.h"

#include <array>

namespace framework {

namespace {

using platform::i18n::inInterfaceLanguage;

// Portuguese, Spanish, English.
const std::array<QString, 3> Lost {
    QStringLiteral("A conexão com o servidor do banco de dados foi perdida: o servidor pode ter "
                   "sido reiniciado ou a rede caiu. A operação não foi concluída.\n"
                   "Repita a operação: uma nova conexão será aberta."),
    QStringLiteral("Se perdió la conexión con el servidor de la base de datos: el servidor pudo "
                   "haberse reiniciado o la red cayó. La operación no se completó.\n"
                   "Repita la operación: se abrirá una nueva conexión."),
    QStringLiteral("The connection to the database server was lost: the server may have "
                   "restarted, or the network failed. The action was not completed.\n"
                   "Try it again: a new connection will be opened."),
};

// The entries must keep the language order of Lost, since both arrays are handed to the same
// inInterfaceLanguage.
const std::array<QString, 3> Unreachable {
    QStringLiteral("Não foi possível abrir de novo a conexão com o servidor do banco de dados. "
                   "Verifique se o servidor está no ar e se a rede funciona, e repita a "
                   "operação."),
    QStringLiteral("No fue posible abrir de nuevo la conexión con el servidor de la base de "
                   "datos. Verifique que el servidor esté en marcha y que la red funcione, y "
                   "repita la operación."),
    QStringLiteral("The connection to the database server could not be opened again. Check "
                   "that the server is running and the network works, and try again."),
};

} // namespace

std::optional<QString> connectionLossMessage(const QString &error)
{
    namespace ora = platform::db::ora;
    const int code = platform::db::OracleError::codeOf(error.toStdString());
    // Tested first, so a code that met both conditions would be reported as lost.
    if (ora::isConnectionLoss(code))
        return inInterfaceLanguage(Lost);
    if (code == ora::ConnectTimeout || code == ora::NoListener)
        return inInterfaceLanguage(Unreachable);
    // TF_Erro::showMessage reacts to the empty result by querying the database for a wording, so a
    // code that passes both tests unmatched leads to a query.
    return std::nullopt;
}

} // namespace framework
