/*
 * Builds the fixed-size filter window shared by the payables reports: creates the controls, gives
 * them their starting state and registers their texts in three languages. The constructor runs the
 * layout and then the translator, and the object names tie the two together, because each
 * translated text is addressed to a control by its name. Small helpers produce the repeated pieces
 * of a row: caption, code field, lookup button and description. No signal is connected and no
 * filter value is read here.
 */
#include "reports/payables_by_cost_object/window/TCF_RTituloPagarObjetoCusto.h"

#include "framework/FormLook.h"
#include "framework/NumEdit.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpeedButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace reports {

using framework::placed;
using framework::TNumEdit;
using platform::i18n::WindowTranslator;
using platform::ui::DateEdit;
using platform::ui::LookupComboBox;
using platform::ui::RadioGroup;
using platform::ui::SpeedButton;

namespace {

constexpr int captionRight = 120; // caption labels end here, left of the controls at 124
constexpr int editHeight = 21;

// Used both to name the radio buttons and to address their translations, so the two cannot drift
// apart: item 2 is "AdrockRadioGroup1_Item2" in both places.
QString radioItemName(int index)
{
    return QStringLiteral("AdrockRadioGroup1_Item%1").arg(index);
}

} // namespace

TCF_RTituloPagarObjetoCusto::TCF_RTituloPagarObjetoCusto(QWidget *parent)
    : TF_Print_Form5(parent)
{
    // The layout must come first: it sets the object names that the translator's entries refer to.
    buildLayout();
    buildTranslator();
}

// The controls are created with this window or its group box as parent, so Qt deletes them and
// nothing is freed by hand.
TCF_RTituloPagarObjetoCusto::~TCF_RTituloPagarObjetoCusto() = default;

