/*
 * Builds quoted SQL names and literals by doubling the quote character inside the text, and
 * changes letter case by shifting one range of 26 code units.
 */
#include "framework/StatementText.h"

namespace framework {

namespace {

QString quoted(const QString &text, QChar quote)
{
    QString doubled = text;
    // The inner quotes are doubled before the outer pair is added, so that pair stays single:
    // O'Neil becomes 'O''Neil'.
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

QString mapped(QString text, char16_t from, char16_t to)
{
    for (QChar &c : text) {
        if (c.unicode() >= from && c.unicode() <= from + 25)
            c = QChar(char16_t(c.unicode() - from + to));
    }
    return text;
}

} // namespace

QString quotedName(const QString &name)
{
    return quoted(name, QLatin1Char('"'));
}

QString quotedLiteral(const QString &text)
{
    return quoted(text, QLatin1Char('\''));
}

QString raiseAsciiLetters(const QString &text)
{
    return mapped(text, u'a', u'A');
}

QString lowerAsciiLetters(const QString &text)
{
    return mapped(text, u'A', u'a');
}

} // namespace framework
