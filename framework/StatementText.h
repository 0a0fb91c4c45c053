#pragma once

#include <QString>

// Pieces of the statements that consultation windows and lookup dialogs rewrite. Whatever
// comes from outside the code goes in only through these quoting functions: a typed text as a
// string literal, a column name as a quoted identifier, so neither can change what a
// statement does.
namespace framework {

// The marker lines: the filter lines a window appends follow the first, the ordering follows
// the second. A marker is found by looking for its text inside a line.
inline const QString WhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString OrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// "name" with every double quote inside doubled: an exact-case identifier.
QString quotedName(const QString &name);
// 'text' with every single quote inside doubled.
QString quotedLiteral(const QString &text);

// Only the letters a-z are raised (or A-Z lowered); accented letters stay as they are.
QString raiseAsciiLetters(const QString &text);
QString lowerAsciiLetters(const QString &text);

} // namespace framework
