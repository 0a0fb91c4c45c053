#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace erpdb {

// The ERP's wording of an error, as talmo.pkg_erro.mensagem_erro gives it:
// - a text without an Oracle code is the system's own message and comes back unchanged;
// - ORA-20000 to ORA-20999 are the ERP's own raised errors: the text after the code, up to
//   the end of that line ("ORA-20001: Título já baixado\nORA-06512: ..." gives
//   "Título já baixado");
// - another code gives its row of TALMO.MENSAGEM_ERRO;
// - a code without a row gives "Erro inesperado no banco de dados.", a line break and the
//   first line of the text.
class ErrorWording
{
public:
    // The message of a code such as "ORA-00001", if the database has one.
    using Lookup = std::function<std::optional<std::string>(const std::string &code)>;

    static std::string userMessage(const std::string &text, const Lookup &lookup);

    // The rows that a new database gets: the ERP's wording of the common Oracle errors.
    static const std::vector<std::pair<std::string, std::string>> &standardMessages();
};

} // namespace erpdb
