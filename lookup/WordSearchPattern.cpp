/*
 * Normalises the search text once, then sets the percent signs by mode.
 */
#include "lookup/WordSearchPattern.h"

#include "framework/StatementText.h"

namespace lookup {

QString wordSearchPattern(const QString &text, WordSearchMode mode)
{
    const QString raised = framework::raiseAsciiLetters(text).trimmed();
    switch (mode) {
    case WordSearchMode::Content:
        return u'%' + raised + u'%';
    case WordSearchMode::StartsWith:
        return raised + u'%';
    case WordSearchMode::EndsWith:
        break;
    }
    // Reached by EndsWith through its break: " adm " gives "%ADM", blank text "%".
    return u'%' + raised;
}

} // namespace lookup
