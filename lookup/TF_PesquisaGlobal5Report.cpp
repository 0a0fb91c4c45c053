#include "lookup/TF_PesquisaGlobal5Report.h"

#include "framework/FormLook.h"
#include "framework/StatementText.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupTexts.h"
#include "lookup/SearchStatement.h"
#include "lookup/TF_PesquisaGlobal5ReportStatement.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DatasetModel.h"
#include "platform/ui/Guard.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace lookup {

using framework::placed;
using platform::db::Variant;
using platform::ui::DataGrid;
using platform::ui::guard;
using platform::ui::guarded;
using platform::ui::MessageDialog;
using platform::ui::SpeedButton;

namespace {

// The check-box column's values.
const QString ticked = QStringLiteral("1");
const QString unticked = QStringLiteral("0");
const QString selField = QStringLiteral("SEL");
const QColor focusedRowColour(10, 36, 106);
constexpr int checkBoxWidth = 41;
constexpr int firstDataColumnMinimum = 50;

SpeedButton *imageButton(QWidget *parent, const QString &objectName, QStyle::StandardPixmap image,
                         const QString &hint)
{
    auto *button = new SpeedButton(parent);
    button->setObjectName(objectName);
    button->setIcon(parent->style()->standardIcon(image));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFixedSize(32, 26);
    button->setHint(hint);
    return button;
}

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *parent)
    : ColumnSearchWindow(QStringLiteral("F_PesquisaGlobal5Report"), { 526, 380 }, parent)
    , cxGrid1(new DataGrid(this))
    , pnlMultiplasSelecao(new QWidget(this))
{
    buildLayout();
    guarded([this] { FormCreate(this); });
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

// | element             | properties                                                        |
// | window              | "Pesquisa ", client 526 x 380, context menu PopupMenu1            |
// | toolbar             | the column search's (ColumnSearchWindow)                          |
// | Panel1              | the search panel under the toolbar, 84 high; Word_Search 246 wide;|
// |                     |   pnlAtivo beneath: "Ativos" chkAtivos (checked), "Inativos"      |
// |                     |   chkInativos                                                     |
// | cxGrid1             | fills the rest; headers centred, bold; row indicator; cells drawn |
// |                     | by cxGrid1DBTableView1CustomDrawCell; no menu of its own          |
// | pnlMultiplasSelecao | at the bottom: image buttons "Selecionar Todos", "Desmarcar       |
// |                     | Todos", "Inverter Seleção" (hints, no captions)                   |
void TF_PesquisaGlobal5Report::buildLayout()
{
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    buildSearchParts(84, 246, cxGrid1);
    pnlAtivo = placed(new QWidget(Panel1), QStringLiteral("pnlAtivo"), { 0, 58, 320, 24 });
    chkAtivos = placed(new QCheckBox(QStringLiteral("Ativos"), pnlAtivo),
                       QStringLiteral("chkAtivos"), { 8, 2, 100, 20 });
    chkInativos = placed(new QCheckBox(QStringLiteral("Inativos"), pnlAtivo),
                         QStringLiteral("chkInativos"), { 112, 2, 100, 20 });
    chkAtivos->setChecked(true);

    cxGrid1->setQuery(Query);
    cxGrid1->setRowIndicator(true);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->setItemDelegate(new ReportCellDelegate(
        [this](const QModelIndex &cell) { return cxGrid1DBTableView1CustomDrawCell(cell); },
        cxGrid1));
    // Ticks edit the in-memory rows only; nothing is ever written back.
    Query->setCachedUpdates(true);

    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    pnlMultiplasSelecao->setFixedHeight(32);
    b_SelecionarTodos
        = imageButton(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"),
                      QStyle::SP_DialogApplyButton, QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos
        = imageButton(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"),
                      QStyle::SP_DialogCancelButton, QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = imageButton(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"),
                                    QStyle::SP_BrowserReload, QStringLiteral("Inverter Seleção"));
    auto *buttons = new QHBoxLayout(pnlMultiplasSelecao);
    buttons->setContentsMargins(4, 3, 4, 3);
    buttons->addWidget(b_SelecionarTodos);
    buttons->addWidget(b_DesmarcarTodos);
    buttons->addWidget(b_InverterSelecao);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, platform::ui::ToolBarFrame::frameHeight, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(pnlMultiplasSelecao);

    // Clicks only: setting the boxes from code runs no search.
    connect(chkAtivos, &QAbstractButton::clicked, this,
            guard([this](bool) { chkAtivosClick(chkAtivos); }));
    connect(chkInativos, &QAbstractButton::clicked, this,
            guard([this](bool) { chkInativosClick(chkInativos); }));
    connect(cxGrid1, &QAbstractItemView::doubleClicked, this,
            guard([this](const QModelIndex &) { cxGrid1DBTableView1DblClick(cxGrid1); }));
    connect(b_SelecionarTodos, &QAbstractButton::clicked, this,
            guard([this](bool) { b_SelecionarTodosClick(b_SelecionarTodos); }));
    connect(b_DesmarcarTodos, &QAbstractButton::clicked, this,
            guard([this](bool) { b_DesmarcarTodosClick(b_DesmarcarTodos); }));
    connect(b_InverterSelecao, &QAbstractButton::clicked, this,
            guard([this](bool) { b_InverterSelecaoClick(b_InverterSelecao); }));
    Query->afterOpen = [this](platform::db::Query &dataSet) { QueryAfterOpen(dataSet); };
    // After the grid has taken the new rows, which leave the widths as they stand.
    connect(Query, &platform::db::Query::opened, this, [this] { applyColumnModes(); });
    // The focused row's colours move with it.
    connect(Query, &platform::db::Query::currentRowChanged, cxGrid1->viewport(),
            [this] { cxGrid1->viewport()->update(); });

    platform::i18n::WindowTranslator &t = *siLang_Pesquisa;
    t.addText("chkAtivos", "text", { "Ativos", "Activos", "Active" });
    t.addText("chkInativos", "text", { "Inativos", "Inactivos", "Inactive" });
    t.addText("b_SelecionarTodos", "hint",
              { "Selecionar Todos", "Seleccionar Todos", "Select All" });
    t.addText("b_DesmarcarTodos", "hint", { "Desmarcar Todos", "Desmarcar Todos", "Clear All" });
    t.addText("b_InverterSelecao", "hint",
              { QStringLiteral("Inverter Seleção"), QStringLiteral("Invertir Selección"),
                "Invert Selection" });
}

// 1. Selection panel and check box for multiple selection; the active filter when a flag
//    column is named, or "ATIVO" when the statement mentions it anywhere.
// 2. Run the base statement; bind the grid's columns to its fields (column plan) and fill the
//    column list; pick the default column and operator.
// 3. Show modally; on OK the chosen codes. The record is reset on every way out.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::unique_ptr<QStringList> result;
    try {
        TParametrosPesquisa &p = parametrosPesquisa;
        pnlMultiplasSelecao->setVisible(p.utilizaMultiplasSelecao);
        if (p.nomeCampoAtivo.isEmpty()
            && framework::raiseAsciiLetters(p.Sql).contains(QLatin1String("ATIVO")))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
        MontaConsulta();
        B_Localiza->show();
        Panel1->show();
        Pesquisar1->setEnabled(true);
        m_columns
            = planReportColumns(fieldNames(*Query), p.utilizaMultiplasSelecao, p.nomeCampoAtivo);
        applyColumnPlan();
        fillColumnList(m_columns.searchColumns);
        ComboBox1->setCurrentIndex(p.DefaultField - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator - 1);
        if (exec() == QDialog::Accepted) {
            result = chosenCodes();
            LimpaParametros();
        }
    } catch (const std::exception &) {
        // The caller learns of a failure by the missing list, as of a cancel.
        LimpaParametros();
        result.reset();
    }
    Query->close();
    return result;
}

void TF_PesquisaGlobal5Report::applyColumnPlan()
{
    const bool multiple = parametrosPesquisa.utilizaMultiplasSelecao;
    QueryAfterOpen(*Query);
    // Resets the grid, which then shows the fields as the plan says.
    cxGrid1->setCheckBoxColumn(multiple ? 0 : -1, Variant::fromString(ticked),
                               Variant::fromString(unticked));
    cxGrid1->setReadOnly(!multiple);
    QHash<int, int> minimum;
    for (int i = 0; i < int(m_columns.shown.size()); ++i) {
        if (m_columns.shown[std::size_t(i)] && i != m_columns.selField) {
            minimum.insert(i, firstDataColumnMinimum);
            break;
        }
    }
    cxGrid1->setMinimumColumnWidths(minimum);
    applyColumnModes();
    cxGrid1->fitColumns();
}

// Up to three entries (SEL counted) the columns share the width; more are sized by the grid
// (fitted when the dialog opens, then as they stand or as the user drags them). The check box
// keeps its own width.
void TF_PesquisaGlobal5Report::applyColumnModes()
{
    QHeaderView *titles = cxGrid1->horizontalHeader();
    if (titles->count() == 0)
        return;
    titles->setSectionResizeMode(m_columns.autoWidth ? QHeaderView::Stretch
                                                     : QHeaderView::Interactive);
    if (cxGrid1->datasetModel()->checkBoxColumn() == 0) {
        titles->setSectionResizeMode(0, QHeaderView::Fixed);
        titles->resizeSection(0, checkBoxWidth);
    }
}

void TF_PesquisaGlobal5Report::QueryAfterOpen(platform::db::Query &DataSet)
{
    labelFields(DataSet);
    if (m_columns.shown.size() != std::size_t(DataSet.fieldCount()))
        return;
    for (int i = 0; i < DataSet.fieldCount(); ++i)
        DataSet.field(i).setVisible(m_columns.shown[std::size_t(i)]);
}

// The data columns are all but SEL; ResultField counts them from 1.
std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::chosenCodes()
{
    QList<int> dataFields;
    for (int i = 0; i < Query->fieldCount(); ++i) {
        if (i != m_columns.selField)
            dataFields.append(i);
    }
    const int resultField = parametrosPesquisa.ResultField - 1;
    if (resultField < 0 || resultField >= dataFields.size())
        throw platform::Error(QStringLiteral("List index out of bounds (%1)")
                                  .arg(parametrosPesquisa.ResultField)
                                  .toStdString());
    const int column = dataFields.at(resultField);
    auto codes = std::make_unique<QStringList>();
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        // No row, no code: an empty list rather than an empty code.
        if (Query->currentRow() >= 0)
            codes->append(Query->currentValue(column).toString());
        return codes;
    }
    const int rows = Query->recordCount();
    const int sel = Query->fieldByName(selField).index();
    for (int row = 0; row < rows; ++row) {
        if (rows == 1 || Query->rowValue(row, sel).toString() == ticked)
            codes->append(Query->rowValue(row, column).toString());
    }
    return codes;
}

void TF_PesquisaGlobal5Report::MontaConsulta()
{
    Query->close();
    Query->sql().setLines(reportStatement(parametrosPesquisa.Sql));
    Query->open();
}

void TF_PesquisaGlobal5Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa();
}

