#pragma once

#include "framework/TF_Consult_Form5.h"

#include <QPointer>

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;

namespace platform::db {
class Query;
}
namespace platform::report {
class Report;
}

namespace framework {

// The export destination dialog: the format ("Excel" or "PDF") and the target file of a
// report, saved with "&Salvar" (B_Localiza) as often as the user likes until "&Sair". The
// caller sets the three fields before showing it modally (exportar_relatorio).
class TF_RelatorioExportar : public TF_Consult_Form5
{
    Q_OBJECT

public:
    explicit TF_RelatorioExportar(QWidget *parent = nullptr);
    ~TF_RelatorioExportar() override;

    platform::db::Query *Q_Registro = nullptr; // rows of the spreadsheet
    platform::report::Report *ppRelatorio = nullptr; // the report of the PDF
    int NumeroTotalColunas = 0; // kept; the spreadsheet takes all fields

    QLabel *Label1;
    QComboBox *cxComboFormaExportar;
    QLabel *Label11;
    QLineEdit *caminho;
    platform::ui::SpeedButton *b_arquivo;
    // The save-file dialog, default extension "xlsx". It asks nothing about an existing file:
    // the exports ask themselves.
    QFileDialog *SaveDialog1;

    void FormShow(QObject *Sender) override;
    // The chosen file name (with ".xlsx" when the user typed no extension) becomes the path,
    // for either format.
    void b_arquivoClick(QObject *Sender);
    // Save: an empty path is refused with a message and the focus back in it; "Excel" (the
    // first item) writes the spreadsheet to the path, anything else the PDF to the path
    // followed by ".pdf".
    void B_LocalizaClick(QObject *Sender) override;

private:
    void buildLayout();
};

// The module-wide reference of the dialog while exportar_relatorio shows it.
extern QPointer<TF_RelatorioExportar> F_RelatorioExportar;

} // namespace framework
