/*
 * Asks the user for a format and a path, then hands a query or a report to the matching export
 * routine. The constructor adds its controls to the buttons inherited from the base form, FormShow
 * puts the format back to the first entry, the browse button fills the path box, and the save
 * button reads both boxes. The data comes from the public pointers Q_Registro and ppRelatorio,
 * which start null. Saving tests only the one its format needs, so a caller offering both formats
 * has to set both before showing the dialog.
 */
#include "framework/export/TF_RelatorioExportar.h"

#include "framework/FormLook.h"
#include "framework/export/ExportServices.h"
#include "platform/core/Error.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/SpeedButton.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace framework {

// A QPointer turns null by itself when the dialog is destroyed, so code reading it has to expect
// null.
QPointer<TF_RelatorioExportar> F_RelatorioExportar;

namespace {

// A right-aligned caption as wide as its text.
QLabel *caption(QWidget *parent, const QString &objectName, const QString &text, QPoint at)
{
    // The size hint is read once, after the text is set, so changing the text later would not
    // widen the caption.
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return placed(label, objectName, QRect(at, label->sizeHint()));
}

} // namespace

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *parent)
    : TF_Consult_Form5(parent)
    , Label1(nullptr)
    , cxComboFormaExportar(nullptr)
    , Label11(nullptr)
    , caminho(nullptr)
    , b_arquivo(nullptr)
    , SaveDialog1(nullptr)
{
    // The layout dereferences B_Localiza, b_detalhe and b_imprime, so it depends on the base
    // constructor having created them.
    buildLayout();
}

TF_RelatorioExportar::~TF_RelatorioExportar() = default;

// | element              | properties                                                     |
// | window               | "Exportar"; client area 489 x 168                              |
// | B_Localiza           | "&Salvar", hint "Salvar"; click B_LocalizaClick                |
// | b_detalhe, b_imprime | hidden                                                         |
// | Label1               | "Formato", right-aligned, at 24, 78                            |
// | cxComboFormaExportar | editable drop-down list at 75, 74, 219 wide; "Excel", "PDF";   |
// |                      | tab order 1                                                    |
// | Label11              | "Caminho", right-aligned, at 23, 108                           |
// | caminho              | text edit at 75, 104, 331 wide; tab order 2                    |
// | b_arquivo            | flat button with a glyph at 412, 103, 20 x 22; b_arquivoClick  |
// | SaveDialog1          | save-file dialog, default extension "xlsx"                     |
void TF_RelatorioExportar::buildLayout()
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QStringLiteral("Exportar"));
    resize(489, 168);
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setHint(QStringLiteral("Salvar"));
    b_detalhe->hide();
    b_imprime->hide();

    Label1 = caption(this, QStringLiteral("Label1"), QStringLiteral("Formato"), QPoint(24, 78));
    cxComboFormaExportar = placed(new QComboBox(this), QStringLiteral("cxComboFormaExportar"),
                                  QRect(75, 74, 219, 21));
    // Editable, so the text may be something that is not in the list. NoInsert keeps typed text
    // out of the list, so "Excel" stays item 0 and "PDF" item 1, which B_LocalizaClick relies on.
    cxComboFormaExportar->setEditable(true);
    cxComboFormaExportar->setInsertPolicy(QComboBox::NoInsert);
    cxComboFormaExportar->addItems({ QStringLiteral("Excel"), QStringLiteral("PDF") });

    Label11 = caption(this, QStringLiteral("Label11"), QStringLiteral("Caminho"), QPoint(23, 108));
    caminho = placed(new QLineEdit(this), QStringLiteral("caminho"), QRect(75, 104, 331, 21));
    setTabOrder(cxComboFormaExportar, caminho);

    b_arquivo = placed(new platform::ui::SpeedButton(this), QStringLiteral("b_arquivo"),
                       QRect(412, 103, 20, 22));
    b_arquivo->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    b_arquivo->setAutoRaise(true);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));

    connect(b_arquivo, &QAbstractButton::clicked, this,
            platform::ui::guard([this](bool) { b_arquivoClick(b_arquivo); }));
}

void TF_RelatorioExportar::FormShow(QObject *Sender)
{
    // Only the format is reset here; a path entered during an earlier showing of the same dialog
    // object is not touched.
    TF_Consult_Form5::FormShow(Sender);
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick(QObject *)
{
    // Cancelling leaves the path box unchanged. value(0) gives an empty string instead of failing
    // if no file is listed.
    if (SaveDialog1->exec() == QDialog::Accepted)
        caminho->setText(SaveDialog1->selectedFiles().value(0));
}

void TF_RelatorioExportar::B_LocalizaClick(QObject *Sender)
{
    // The base handler runs first, even when the empty path is then refused.
    TF_Consult_Form5::B_LocalizaClick(Sender);
    using platform::ui::MessageDialog;
    if (caminho->text().isEmpty()) {
        MessageDialog::show(QStringLiteral("Não foi informado o caminho para salvar o arquivo. "
                                           "Por favor, verifique!"),
                            MessageDialog::Kind::Information, MessageDialog::Button::OK, this);
        caminho->setFocus();
        return;
    }
    // The list's item index: the item its text names, whatever was typed or picked.
    const bool excel
        = cxComboFormaExportar->findText(cxComboFormaExportar->currentText(), Qt::MatchFixedString)
        == 0;
    // MatchFixedString ignores case, so a typed "excel" gives index 0 and the spreadsheet. "PDF"
    // gives 1 and unknown text such as "csv" gives -1, and both go to the PDF branch.
    if (excel) {
        // The export takes a reference, so a null pointer has to be stopped before it is
        // dereferenced.
        if (!Q_Registro)
            throw platform::Error("The export dialog has no query");
        exportar_excel2(*Q_Registro, caminho->text(), this);
    } else {
        if (!ppRelatorio)
            throw platform::Error("The export dialog has no report");
        // The suffix is added whatever the path ends in: "lista" becomes "lista.pdf" and
        // "lista.xlsx" becomes "lista.xlsx.pdf". The path box keeps its text, so saving again
        // starts from the same path.
        exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"), this);
    }
}

} // namespace framework
