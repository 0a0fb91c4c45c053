/*
 * Treats a plain text editor as a list of lines, splitting and joining at line feeds.
 */
#include "platform/ui/Memo.h"

#include <QRegularExpression>

namespace platform::ui {

Memo::Memo(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

QStringList Memo::lines() const
{
    const QString text = toPlainText();
    if (text.isEmpty())
        return {};
    QStringList result = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped to give two lines.
    if (text.endsWith(QLatin1Char('\n')))
        result.removeLast();
    return result;
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void Memo::appendLine(const QString &line)
{
    QStringList current = lines();
    current.append(line);
    setLines(current);
}

void Memo::setText(const QString &text)
{
    // The pair comes first in the pattern; otherwise "\r\n" would count as two breaks.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    setLines(text.split(lineBreak));
}

} // namespace platform::ui