bool TF_PesquisaGlobal5Report::activeFilterShown() const
{
    return !pnlAtivo->isHidden();
}

// 1. With the active filter showing, one of its boxes must be checked.
// 2. The base statement again; the condition after the WHERE marker and the active filter's
//    line at the end; run.
bool TF_PesquisaGlobal5Report::runSearch()
{
    if (activeFilterShown() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        MessageDialog::show(activeStateMissingText(language()), MessageDialog::Kind::Information,
                            MessageDialog::Button::OK, this);
        return false;
    }
    MontaConsulta();
    platform::ui::BusyCursor busy;
    const QString condition
        = searchCondition(chosenColumn(), chosenLetterCase(*RadioMinuscula, *RadioIdentico),
                          chosenOperator(), Word_Search->text());
    QStringList lines = withSearchCondition(Query->sql().lines(), condition);
    if (activeFilterShown()) {
        lines.append(activeFilterLine(parametrosPesquisa.nomeCampoAtivo, chkAtivos->isChecked(),
                                      chkInativos->isChecked()));
    }
    Query->close();
    Query->sql().setLines(lines);
    Query->open();
    return true;
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject *)
{
    if (runSearch())
        confirmSingleRow();
}

void TF_PesquisaGlobal5Report::chkAtivosClick(QObject *Sender)
{
    B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5Report::chkInativosClick(QObject *Sender)
{
    B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject *Sender)
{
    if (!Query->isActive() || Query->isEmpty())
        return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        platform::db::Field &sel = Query->fieldByName(selField);
        Query->edit();
        sel.setValue(Variant::fromString(ticked));
        Query->post();
    }
    B_OKClick(Sender);
}

