#pragma once

#include "platform/i18n/Language.h"

#include <QString>
#include <QStringList>

// The lookups' texts that no control's property holds, in the user's language. What the
// dialogs compare and write into statements stays Portuguese: the operator entries and the
// column names the callers' statements give.
namespace lookup {

// A column's title: the callers name their columns in Portuguese ("Descrição"); a name without
// a translation shows as it is.
QString columnTitle(const QString &fieldName, platform::i18n::Language language);

// The operator list's entries as shown, in the list's order ("Iniciado", "Finalizado",
// "Contendo", "=", ..., "<>").
QStringList operatorTitles(platform::i18n::Language language);

// The multi-choice lookup's warning when neither state box is checked.
QString activeStateMissingText(platform::i18n::Language language);

} // namespace lookup
