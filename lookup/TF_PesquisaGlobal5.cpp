#include "lookup/TF_PesquisaGlobal5.h"

#include "framework/FormLook.h"
#include "lookup/LookupQuery.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace lookup {

using framework::placed;
using framework::toolbarButton;
using platform::db::Variant;
using platform::ui::ContextMenu;
using platform::ui::ControlEvents;
using platform::ui::DataGrid;
using platform::ui::guard;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : Window(parent)
    , Panel_ToolBar(new platform::ui::ToolBarFrame(this))
    , Panel1(new QWidget(this))
    , DBGrid1(new DataGrid(this))
    , Query(new platform::db::Query(this))
{
    buildLayout();
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

// | element     | properties                                                                |
// | window      | "Pesquisa ", client 540 x 438, context menu PopupMenu1                    |
// | toolbar     | "&OK" B_OK, "&Cancela" B_Cancela, divider, "&Localizar" B_Localiza (hint   |
// |             | "Localiza um registro", disabled), "&Tabela" B_Tabela (hidden, no action)  |
// | Panel1      | the search panel under the toolbar:                                       |
// |             |   ComboBox1 columns at 8,8; ComboBox2 operators at 176,8; Word_Search at  |
// |             |   272,8 (context menu PopupMenu2); "&Maiúsculas" (checked), "Mi&núsculas", |
// |             |   "&Idêntico" at 8, 112, 216 under them                                   |
// | DBGrid1     | fills the rest; read-only, bold titles, row indicator, context menu       |
// |             | PopupMenu1                                                                |
// | PopupMenu1  | Pesquisar1 "&Localizar" F3, separator, OK1 "OK" Enter, Cancela1 "Cancela" |
// |             | Esc                                                                       |
// | PopupMenu2  | Localizar1 "Localizar" Enter                                              |
void TF_PesquisaGlobal5::buildLayout()
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowTitle(QStringLiteral("Pesquisa "));
    setFont(framework::formFont());
    resize(540, 438);

    B_OK = toolbarButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = toolbarButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Localiza = toolbarButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                               QStringLiteral("Localiza um registro"));
    B_Localiza->setEnabled(false);
    B_Tabela = toolbarButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
    B_Tabela->hide();
    Panel_ToolBar->addControl(B_OK);
    Panel_ToolBar->addControl(B_Cancela);
    ToolButton1 = Panel_ToolBar->addGap(QStringLiteral("ToolButton1"), 8);
    Panel_ToolBar->addControl(B_Localiza);
    Panel_ToolBar->addControl(B_Tabela);

    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(62);
    ComboBox1 = placed(new QComboBox(Panel1), QStringLiteral("ComboBox1"), { 8, 8, 162, 22 });
    ComboBox2 = placed(new QComboBox(Panel1), QStringLiteral("ComboBox2"), { 176, 8, 90, 22 });
    ComboBox2->addItems({ QStringLiteral("Iniciado"), QStringLiteral("Finalizado"),
                          QStringLiteral("Contendo"), QStringLiteral("="), QStringLiteral("<"),
                          QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="),
                          QStringLiteral("<>") });
    Word_Search = placed(new QLineEdit(Panel1), QStringLiteral("Word_Search"), { 272, 8, 260, 22 });
    RadioMaiuscula = placed(new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1),
                            QStringLiteral("RadioMaiuscula"), { 8, 36, 100, 20 });
    RadioMinuscula = placed(new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1),
                            QStringLiteral("RadioMinuscula"), { 112, 36, 100, 20 });
    RadioIdentico = placed(new QRadioButton(QStringLiteral("&Idêntico"), Panel1),
                           QStringLiteral("RadioIdentico"), { 216, 36, 100, 20 });
    RadioMaiuscula->setChecked(true);

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Query);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowIndicator(true);
    Query->setObjectName(QStringLiteral("Query"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, platform::ui::ToolBarFrame::frameHeight, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    PopupMenu1 = new ContextMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"),
                                     QKeySequence(Qt::Key_F3));
    PopupMenu1->addSeparator();
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"),
                              QKeySequence(Qt::Key_Return));
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"),
                                   QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);
    ContextMenu::assign(DBGrid1, PopupMenu1);
    PopupMenu2 = new ContextMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("Localizar"),
                                     QKeySequence(Qt::Key_Return));
    ContextMenu::assign(Word_Search, PopupMenu2);

    connect(B_OK, &QAbstractButton::clicked, this, guard([this](bool) { B_OKClick(B_OK); }));
    connect(B_Cancela, &QAbstractButton::clicked, this,
            guard([this](bool) { B_CancelaClick(B_Cancela); }));
    connect(B_Localiza, &QAbstractButton::clicked, this,
            guard([this](bool) { B_LocalizaClick(B_Localiza); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            guard([this](const QModelIndex &) { DBGrid1DblClick(DBGrid1); }));
    connect(DBGrid1, &DataGrid::titleClicked, this,
            guard([this](int column) { DBGrid1TitleClick(column); }));
    connect(OK1, &QAction::triggered, this, guard([this](bool) { OK1Click(OK1); }));
    connect(Cancela1, &QAction::triggered, this, guard([this](bool) { Cancela1Click(Cancela1); }));
    connect(Pesquisar1, &QAction::triggered, this,
            guard([this](bool) { Pesquisar1Click(Pesquisar1); }));
    connect(Localizar1, &QAction::triggered, this,
            guard([this](bool) { Localizar1Click(Localizar1); }));
    connect(ControlEvents::of(Word_Search), &ControlEvents::keyDown, this,
            guard([this](int key, Qt::KeyboardModifiers modifiers) {
                Word_SearchKeyDown(Word_Search, key, modifiers);
            }));
    connect(Word_Search, &QLineEdit::textChanged, this,
            guard([this](const QString &) { Word_SearchChange(Word_Search); }));
    Query->afterOpen = [this](platform::db::Query &dataSet) { QueryAfterOpen(dataSet); };
}

Variant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField,
                                 int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    Query->close();
    Query->sql().setLines(wrappedStatement(SQL, OrderField));
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    Query->open();
    const bool wordSearch = Style == pgWordSearch;
    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    if (wordSearch) {
        ComboBox1->clear();
        ComboBox1->addItems(fieldNames(*Query));
        ComboBox1->setCurrentIndex(DefaultField - 1);
        removeLastRowId();
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    m_wordSearch = wordSearch ? 1 : 0;
    if (exec() != QDialog::Accepted)
        return Variant::null();
    return resultValue(*Query, ResultField);
}

void TF_PesquisaGlobal5::removeLastRowId()
{
    for (int i = ComboBox1->count() - 1; i >= 0; --i) {
        if (isRowId(ComboBox1->itemText(i))) {
            ComboBox1->removeItem(i);
            return;
        }
    }
}

QString TF_PesquisaGlobal5::Predicado(const QString &operador, const QString &valor) const
{
    return searchPredicate(operador, valor);
}

void TF_PesquisaGlobal5::B_OKClick(QObject *)
{
    done(QDialog::Accepted);
}

void TF_PesquisaGlobal5::B_CancelaClick(QObject *)
{
    done(QDialog::Rejected);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject *Sender)
{
    B_OKClick(Sender);
}

void TF_PesquisaGlobal5::OK1Click(QObject *Sender)
{
    B_OKClick(Sender);
}

void TF_PesquisaGlobal5::Cancela1Click(QObject *Sender)
{
    B_CancelaClick(Sender);
}

void TF_PesquisaGlobal5::Pesquisar1Click(QObject *Sender)
{
    B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject *)
{
    runSearch(*Query, ComboBox1->currentText(), chosenLetterCase(*RadioMinuscula, *RadioIdentico),
              ComboBox2->currentText(), Word_Search->text());
    if (Query->isEmpty())
        return;
    int rows = 0;
    for (Query->first(); !Query->eof(); Query->next()) {
        if (++rows == 2) {
            Query->first();
            throw platform::SilentAbort();
        }
    }
    B_OK->click();
}

void TF_PesquisaGlobal5::Localizar1Click(QObject *Sender)
{
    B_LocalizaClick(Sender);
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal5::Word_SearchKeyDown(QObject *Sender, int Key, Qt::KeyboardModifiers)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5::Word_SearchChange(QObject *)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(int Column)
{
    runTitleSort(*Query, DBGrid1->fieldName(Column));
}

void TF_PesquisaGlobal5::QueryAfterOpen(platform::db::Query &DataSet)
{
    for (int i = 0; i < DataSet.fieldCount(); ++i) {
        if (isRowId(DataSet.field(i).fieldName()))
            DataSet.field(i).setVisible(false);
    }
}

void TF_PesquisaGlobal5::windowShown()
{
    FormShow(this);
}

void TF_PesquisaGlobal5::FormShow(QObject *)
{
    if (m_wordSearch == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

} // namespace lookup
