#pragma once

class QRadioButton;
class QWidget;

namespace lookup {

// The letter case choice of the searches by column: "&Maiúsculas" (checked), "Mi&núsculas"
// and "&Idêntico" in one row at 8, 112 and 216, under the search panel's lists.
class LetterCaseChoice
{
public:
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;

protected:
    void buildLetterCaseChoice(QWidget *panel);
};

} // namespace lookup
