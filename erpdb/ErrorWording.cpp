#include "erpdb/ErrorWording.h"

#include <cctype>

namespace erpdb {

namespace {

constexpr std::size_t CodeLength = 9; // "ORA-" and five digits

// Position of the first "ORA-nnnnn" in the text, or npos.
std::size_t findCode(const std::string &text)
{
    for (std::size_t at = text.find("ORA-"); at != std::string::npos;
         at = text.find("ORA-", at + 1)) {
        if (text.size() - at < CodeLength)
            break;
        bool digits = true;
        for (std::size_t i = at + 4; i < at + CodeLength; ++i)
            digits = digits && std::isdigit(static_cast<unsigned char>(text[i]));
        if (digits)
            return at;
    }
    return std::string::npos;
}

std::string lineFrom(const std::string &text, std::size_t start)
{
    const std::size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace

std::string ErrorWording::userMessage(const std::string &text, const Lookup &lookup)
{
    const std::size_t at = findCode(text);
    if (at == std::string::npos)
        return text;

    const std::string code = text.substr(at, CodeLength);
    const int number = std::stoi(code.substr(4));
    if (number >= 20000 && number <= 20999) {
        // Skip the separator the database puts between code and text (": ").
        std::size_t start = at + CodeLength;
        if (start < text.size() && text[start] == ':')
            ++start;
        while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
            ++start;
        return lineFrom(text, start);
    }
    if (const std::optional<std::string> message = lookup(code))
        return *message;
    return "Erro inesperado no banco de dados.\n" + lineFrom(text, 0);
}

const std::vector<std::pair<std::string, std::string>> &ErrorWording::standardMessages()
{
    static const std::vector<std::pair<std::string, std::string>> messages = {
        { "ORA-00001", "Registro já cadastrado: a chave informada já existe." },
        { "ORA-00054", "Registro em uso por outro usuário. Tente novamente em instantes." },
        { "ORA-00060", "Conflito de acesso simultâneo aos dados. Repita a operação." },
        { "ORA-00904", "Comando com coluna inexistente. Informe o suporte do sistema." },
        { "ORA-00933", "Comando SQL mal formado. Informe o suporte do sistema." },
        { "ORA-00942", "Tabela ou visão inexistente, ou sem permissão de acesso." },
        { "ORA-01013", "Operação cancelada pelo usuário." },
        { "ORA-01017", "Usuário ou senha inválidos." },
        { "ORA-01400", "Campo obrigatório não preenchido." },
        { "ORA-01407", "Campo obrigatório não pode ficar em branco." },
        { "ORA-01426", "Valor numérico muito grande." },
        { "ORA-01438", "Valor maior que o permitido para o campo." },
        { "ORA-01476", "Divisão por zero." },
        { "ORA-01722", "Número inválido." },
        { "ORA-01843", "Mês inválido." },
        { "ORA-01847", "Dia do mês inválido." },
        { "ORA-01858", "Data inválida: letra encontrada onde se esperava um número." },
        { "ORA-01861", "Data em formato inválido." },
        { "ORA-01979", "Senha de acesso ao banco de dados inválida." },
        { "ORA-02291", "Registro relacionado não encontrado." },
        { "ORA-02292", "Registro não pode ser excluído: há registros que dependem dele." },
        { "ORA-03113", "A conexão com o banco de dados foi perdida." },
        { "ORA-03114", "Sem conexão com o banco de dados." },
        { "ORA-12154", "Não foi possível conectar ao banco de dados." },
        { "ORA-12899", "Texto maior que o permitido para o campo." },
        { "ORA-56735", "O servidor interrompeu a operação: ela passou do tempo máximo que o "
                       "servidor permite. Restrinja o filtro ou tente mais tarde." },
    };
    return messages;
}

} // namespace erpdb
