#pragma once

#include "framework/print/TF_Print_Form5.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace framework {
class TNumEdit;
}
namespace platform::ui {
class DateEdit;
class LookupComboBox;
class RadioGroup;
class SpeedButton;
} // namespace platform::ui

namespace reports {

// The layout of the payables report family's filter screens: the controls they share
// (company, period, pending and settled, cost object, kind, reference date, period basis and
// the print options) over the print window base. Labels stand to the left of their controls;
// the description labels beside the code fields are navy and bold and are never translated
// (they show data, and the printed report copies them).
class TCF_RTituloPagarObjetoCusto : public framework::TF_Print_Form5
{
    Q_OBJECT

public:
    explicit TCF_RTituloPagarObjetoCusto(QWidget *parent = nullptr);
    ~TCF_RTituloPagarObjetoCusto() override;

    platform::ui::LookupComboBox *DBLookupComboBox1;
    platform::ui::DateEdit *AdrockDateTimeEdit1;
    platform::ui::DateEdit *AdrockDateTimeEdit2;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    framework::TNumEdit *NumEdit2;
    platform::ui::SpeedButton *SpeedButton1;
    QLabel *Label6;
    QLineEdit *edEspecie;
    platform::ui::SpeedButton *SpeedButton2;
    QLabel *Label9;
    platform::ui::DateEdit *AdrockDateTimeEdit3;
    platform::ui::RadioGroup *AdrockRadioGroup1;
    QGroupBox *GroupBox1;
    QCheckBox *CheckBox3;
    QCheckBox *CheckBox4;
    platform::i18n::WindowTranslator *siLang_CF_RTituloPagarObjetoCusto;

protected:
    // A caption label ending just left of a control whose top is `top`.
    QLabel *captionLabel(const QString &objectName, const QString &caption, int top);
    // The navy bold description label beside a code field.
    QLabel *descriptionLabel(const QString &objectName, const QString &caption, const QRect &at);
    // A flat lookup button beside a code field.
    platform::ui::SpeedButton *lookupButton(const QString &objectName, const QRect &at,
                                            const QString &hint = {});
    // A code field of numbers: no decimals, thousands separators while not focused.
    framework::TNumEdit *codeEdit(const QString &objectName, const QRect &at);

private:
    void buildLayout();
    void buildTranslator();
};

} // namespace reports
