/*
 * Shows the recorded accounting inconsistencies in a grid with a row count, and prints the same
 * query as a report. The constructor wires everything up and then opens the query; opening it
 * labels and hides fields, sets column widths and date delegates, and refreshes the total.
 * FormCreate prepares the company and period texts, which are copied into the report's labels at
 * the start of each print. Grid and report share one query, so the report reads it through a
 * DataSourcePipeline that restores the window's current row.
 */
#include "framework/inconsistency/TF_ProcessarContabilizacaoInconsistencia.h"

#include "data/DatabaseRoutines.h"
#include "framework/FormLook.h"
#include "framework/inconsistency/DataSourcePipeline.h"
#include "framework/inconsistency/InconsistencyReportLayout.h"
#include "framework/inconsistency/ShortDateDelegate.h"
#include "platform/core/FormatSettings.h"
#include "platform/db/Query.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/Label.h"
#include "platform/report/Report.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace framework {

QPointer<TF_ProcessarContabilizacaoInconsistencia> F_ProcessarContabilizacaoInconsistencia;

using platform::report::DisplayFormat;
using platform::ui::guard;

namespace {

struct GridColumn
{
    // Compared with the query's field names without regard to case.
    const char *field;
    // Held as UTF-8 because of the accents, so it has to be decoded with fromUtf8.
    const char *header;
    int width; // 0: the rest of the grid
};

// | column                            | field          | header      | width |
const std::array<GridColumn, 6> gridColumns { {
    { "CODIGO_EMPRESA", "Empresa", 76 },
    { "DATA", "Data", 74 },
    { "CHAVE", "Chave", 69 },
    { "ESPECIE", "Espécie", 126 },
    { "DOCUMENTO", "Documento", 146 },
    { "DESCRICAO", "Descrição", 0 },
} };

// Whole names are compared, so DESCRICAO is found while DESCRICAO_ERRO gives null, which the
// callers take as "not a grid column".
const GridColumn *gridColumn(const QString &field)
{
    for (const GridColumn &column : gridColumns)
        if (field.compare(QLatin1String(column.field), Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

// The time of day is dropped by passing midnight with the date.
QString shortDate(const QDateTime &when)
{
    return DisplayFormat::formatDateTime(
        when.date(), QTime(0, 0),
        QString::fromStdString(platform::formatSettings().shortDateFormat));
}

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
    , B_Imprime(nullptr)
    , Q_Inconsistencia(new platform::db::Query(this))
    , cxGrid1(new platform::ui::DataGrid(this))
    , cxGrid1Total(nullptr)
    , Relatorio(std::make_unique<platform::report::Report>())
    , pplbEmpresa(nullptr)
    , pplbPeriodo(nullptr)
{
    // The handlers set here react to the query being opened, so they have to be in place before
    // open() or the first rows would appear without labels, widths and total.
    buildLayout();
    // Active in the layout: the rows are there as soon as the window exists.
    Q_Inconsistencia->open();
}

// Members are destroyed before the base class deletes the child objects, so the report and its
// pipeline are gone before the query they read from.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

// | element           | properties                                                         |
// | window            | "Inconsistências Contábeis", client 885 x 560, sizeable, system    |
// |                   | menu, minimise and maximise                                        |
// | toolbar           | after "&Sair": a divider, B_Imprime "&Imprime" (hint "Imprimir o   |
// |                   | relatório"), click B_ImprimeClick                                  |
// | Q_Inconsistencia  | the recorded inconsistencies by date and kind, the description cut |
// |                   | to 250 characters                                                  |
// | cxGrid1           | fills the window under the toolbar; the columns of gridColumns,    |
// |                   | headers centred; footer with the row count under "Empresa"         |
// | Q_Relatorio       | the report's pipeline over Q_Inconsistencia                        |
// | Relatorio         | InconsistencyReportLayout; before print RelatorioBeforePrint       |
void TF_ProcessarContabilizacaoInconsistencia::buildLayout()
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    setFont(formFont());
    // CustomizeWindowHint turns off the default title bar hints, so each wanted button has to be
    // listed.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(885, 560);

    Panel_ToolBar->addGap(QStringLiteral("ToolButton1"), 8);
    B_Imprime = toolbarButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              QStringLiteral("Imprimir o relatório"), ToolbarGlyph::Print);
    Panel_ToolBar->addControl(B_Imprime);

    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // i.* brings the full descricao_erro, which the report prints as a growing memo; the alias
    // descricao, cut to 250 characters, is for the grid. Renaming either breaks the match by field
    // name.
    Q_Inconsistencia->sql().setLines({
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from talmo_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
    });
    Q_Inconsistencia->afterOpen = [this](platform::db::Query &) { Q_InconsistenciaAfterOpen(); };

    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // This has to stay ahead of the connections to opened and closed below, because Qt calls
    // directly connected slots in the order they were connected.
    cxGrid1->setQuery(Q_Inconsistencia);
    cxGrid1->setRowIndicator(false);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The stretched last section is what gives DESCRICAO, with width 0 in the table, the rest of
    // the grid.
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    // One delegate serves every date column. The view does not take ownership of it, so the grid
    // is made its parent.
    m_dateDelegate = new ShortDateDelegate(cxGrid1);
    // After the grid's own reaction to the query, which rebuilds the columns.
    connect(Q_Inconsistencia, &platform::db::Query::opened, this, [this] { updateTotal(); });
    connect(Q_Inconsistencia, &platform::db::Query::closed, this, [this] { updateTotal(); });

    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("cxGrid1Footer"));
    footer->setFixedHeight(20);
    cxGrid1Total = new QLabel(footer);
    cxGrid1Total->setObjectName(QStringLiteral("cxGrid1Total"));
    // Starting at the grid's frame and taking the width of "Empresa", 76, lines the total up with
    // that column; this counts on the row indicator being off.
    cxGrid1Total->setGeometry(cxGrid1->frameWidth(), 2, gridColumns[0].width, 16);
    cxGrid1Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QVBoxLayout(this);
    // The toolbar is not part of this layout, so the top margin keeps its height free.
    layout->setContentsMargins(0, platform::ui::ToolBarFrame::frameHeight, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(footer);

    // The report is given a bare pointer, so Q_Relatorio has to keep the pipeline alive for as
    // long as the report may print.
    Q_Relatorio = std::make_unique<DataSourcePipeline>(*Q_Inconsistencia);
    Relatorio->setPipeline(Q_Relatorio.get());
    layOutInconsistencyReport(*Relatorio);
    // The labels exist only once layOutInconsistencyReport has run. They are found by name and
    // cast without a check, so a name or type changed there has to be changed here too.
    pplbEmpresa = static_cast<platform::report::Label *>(
        Relatorio->pageHeader().findComponent(QStringLiteral("pplbEmpresa")));
    pplbPeriodo = static_cast<platform::report::Label *>(
        Relatorio->pageHeader().findComponent(QStringLiteral("pplbPeriodo")));
    Relatorio->beforePrint = [this] { RelatorioBeforePrint(nullptr); };

    connect(B_Imprime, &QAbstractButton::clicked, this,
            guard([this](bool) { B_ImprimeClick(B_Imprime); }));
}

// The grid's columns: the fields of the column table, labelled; every other field hidden.
void TF_ProcessarContabilizacaoInconsistencia::Q_InconsistenciaAfterOpen()
{
    for (platform::db::Field *field : Q_Inconsistencia->fields()) {
        const GridColumn *column = gridColumn(field->fieldName());
        // The report reads fields by name, so hiding DESCRICAO_ERRO here affects the grid alone.
        field->setVisible(column != nullptr);
        if (column)
            field->setDisplayLabel(QString::fromUtf8(column->header));
    }
}

void TF_ProcessarContabilizacaoInconsistencia::updateTotal()
{
    // Also runs when the query closes; the count is then cleared and no field is touched.
    if (!Q_Inconsistencia->isActive()) {
        cxGrid1Total->clear();
        return;
    }
    // The index counts hidden fields as well, and the same number addresses the field in the query
    // and its column in the grid.
    for (int index = 0; index < Q_Inconsistencia->fieldCount(); ++index) {
        const GridColumn *column = gridColumn(Q_Inconsistencia->field(index).fieldName());
        if (column && column->width > 0)
            cxGrid1->setColumnWidth(index, column->width);
        // Date columns are chosen by data type, not by name, so a date field added to the query
        // gets the delegate without a change here.
        const platform::db::FieldType type = Q_Inconsistencia->field(index).dataType();
        if (type == platform::db::FieldType::Date || type == platform::db::FieldType::DateTime)
            cxGrid1->setItemDelegateForColumn(index, m_dateDelegate);
    }
    cxGrid1Total->setText(
        DisplayFormat(QStringLiteral("Total:,0")).formatNumber(Q_Inconsistencia->recordCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject *Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = data::NomeEmpresa(data::EmpresaAtual().toDouble());
    // Both ends of the period are the server's day.
    const QString from = shortDate(data::DataHoraServidor());
    const QString to = shortDate(data::DataHoraServidor());
    // With "dd/mm/yyyy" this reads, for example, "15/03/2024 a 15/03/2024". The text is built
    // once, so a window left open past midnight does not move its period on by itself.
    sPeriodoContabil = from + QStringLiteral(" a ") + to;
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject *Sender)
{
    TF_Single_Form5::FormShow(Sender);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(QObject *)
{
    // Called through beforePrint, so the captions are set again for each run from the texts held
    // by the window.
    pplbEmpresa->setCaption(sEmpresaContabil);
    pplbPeriodo->setCaption(sPeriodoContabil);
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject *)
{
    // Set before every print, so a device type left by an earlier run does not carry over.
    Relatorio->printSettings().deviceType = QStringLiteral("Printer");
    Relatorio->print();
}

} // namespace framework
