#include "platform/db/oracle/syntax/Parser.h"

namespace platform::db::oracle {

// function(...) OVER ([PARTITION BY e, ...] [ORDER BY e [ASC | DESC] [NULLS FIRST | LAST], ...
// [ROWS | RANGE frame]]).
// ORDER BY key [ASC | DESC] [NULLS FIRST | LAST], ...: each key is appended to node's args,
// its direction and NULL placement (Oracle's default made explicit) to its windowOrder.
void Parser::parseSortKeys(Expr &node)
{
    expectWord("BY", 924, "missing BY keyword");
    do {
        OrderItem item = parseOrderItem();
        WindowOrder order;
        order.descending = item.descending;
        order.nullsFirst
            = item.nullsWritten ? item.nulls == OrderItem::Nulls::First : item.descending;
        node.args.push_back(std::move(item.expr));
        node.windowOrder.push_back(order);
    } while (accept(TokenKind::Comma));
}

// LISTAGG(...) WITHIN GROUP (ORDER BY ...).
void Parser::parseWithinGroup(Expr &listagg)
{
    advance(); // WITHIN
    expectWord("GROUP", 905, "missing keyword");
    expect(TokenKind::LeftParen, 906, "missing left parenthesis");
    expectWord("ORDER", 905, "missing keyword");
    parseSortKeys(listagg);
    expect(TokenKind::RightParen, 907, "missing right parenthesis");
}

ExprPtr Parser::parseOver(ExprPtr function)
{
    auto node = Expr::make(ExprKind::Over, advance().offset); // OVER
    node->args.push_back(std::move(function));
    expect(TokenKind::LeftParen, 906, "missing left parenthesis");
    if (atIdentifier() && !peek().isWord("PARTITION") && !peek().isWord("ORDER"))
        unsupported("named windows");
    if (acceptWord("PARTITION")) {
        expectWord("BY", 924, "missing BY keyword");
        do {
            node->args.push_back(requireValue(parseValue()));
            ++node->partitionCount;
        } while (accept(TokenKind::Comma));
    }
    if (acceptWord("ORDER")) {
        if (peek().isWord("SIBLINGS"))
            unsupported("ORDER SIBLINGS BY");
        parseSortKeys(*node);
        if (peek().isWord("ROWS") || peek().isWord("RANGE"))
            node->text = parseWindowFrame();
    }
    expect(TokenKind::RightParen, 907, "missing right parenthesis");
    return finish(std::move(node));
}

// ROWS | RANGE {bound | BETWEEN bound AND bound}, written back in one spelling. Offsets are
// unsigned integers; RANGE takes none, since its offset's meaning depends on the key's type.
std::string Parser::parseWindowFrame()
{
    std::string frame = advance().text; // ROWS or RANGE
    if (acceptWord("BETWEEN")) {
        frame += " BETWEEN " + parseFrameBound();
        expectWord("AND", 905, "missing keyword");
        frame += " AND " + parseFrameBound();
    } else {
        frame += ' ' + parseFrameBound();
    }
    if (frame.starts_with("RANGE") && frame.find_first_of("0123456789") != std::string::npos)
        unsupported("RANGE window with an offset");
    return frame;
}

std::string Parser::parseFrameBound()
{
    if (acceptWord("UNBOUNDED")) {
        if (acceptWord("PRECEDING"))
            return "UNBOUNDED PRECEDING";
        expectWord("FOLLOWING", 905, "missing keyword");
        return "UNBOUNDED FOLLOWING";
    }
    if (acceptWord("CURRENT")) {
        expectWord("ROW", 905, "missing keyword");
        return "CURRENT ROW";
    }
    if (peek().kind != TokenKind::Number
        || peek().text.find_first_not_of("0123456789") != std::string::npos)
        unsupported("window offsets other than whole numbers");
    std::string bound = advance().text;
    if (acceptWord("PRECEDING"))
        return bound + " PRECEDING";
    expectWord("FOLLOWING", 905, "missing keyword");
    return bound + " FOLLOWING";
}

} // namespace platform::db::oracle
