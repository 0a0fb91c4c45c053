#include "platform/db/oracle/RuntimeFunctions.h"
#include "platform/db/oracle/transforms/Transforms.h"
#include "platform/db/oracle/transforms/TreeWalk.h"

#include <string>
#include <string_view>
#include <utility>

namespace platform::db::oracle {

namespace {

// A literal both engines read as the NUMBER it writes: no exponent, and either at most 15
// significant digits (a double holds them) or an integer of up to 18 digits (SQLite's 64-bit
// integer holds it). Shorter than 130 characters, it is also inside NUMBER's range.
bool isPlainLiteral(std::string_view text)
{
    constexpr std::size_t DoubleDigits = 15;
    constexpr std::size_t IntegerDigits = 18;
    constexpr std::size_t RangeLength = 130;
    if (text.find_first_of("eE") != text.npos || text.size() >= RangeLength)
        return false;
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return true;
    if (text.find('.') == text.npos && digits.size() - first <= IntegerDigits)
        return true;
    return digits.find_last_not_of('0') - first + 1 <= DoubleDigits;
}

} // namespace

// A number literal is exact in NUMBER whatever its notation: one that a double or a 64-bit
// integer would not hold as written (1e30, 0.1099991796511597463551), or that lies past
// NUMBER's range (1e999 is ORA-01426, 1e-131 zero), is read by ora_number from its text.
//   SELECT 1e30 FROM dual  ->  SELECT ora_number('1e30') FROM DUAL
void Transforms::numberLiterals(Statement &statement)
{
    TreeWalk::expressions(statement, [](ExprPtr &expr) {
        if (expr->kind != ExprKind::Number || isPlainLiteral(expr->text))
            return;
        auto text = Expr::make(ExprKind::String, expr->offset);
        text->text = expr->text;
        text->type = DataType::Varchar2;
        std::vector<ExprPtr> args;
        args.push_back(std::move(text));
        const int offset = expr->offset;
        expr = Expr::call(runtime::ExactNumber, std::move(args), DataType::Number);
        expr->offset = offset;
    });
}

} // namespace platform::db::oracle