CellColours
TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(const QModelIndex &cell) const
{
    if (cell.row() == Query->currentRow())
        return { Qt::white, focusedRowColour };
    const QColor background = cxGrid1->palette().color(QPalette::Base);
    if (activeFilterShown() && Query->isActive() && cell.row() < Query->fetchedRowCount()) {
        const platform::db::Field *flag = Query->findField(m_columns.flagField);
        const QString text
            = flag ? Query->rowValue(cell.row(), flag->index()).toString() : QString();
        if (text != ticked)
            return { Qt::red, background };
    }
    return { Qt::black, background };
}

// Walks the rows in the grid's order, ticking each as the rule says, and comes back to the
// row that was current.
void TF_PesquisaGlobal5Report::tickEveryRow(const std::function<bool(bool ticked)> &tick)
{
    if (Query->isActive() && Query->isEmpty())
        return;
    if (!Query->isActive())
        Query->open();
    const int remembered = Query->currentRow();
    platform::db::Field &sel = Query->fieldByName(selField);
    const int rows = Query->recordCount();
    for (int row = 0; row < rows; ++row) {
        Query->setCurrentRow(row);
        Query->edit();
        sel.setValue(Variant::fromString(tick(sel.asString() == ticked) ? ticked : unticked));
        Query->post();
    }
    Query->setCurrentRow(remembered);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject *)
{
    tickEveryRow([](bool) { return true; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject *)
{
    tickEveryRow([](bool) { return false; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject *)
{
    tickEveryRow([](bool wasTicked) { return !wasTicked; });
}

void TF_PesquisaGlobal5Report::FormCreate(QObject *)
{
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::windowShown()
{
    FormShow(this);
}

// The first search shows the new statement narrowed by the previous call's text; it never
// confirms the dialog, whatever it finds.
void TF_PesquisaGlobal5Report::FormShow(QObject *)
{
    Word_Search->setFocus();
    Word_Search->selectAll();
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    runSearch();
}

bool TF_PesquisaGlobal5Report::closeQuery(int result)
{
    return FormCloseQuery(this, result);
}

bool TF_PesquisaGlobal5Report::FormCloseQuery(QObject *, int ModalResult)
{
    if (ModalResult != QDialog::Accepted)
        LimpaParametros();
    return true;
}

} // namespace lookup
