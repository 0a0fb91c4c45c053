/*
 * Shows the rows of a statement the caller has already put into Query, narrows them by one bound
 * pattern and hands back the confirmed row. Open itself does not run the statement: FormShow does
 * when the window appears, so Query, ResultField and WordSearch must be set before the call.
 * Button and menu searches meet in B_PesquisaClick, which binds the pattern from the text box and
 * the radio buttons and reopens Query. After OK the row is read from the query while it is still
 * open, and the query is closed on the way out.
 */
#include "lookup/TF_PesquisaGlobal.h"

#include "framework/FormLook.h"
#include "lookup/LookupQuery.h"
#include "lookup/OrdenaPorColuna.h"
#include "lookup/WordSearchPattern.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ToolBarFrame.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QVBoxLayout>

namespace lookup {

using framework::placed;
using platform::db::Variant;
using platform::ui::ContextMenu;
using platform::ui::DataGrid;
using platform::ui::guard;

// The grid is created in the initializer list because buildLayout binds it to Query and connects
// its signals.
TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent)
    : LookupWindow(QStringLiteral("F_PesquisaGlobal"), { 426, 336 }, parent)
    , DBGrid1(new DataGrid(this))
{
    buildLayout();
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() = default;

// | element     | properties                                                                |
// | window      | "Pesquisa ", client 426 x 336, centred, no context menu                   |
// | toolbar     | "&OK" B_OK, "&Cancela" B_Cancela                                          |
// | Panel1      | the search panel, context menu PopupMenu2: "Modo de Pesquisa:" Label1;    |
// |             | "Conteúdo" (checked), "Iniciado por", "Finalizado por" with their hints;  |
// |             | Word_Search (text "%"); "&Pesquisar" B_Pesquisa                            |
// | DBGrid1     | fills the rest; read-only, bold titles, row indicator, menu PopupMenu1    |
// | PopupMenu1  | Pesquisar1 "&Pesquisar" F3, separator, OK1 "OK" Enter, Cancela1 "Cancela" |
// |             | Esc                                                                       |
// | PopupMenu2  | Pesquisar2 "&Localizar" Enter                                             |
void TF_PesquisaGlobal::buildLayout()
{
    buildOkCancel();

    Panel1->setFixedHeight(62);
    Label1 = placed(new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1),
                    QStringLiteral("Label1"), { 8, 8, 112, 20 });
    RadioConteudo = placed(new QRadioButton(QStringLiteral("Conteúdo"), Panel1),
                           QStringLiteral("RadioConteudo"), { 122, 8, 88, 20 });
    RadioConteudo->setToolTip(
        QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"));
    RadioIniciado = placed(new QRadioButton(QStringLiteral("Iniciado por"), Panel1),
                           QStringLiteral("RadioIniciado"), { 214, 8, 98, 20 });
    RadioIniciado->setToolTip(
        QStringLiteral("Considera o início do campo para executar a pesquisa"));
    RadioFinalizado = placed(new QRadioButton(QStringLiteral("Finalizado por"), Panel1),
                             QStringLiteral("RadioFinalizado"), { 316, 8, 104, 20 });
    RadioFinalizado->setToolTip(
        QStringLiteral("Considera o final do campo para executar a pesquisa"));
    // Radio buttons with the same parent exclude each other in Qt, so one of the three stays
    // checked from here on; mode() relies on that.
    RadioConteudo->setChecked(true);
    // This first text is not searched for at opening: FormShow clears the box before it binds the
    // pattern.
    Word_Search = placed(new QLineEdit(QStringLiteral("%"), Panel1), QStringLiteral("Word_Search"),
                         { 8, 34, 290, 22 });
    B_Pesquisa = placed(new QPushButton(QStringLiteral("&Pesquisar"), Panel1),
                        QStringLiteral("B_Pesquisa"), { 304, 32, 114, 26 });
    B_Pesquisa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Push buttons in a Qt dialog are auto-default and would react to Enter; that key belongs to
    // the menu shortcuts here.
    B_Pesquisa->setAutoDefault(false);

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setQuery(Query);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowIndicator(true);

    auto *layout = new QVBoxLayout(this);
    // The toolbar is not in this layout, so the top margin keeps its height free. The stretch of 1
    // below gives the grid all the height Panel1 leaves.
    layout->setContentsMargins(0, platform::ui::ToolBarFrame::frameHeight, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    buildMenus(QStringLiteral("&Pesquisar"));
    ContextMenu::assign(DBGrid1, PopupMenu1);
    Pesquisar2 = PopupMenu2->addItem(QStringLiteral("Pesquisar2"), QStringLiteral("&Localizar"),
                                     QKeySequence(Qt::Key_Return));
    ContextMenu::assign(Panel1, PopupMenu2);

    connect(B_Pesquisa, &QAbstractButton::clicked, this,
            guard([this](bool) { B_PesquisaClick(B_Pesquisa); }));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this,
            guard([this](const QModelIndex &) { DBGrid1DblClick(DBGrid1); }));
    connect(DBGrid1, &DataGrid::titleClicked, this,
            guard([this](int column) { DBGrid1TitleClick(column); }));
    connect(Pesquisar2, &QAction::triggered, this,
            guard([this](bool) { Pesquisar2Click(Pesquisar2); }));
}

Variant TF_PesquisaGlobal::Open()
{
    // Closes the query on every way out: cancel, OK or an exception. It runs after the return
    // value has been made, so the row can still be read below.
    const auto closeQuery = qScopeGuard([this] { Query->close(); });
    if (exec() != QDialog::Accepted)
        return Variant::null();
    const Variant result = resultValue(*Query, ResultField);
    // The row is gathered in a local list and stored at the end, so an error while reading a field
    // leaves the previous Results whole.
    QList<Variant> row;
    for (int i = 0; i < Query->fieldCount(); ++i)
        row.append(Query->field(i).value());
    Results = row;
    return result;
}

Variant TF_PesquisaGlobal::GetResults(int index) const
{
    // With four columns, 1 to 4 are accepted and 1 reads element 0; 0 and 5 throw. While Results
    // is empty, every index throws.
    if (index < 1 || index > Results.size())
        throw platform::Error("List index out of bounds (" + std::to_string(index) + ")");
    return Results.at(index - 1);
}

WordSearchMode TF_PesquisaGlobal::mode() const
{
    if (RadioIniciado->isChecked())
        return WordSearchMode::StartsWith;
    if (RadioFinalizado->isChecked())
        return WordSearchMode::EndsWith;
    // Content is the fallback, so RadioConteudo itself is not asked.
    return WordSearchMode::Content;
}

void TF_PesquisaGlobal::bindPattern()
{
    // The statement must hold a parameter of this name. FormShow binds only with WordSearch on;
    // B_PesquisaClick does not ask, and relies on FormShow having hidden the panel and disabled
    // Pesquisar1 when it is off.
    Query->paramByName(QStringLiteral("WordSearch"))
        .setAsString(wordSearchPattern(Word_Search->text(), mode()));
}

void TF_PesquisaGlobal::DBGrid1DblClick(QObject *Sender)
{
    B_OKClick(Sender);
}

void TF_PesquisaGlobal::Pesquisar1Click(QObject *Sender)
{
    B_PesquisaClick(Sender);
}

void TF_PesquisaGlobal::B_PesquisaClick(QObject *)
{
    // The value is bound first, so that the close and open that follow run the statement with the
    // new pattern.
    bindPattern();
    Query->close();
    Query->open();
}

void TF_PesquisaGlobal::Pesquisar2Click(QObject *Sender)
{
    B_PesquisaClick(Sender);
    // Reached only when the search did not throw; after an error the focus stays where it was.
    // With the grid focused, the next Enter belongs to OK1 in the grid's menu and confirms the
    // row.
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(int Column)
{
    OrdenaPorColuna(DBGrid1, Column);
}

void TF_PesquisaGlobal::windowShown()
{
    FormShow(this);
}

void TF_PesquisaGlobal::FormShow(QObject *)
{
    Pesquisar1->setEnabled(WordSearch);
    // Clearing must precede bindPattern, so that the first run uses the pattern for an empty text.
    // The radio buttons are not reset: a mode chosen in an earlier call still shapes that pattern.
    Word_Search->clear();
    Panel1->setVisible(WordSearch);
    if (WordSearch) {
        Word_Search->setFocus();
        bindPattern();
    }
    // Runs in both modes; with WordSearch off the statement goes out just as the caller prepared
    // it.
    Query->close();
    Query->open();
}

} // namespace lookup
