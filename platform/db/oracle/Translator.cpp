#include "platform/db/oracle/Translator.h"

#include "platform/db/oracle/analysis/Analyzer.h"
#include "platform/db/oracle/print/Printer.h"
#include "platform/db/oracle/syntax/Lexer.h"
#include "platform/db/oracle/syntax/Parser.h"
#include "platform/db/oracle/syntax/SetRoleStatement.h"
#include "platform/db/oracle/transforms/Transforms.h"

#include <algorithm>

namespace platform::db::oracle {

namespace {

Translation::Kind kindOf(Statement::Kind kind)
{
    switch (kind) {
    case Statement::Kind::Select:
        return Translation::Kind::Select;
    case Statement::Kind::Insert:
        return Translation::Kind::Insert;
    case Statement::Kind::Update:
        return Translation::Kind::Update;
    case Statement::Kind::Delete:
        return Translation::Kind::Delete;
    case Statement::Kind::Block:
        return Translation::Kind::Block;
    case Statement::Kind::Commit:
        return Translation::Kind::Commit;
    case Statement::Kind::Rollback:
        return Translation::Kind::Rollback;
    }
    return Translation::Kind::Select;
}

Translation toTranslation(const Statement &statement, Dialect dialect)
{
    Translation translation;
    translation.kind = kindOf(statement.kind);
    switch (statement.kind) {
    case Statement::Kind::Select:
        for (const ExposedColumn &column : statement.query->columns)
            translation.columns.push_back(ResultColumn {
                column.name, column.type == DataType::Unknown ? DataType::Varchar2 : column.type });
        [[fallthrough]];
    case Statement::Kind::Insert:
    case Statement::Kind::Update:
    case Statement::Kind::Delete:
        translation.sql = Printer::print(statement, translation.binds, dialect);
        translation.writesSessionTable
            = statement.target && statement.target->table && statement.target->table->sessionScoped;
        break;
    case Statement::Kind::Block:
        for (const BlockItem &step : statement.steps) {
            BlockStep &out = translation.steps.emplace_back();
            if (step.statement) {
                out.statement
                    = std::make_shared<const Translation>(toTranslation(*step.statement, dialect));
                continue;
            }
            out.routine = step.routine;
            if (dialect == Dialect::Postgres)
                out.argumentsSql = Printer::printCall(*step.routine, step.args, out.binds);
            else if (!step.args.empty())
                out.argumentsSql = Printer::printValues(step.args, out.binds);
        }
        break;
    case Statement::Kind::Commit:
    case Statement::Kind::Rollback:
        break;
    }
    return translation;
}

} // namespace

Translator::Translator(const Catalog &catalog, Dialect dialect)
    : m_catalog(catalog)
    , m_dialect(dialect)
{
}

Translation Translator::translate(std::string_view oracleSql, const BindTypes &bindTypes) const
{
    if (SetRoleStatement::matches(oracleSql)) {
        SetRoleStatement setRole = SetRoleStatement::parse(oracleSql);
        Translation translation;
        translation.kind = Translation::Kind::SetRole;
        translation.role = std::move(setRole.role);
        translation.password = std::move(setRole.password);
        return translation;
    }
    const std::vector<Token> tokens = Lexer::tokenize(oracleSql);
    const bool block = tokens.front().isWord("BEGIN") || tokens.front().isWord("DECLARE");
    for (const Token &token : tokens)
        if (!block || token.kind != TokenKind::Assign)
            Lexer::raiseIfBad(token);
    Statement statement = Parser(oracleSql, tokens).parseStatement();
    Analyzer(oracleSql, m_catalog, bindTypes).analyze(statement);
    Transforms::apply(statement, m_dialect);
    return toTranslation(statement, m_dialect);
}

std::vector<std::string> bindNames(std::string_view oracleSql)
{
    std::vector<std::string> names;
    if (SetRoleStatement::matches(oracleSql))
        return names;
    std::vector<std::string> upperNames;
    for (const Token &token : Lexer::tokenize(oracleSql)) {
        if (token.kind != TokenKind::Bind)
            continue;
        if (std::find(upperNames.begin(), upperNames.end(), token.text) != upperNames.end())
            continue;
        upperNames.push_back(token.text);
        names.emplace_back(oracleSql.substr(static_cast<std::size_t>(token.offset) + 1,
                                            static_cast<std::size_t>(token.length) - 1));
    }
    return names;
}

bool isSetRole(std::string_view oracleSql)
{
    return SetRoleStatement::matches(oracleSql);
}

} // namespace platform::db::oracle
