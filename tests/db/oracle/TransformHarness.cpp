/*
 * Drives the translator's stages by hand so that a test can stop after analysis or apply chosen
 * transforms only. A statement is tokenized, parsed, analysed against testCatalog(), changed in
 * place and then printed.
 */
#include "TransformHarness.h"

#include "TestCatalog.h"
#include "platform/db/oracle/analysis/Analyzer.h"
#include "platform/db/oracle/print/Printer.h"
#include "platform/db/oracle/syntax/Lexer.h"
#include "platform/db/oracle/syntax/Parser.h"

namespace talmo::tests {

using namespace platform::db::oracle;

Statement analyzed(std::string_view sql, const BindTypes &binds)
{
    const std::vector<Token> tokens = Lexer::tokenize(sql);
    // Bad tokens are raised before the parser starts, so a lexical error is reported ahead of a
    // syntax error.
    for (const Token &token : tokens)
        Lexer::raiseIfBad(token);
    Statement statement = Parser(sql, tokens).parseStatement();
    Analyzer(sql, testCatalog(), binds).analyze(statement);
    return statement;
}

std::string transformed(std::string_view sql, std::initializer_list<Transform> transforms,
                        const BindTypes &binds)
{
    Statement statement = analyzed(sql, binds);
    // Order matters: a later transform sees the tree as the earlier ones left it.
    for (Transform transform : transforms)
        transform(statement);
    // Required by the printer but not returned, so golden tables compare text alone.
    std::vector<std::string> slots;
    return Printer::print(statement, slots);
}

} // namespace talmo::tests
