/*
 * Sorts a grid by one of its columns by rewriting the ORDER BY of its query and running it again.
 * OrdenaPorColuna joins the query's lines into one text, reorderedStatement() cuts that into head,
 * condition and old order and rebuilds it with the new order, and reopen() runs the result. The
 * direction is remembered in the statement itself, through the text of ascending and descending.
 */
#include "lookup/OrdenaPorColuna.h"

#include "framework/StatementText.h"
#include "platform/core/Error.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/MessageDialog.h"

#include <algorithm>
#include <optional>

namespace lookup {

using platform::db::Params;
using platform::db::Query;
using platform::ui::MessageDialog;

namespace {

const QString lineBreak = QStringLiteral("\r\n");
// reorderedStatement() looks for this exact text to know the present direction, so a change to its
// spaces or comment affects statements already sorted.
const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
const QString descending = QStringLiteral(" DESC /* ORDER DESC */");

QString withoutFinalLineBreak(QString text)
{
    if (text.endsWith(lineBreak))
        text.chop(lineBreak.size());
    return text;
}

QString statementText(const Query &query)
{
    QString text;
    for (const QString &line : query.sql().lines())
        text += line + lineBreak;
    return text;
}

// Reopens the query on the lines, with the parameters' values given back.
void reopen(Query &query, const QStringList &lines, const std::optional<Params> &values)
{
    query.sql().setLines(lines);
    if (values)
        query.params().assignValues(*values);
    query.close();
    query.open();
}

} // namespace

QString reorderedStatement(const QString &text, const QString &fieldName)
{
    const QString lowered = framework::lowerAsciiLetters(text);
    // 1-based positions, 0 when absent.
    const int where = int(lowered.indexOf(QLatin1String("where"))) + 1;
    const int orderBy = int(lowered.indexOf(QLatin1String("order by"))) + 1;

    QString head = text;
    QString condition;
    QString oldOrder;
    if (orderBy > 0) {
        // Skips the 8 characters and the blank after them: in "select a from t order by a" orderBy
        // is 17, and the text from index 25 is "a".
        oldOrder = withoutFinalLineBreak(text.mid(orderBy + 8));
        head = text.left(orderBy - 1);
    }
    if (where > 0) {
        // The length ends just before "order by": in "select a from t where b=1 order by a" where
        // is 17 and orderBy 27, so 4 characters, "b=1 ", are taken. It is held at 0 or more
        // because mid() takes -1 as the rest of the text.
        condition = orderBy > 0 ? text.mid(where + 5, std::max(0, orderBy - where - 6))
                                : withoutFinalLineBreak(text.mid(where + 5));
        head = text.left(where - 1);
    }

    QString result = head;
    if (!condition.isEmpty())
        result += QStringLiteral(" where ") + condition.trimmed();
    const QString column = framework::quotedName(fieldName);
    if (oldOrder != column) {
        // Repeated sorts on one column alternate: the first gives ASC, the next finds that text
        // and gives DESC, and the one after finds no ASC and gives it again.
        const bool isAscending = text.contains(QStringLiteral(" order by ") + column + ascending);
        result += QStringLiteral(" order by ") + column + (isAscending ? descending : ascending);
    }
    return result;
}

void OrdenaPorColuna(platform::ui::DataGrid *grid, int column)
{
    Query *query = grid->query();
    if (!query)
        return;
    platform::ui::BusyCursor busy;
    const QStringList previous = query->sql().lines();
    // Copied before the statement changes, so that both the sorted and the restored statement can
    // get the values back.
    std::optional<Params> values;
    if (query->params().count() > 0)
        values = query->params();
    const QString sorted = reorderedStatement(statementText(*query), grid->fieldName(column));
    try {
        reopen(*query, { sorted }, values);
    } catch (const std::exception &) {
        MessageDialog::show(QStringLiteral("Erro no filtro!"), MessageDialog::Kind::Error,
                            MessageDialog::Button::OK);
        // Brings back the earlier statement before the action ends silently, the message having
        // already been shown. If this reopening fails too, its own exception goes out instead.
        reopen(*query, previous, values);
        throw platform::SilentAbort();
    }
}

} // namespace lookup