QLabel *TCF_RTituloPagarObjetoCusto::captionLabel(const QString &objectName, const QString &caption,
                                                  int top)
{
    // The label spans from 0 to 120 and is right-aligned, leaving 4 pixels before the controls at
    // 124. The 3 added pixels centre its 13 on a control 21 high: top 87 puts the label at 90 to
    // 103 beside an edit at 87 to 108.
    auto *label
        = placed(new QLabel(caption, this), objectName, QRect(0, top + 3, captionRight, 13));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *TCF_RTituloPagarObjetoCusto::descriptionLabel(const QString &objectName,
                                                      const QString &caption, const QRect &at)
{
    auto *label = placed(new QLabel(caption, this), objectName, at);
    // Font and palette are copied, changed and set back, because the getters give no way to edit
    // them in place. WindowText is the palette role a QLabel draws its text with.
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(colours);
    return label;
}

SpeedButton *TCF_RTituloPagarObjetoCusto::lookupButton(const QString &objectName, const QRect &at,
                                                       const QString &hint)
{
    auto *button = placed(new SpeedButton(this), objectName, at);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setText(QStringLiteral("..."));
    button->setHint(hint);
    return button;
}

TNumEdit *TCF_RTituloPagarObjetoCusto::codeEdit(const QString &objectName, const QRect &at)
{
    auto *edit = placed(new TNumEdit(this), objectName, at);
    edit->SetDecimals(0);
    // A code of 0 means "no filter" in ReportFilter, so an untouched field restricts nothing.
    edit->SetValue(0);
    return edit;
}

// | control             | kind             | label           | at (left, top, width) | initial   |
// | window              | "Títulos a Pagar por Objeto de Custo", client 555 x 498              |
// | DBLookupComboBox1   | drop-down list   | "Empresa"       | 124, 87, 356          | (FormShow)|
// | AdrockDateTimeEdit1 | date edit        | "Período"       | 124, 111, 140         | empty     |
// | AdrockDateTimeEdit2 | date edit        |                 | 266, 111, 140         | empty     |
// | CheckBox1           | "Pendentes"      | "Títulos a Pagar" | 124, 137            | checked   |
// | CheckBox2           | "Liquidados"     |                 | 236, 137              | checked   |
// | NumEdit2            | numeric edit     | "Objeto Custo"  | 124, 157, 65          | 0         |
// |   SpeedButton1 at 190, 158 (20 x 20); Label6 at 215, 161 "< Todos >"                       |
// | edEspecie           | edit, right      | "Espécie"       | 124, 204, 65          | empty     |
// |   SpeedButton2 at 190, 205 (20 x 20); Label9 at 215, 208 "< Todas >"                        |
// | AdrockDateTimeEdit3 | date edit        | "Data Base"     | 124, 333, 140         |           |
// | AdrockRadioGroup1   | " Período Relativo a ", 4 columns | | 56, 357, 373 x 32   | item 2    |
// | GroupBox1           | "Opções de Impressão", bold | | 25, 393, 496 x 84                    |
// |   CheckBox3 "Exibir Objetos de Custo" at 96, 26 and CheckBox4 "Exibir Títulos a Pagar"     |
// |   at 96, 52, both checked                                                                   |
void TCF_RTituloPagarObjetoCusto::buildLayout()
{
    setObjectName(QStringLiteral("CF_RTituloPagarObjetoCusto"));
    setWindowTitle(QStringLiteral("Títulos a Pagar por Objeto de Custo"));
    // The size is fixed because the controls stand at absolute positions that would not follow a
    // resize. This layout leaves the rows between 225 and 333 empty, and it has no control for the
    // filter's account, index or supplier.
    setFixedSize(555, 498);

    // The Portuguese texts set in this method appear again as the first text of each entry in
    // buildTranslator, so a change of wording has to be made in both.
    const QString consulta = QStringLiteral("Consulta ...");

    captionLabel(QStringLiteral("lbEmpresa"), QStringLiteral("Empresa"), 87);
    // Only placed here: the list gets neither its rows nor a selected company in this method.
    DBLookupComboBox1 = placed(new LookupComboBox(this), QStringLiteral("DBLookupComboBox1"),
                               QRect(124, 87, 356, editHeight));

    captionLabel(QStringLiteral("lbPeriodo"), QStringLiteral("Período"), 111);
    // Both period dates are left unset. refusalOf turns down a request that lacks either of them,
    // so there is no implied default period.
    AdrockDateTimeEdit1 = placed(new DateEdit(this), QStringLiteral("AdrockDateTimeEdit1"),
                                 QRect(124, 111, 140, editHeight));
    AdrockDateTimeEdit2 = placed(new DateEdit(this), QStringLiteral("AdrockDateTimeEdit2"),
                                 QRect(266, 111, 140, editHeight));

    // The top is 135, not the check boxes' 137: with the 3 pixels that captionLabel adds, the text
    // lies at 138 to 151, level with boxes that run from 137 to 154.
    captionLabel(QStringLiteral("lbTitulosPagar"), QStringLiteral("Títulos a Pagar"), 135);
    CheckBox1 = placed(new QCheckBox(QStringLiteral("Pendentes"), this),
                       QStringLiteral("CheckBox1"), QRect(124, 137, 97, 17));
    CheckBox2 = placed(new QCheckBox(QStringLiteral("Liquidados"), this),
                       QStringLiteral("CheckBox2"), QRect(236, 137, 97, 17));
    // Both start checked, matching the defaults of pendentes and liquidados in ReportFilter.
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(true);

    captionLabel(QStringLiteral("lbObjetoCusto"), QStringLiteral("Objeto Custo"), 157);
    // The pieces of a code row follow one another closely: the edit ends at 189, the button runs
    // from 190 to 210 and the description starts at 215, ending at 524 inside the 555-pixel
    // window.
    NumEdit2 = codeEdit(QStringLiteral("NumEdit2"), QRect(124, 157, 65, editHeight));
    SpeedButton1 = lookupButton(QStringLiteral("SpeedButton1"), QRect(190, 158, 20, 20), consulta);
    Label6 = descriptionLabel(QStringLiteral("Label6"), QStringLiteral("< Todos >"),
                              QRect(215, 161, 309, 13));

    captionLabel(QStringLiteral("lbEspecie"), QStringLiteral("Espécie"), 204);
    // A plain text edit rather than codeEdit, because ReportFilter carries the kind as text, where
    // empty means no filter.
    edEspecie
        = placed(new QLineEdit(this), QStringLiteral("edEspecie"), QRect(124, 204, 65, editHeight));
    edEspecie->setAlignment(Qt::AlignRight);
    SpeedButton2 = lookupButton(QStringLiteral("SpeedButton2"), QRect(190, 205, 20, 20), consulta);
    // Feminine to agree with "Espécie"; headingFromFilter gives the same text for an empty kind or
    // "0".
    Label9 = descriptionLabel(QStringLiteral("Label9"), QStringLiteral("< Todas >"),
                              QRect(215, 208, 309, 13));

    captionLabel(QStringLiteral("lbDataBase"), QStringLiteral("Data Base"), 333);
    AdrockDateTimeEdit3 = placed(new DateEdit(this), QStringLiteral("AdrockDateTimeEdit3"),
                                 QRect(124, 333, 140, editHeight));

    AdrockRadioGroup1 = placed(new RadioGroup(this), QStringLiteral("AdrockRadioGroup1"),
                               QRect(56, 357, 373, 32));
    AdrockRadioGroup1->setTitle(QStringLiteral(" Período Relativo a "));
    AdrockRadioGroup1->setColumns(4);
    // The order of these items is the numbering of ReportFilter::periodBasis, which
    // periodBasisLetter maps to "B", "E", "V" and "C". Moving an item without changing that table
    // would make the query select by another date.
    AdrockRadioGroup1->setItems({ QStringLiteral("Baixa"), QStringLiteral("Emissão"),
                                  QStringLiteral("Vencimento"), QStringLiteral("Criação") });
    // Item 2 is "Vencimento", the same default as periodBasis in ReportFilter.
    AdrockRadioGroup1->setItemIndex(2);
    AdrockRadioGroup1->layout()->setContentsMargins(6, 0, 6, 0); // one row in 32 pixels
    // Runs after setItems, since the buttons must exist to be found. Names go by position in the
    // returned list, so that order has to be the item order for each translation to reach its own
    // button.
    const auto items = AdrockRadioGroup1->findChildren<QRadioButton *>();
    for (int i = 0; i < items.size(); ++i)
        items[i]->setObjectName(radioItemName(i));

    GroupBox1 = placed(new QGroupBox(QStringLiteral("Opções de Impressão"), this),
                       QStringLiteral("GroupBox1"), QRect(25, 393, 496, 84));
    QFont bold = GroupBox1->font();
    bold.setBold(true);
    GroupBox1->setFont(bold);
    // The group box is the parent, so positions count from its corner: 96, 26 here is 121, 419 in
    // the window.
    CheckBox3 = placed(new QCheckBox(QStringLiteral("Exibir Objetos de Custo"), GroupBox1),
                       QStringLiteral("CheckBox3"), QRect(96, 26, 300, 17));
    CheckBox4 = placed(new QCheckBox(QStringLiteral("Exibir Títulos a Pagar"), GroupBox1),
                       QStringLiteral("CheckBox4"), QRect(96, 52, 300, 17));
    // Child widgets inherit the group box's font in Qt, so without a font of their own the two
    // options would turn bold as well.
    QFont regular = bold;
    regular.setBold(false); // the caption alone is bold
    for (QCheckBox *option : { CheckBox3, CheckBox4 }) {
        option->setFont(regular);
        option->setChecked(true);
    }
}

// The screen's own texts in Spanish and English (the base translates the frame). Registered
// after the base's translator, so the window's caption wins over the base's "Relatorio".
void TCF_RTituloPagarObjetoCusto::buildTranslator()
{
    siLang_CF_RTituloPagarObjetoCusto = new WindowTranslator(this);
    siLang_CF_RTituloPagarObjetoCusto->setObjectName(
        QStringLiteral("siLang_CF_RTituloPagarObjetoCusto"));
    WindowTranslator &t = *siLang_CF_RTituloPagarObjetoCusto;
    // The empty name addresses the window itself instead of a control in it. Each entry gives its
    // texts in the order Portuguese, Spanish, English, and swapping two would show the wrong
    // language without any error.
    t.addText({}, "windowTitle",
              { QStringLiteral("Títulos a Pagar por Objeto de Custo"),
                QStringLiteral("Títulos a Pagar por Objeto de Costo"),
                QStringLiteral("Payable Titles by Cost Object") });
    t.addText("lbEmpresa", "text", { "Empresa", "Empresa", "Company" });
    t.addText("lbPeriodo", "text",
              { QStringLiteral("Período"), QStringLiteral("Período"), QStringLiteral("Period") });
    t.addText("lbTitulosPagar", "text",
              { QStringLiteral("Títulos a Pagar"), QStringLiteral("Títulos a Pagar"),
                QStringLiteral("Payable Titles") });
    t.addText("CheckBox1", "text", { "Pendentes", "Pendientes", "Pending" });
    t.addText("CheckBox2", "text", { "Liquidados", "Liquidados", "Settled" });
    t.addText("lbObjetoCusto", "text", { "Objeto Custo", "Objeto Costo", "Cost Object" });
    t.addText("lbEspecie", "text",
              { QStringLiteral("Espécie"), QStringLiteral("Especie"), QStringLiteral("Kind") });
    t.addText("lbDataBase", "text", { "Data Base", "Fecha Base", "Base Date" });
    t.addText("AdrockRadioGroup1", "title",
              { QStringLiteral(" Período Relativo a "), QStringLiteral(" Período Relativo a "),
                QStringLiteral(" Period Refers To ") });
    // These rows must stay in the order of the setItems call in buildLayout, because they are
    // paired by index alone: row 1 goes to "AdrockRadioGroup1_Item1", the "Emissão" button.
    const WindowTranslator::Texts items[] = {
        { QStringLiteral("Baixa"), QStringLiteral("Liquidación"), QStringLiteral("Settlement") },
        { QStringLiteral("Emissão"), QStringLiteral("Emisión"), QStringLiteral("Issue") },
        { QStringLiteral("Vencimento"), QStringLiteral("Vencimiento"), QStringLiteral("Due Date") },
        { QStringLiteral("Criação"), QStringLiteral("Creación"), QStringLiteral("Creation") },
    };
    // The bound of 4 has to follow the number of rows above and of radio items; a fifth item would
    // otherwise keep its Portuguese text.
    for (int i = 0; i < 4; ++i)
        t.addText(radioItemName(i), "text", items[i]);
    t.addText("GroupBox1", "title",
              { QStringLiteral("Opções de Impressão"), QStringLiteral("Opciones de Impresión"),
                QStringLiteral("Print Options") });
    t.addText("CheckBox3", "text",
              { "Exibir Objetos de Custo", "Mostrar Objetos de Costo", "Show Cost Objects" });
    t.addText("CheckBox4", "text",
              { QStringLiteral("Exibir Títulos a Pagar"), QStringLiteral("Mostrar Títulos a Pagar"),
                QStringLiteral("Show Payable Titles") });
    // The property is "hint", not "text": the buttons show "..." in each language and only the
    // hint is translated.
    for (const char *button : { "SpeedButton1", "SpeedButton2" })
        t.addText(button, "hint", { "Consulta ...", "Consulta ...", "Search ..." });
    // Comes last, once the entries are complete. The base class constructor has already run by
    // then, which gives the order of registration that the window's caption depends on.
    registerTranslator(t);
}

} // namespace reports
