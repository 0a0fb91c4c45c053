/*
 * Creates three radio buttons under one panel; sharing that parent makes them exclude each other,
 * so checking one clears the others.
 */
#include "lookup/LetterCaseChoice.h"

#include "framework/FormLook.h"

#include <QRadioButton>

namespace lookup {

using framework::placed;

void LetterCaseChoice::buildLetterCaseChoice(QWidget *panel)
{
    RadioMaiuscula = placed(new QRadioButton(QStringLiteral("&Maiúsculas"), panel),
                            QStringLiteral("RadioMaiuscula"), { 8, 36, 100, 20 });
    RadioMinuscula = placed(new QRadioButton(QStringLiteral("Mi&núsculas"), panel),
                            QStringLiteral("RadioMinuscula"), { 112, 36, 100, 20 });
    RadioIdentico = placed(new QRadioButton(QStringLiteral("&Idêntico"), panel),
                           QStringLiteral("RadioIdentico"), { 216, 36, 100, 20 });
    // Starts with one button checked, so there is a choice from the outset; chosenLetterCase()
    // also falls back to upper case.
    RadioMaiuscula->setChecked(true);
}

} // namespace lookup
