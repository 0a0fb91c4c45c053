/*
 * Builds the window's controls and carries what the user enters to the report along two paths.
 * filter() reads the raw controls, once to refuse an incomplete request and again when Q_Relatorio
 * opens and takes its parameters. The description labels, filled by the exit checks, go into the
 * printed heading instead, so the checks must run before the heading reads them. The lookup
 * buttons and F3 share the click handlers, which write the chosen code and call the same exit
 * check. Failures are exceptions: a throw anywhere in this chain stops the steps after it.
 */
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include "data/DatabaseRoutines.h"
#include "framework/FormLook.h"
#include "framework/ModuleReleased.h"
#include "framework/NumEdit.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "platform/core/Error.h"
#include "platform/i18n/WindowTranslator.h"
#include "platform/report/Report.h"
#include "platform/ui/ControlEvents.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Guard.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpeedButton.h"
#include "reports/payables_by_cost_object/AccountsToLeaveOut.h"
#include "reports/payables_by_cost_object/CodeChecks.h"
#include "reports/payables_by_cost_object/ReportQueryBinding.h"
#include "reports/payables_by_cost_object/ReportSql.h"
#include "reports/payables_by_cost_object/RequestChecks.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextBlock>

namespace reports {

using framework::placed;
using framework::TNumEdit;
using platform::db::Variant;
using platform::i18n::WindowTranslator;
using platform::ui::ControlEvents;
using platform::ui::guard;
using platform::ui::MessageDialog;

namespace {

// Texts shown beside a field that restricts nothing. They also reach the report's heading, because
// ppReport2BeforePrint copies the labels as they stand. The feminine form belongs to the kind
// field alone.
const QString todos = QStringLiteral("< Todos >");
const QString todas = QStringLiteral("< Todas >");

bool isF3(int key)
{
    return key == Qt::Key_F3;
}

void warn(const QString &text, QWidget *parent)
{
    MessageDialog::show(text, MessageDialog::Kind::Warning, MessageDialog::Button::OK, parent);
}

// The kind lookup ends inside the user name's quoted literal: the name is closed with "')"
// and a quote inside it is doubled, so it stays text.
QString kindLookupText()
{
    // For a user O'NEIL the text ends in O''NEIL'), which the database reads as the one name
    // O'NEIL. Without the doubling the literal would end after the O and the statement would
    // break.
    QString user = reportUserName();
    user.replace(QLatin1Char('\''), QStringLiteral("''"));
    return ReportSql::text("lookup_kinds") + user + QStringLiteral("')");
}

} // namespace

// The order of the three calls matters: bindHandlers connects to controls that buildLayout
// creates, and buildTranslator refers to them by name. The header declares both queries before
// m_report, so they exist when it receives them and outlive it on destruction.
TF_RTituloPagarObjetoCusto::TF_RTituloPagarObjetoCusto(lookup::TF_PesquisaGlobal5 &lookup,
                                                       QWidget *parent)
    : TCF_RTituloPagarObjetoCusto(parent)
    , m_lookup(&lookup)
    , m_report(Q_Relatorio, Q_SubRelatorio)
{
    buildLayout();
    buildTranslator();
    bindHandlers();
}

TF_RTituloPagarObjetoCusto::~TF_RTituloPagarObjetoCusto() = default;

// | tab | control               | kind            | label                 | at             |
// | 1   | DBLookupComboBox2     | drop-down list  | "Empresa Local"       | 124, 62, 356   |
// | 2   | DBLookupComboBox1 ... AdrockDateTimeEdit1, 2, CheckBox1, 2, NumEdit2 (layout class) |
// | 8   | NumEdit1              | numeric edit    | "Conta Contábil"      | 124, 181, 65   |
// |     |   b_pesquisaEmpenho at 190, 182 (20 x 20); lbNomeEmpenho at 215, 184 "< Todos >"   |
// | 9   | edEspecie (layout class)                                                           |
// | 10  | edIndice              | edit            | "Índice"              | 124, 227, 65   |
// |     |   b_indice at 190, 227 (21 x 21); labelindice at 215, 231, 309 wide, "< Todos >"    |
// | 11  | nedtFornecedor        | numeric edit    | "Fornecedor"          | 124, 251, 65   |
// |     |   b_Fornecedor at 190, 251 (21 x 21); lblFornecedor at 215, 255 "< Todos >"         |
// | 12  | memDesconsideraContas | memo, 65 x 54   | "Desconsidera Contas" | 124, 275       |
// |     |   SpeedButton3 at 190, 275 (20 x 20)                                                |
// | 13- | AdrockDateTimeEdit3, AdrockRadioGroup1, CheckBox3, CheckBox4 (layout class)         |
void TF_RTituloPagarObjetoCusto::buildLayout()
{
    setObjectName(QStringLiteral("F_RTituloPagarObjetoCusto"));
    const QString consulta = QStringLiteral("Consulta ...");

    captionLabel(QStringLiteral("lbEmpresaLocal"), QStringLiteral("Empresa Local"), 62);
    DBLookupComboBox2 = placed(new platform::ui::LookupComboBox(this),
                               QStringLiteral("DBLookupComboBox2"), QRect(124, 62, 356, 21));

    captionLabel(QStringLiteral("lbContaContabil"), QStringLiteral("Conta Contábil"), 181);
    NumEdit1 = codeEdit(QStringLiteral("NumEdit1"), QRect(124, 181, 65, 21));
    b_pesquisaEmpenho
        = lookupButton(QStringLiteral("b_pesquisaEmpenho"), QRect(190, 182, 20, 20), consulta);
    lbNomeEmpenho
        = descriptionLabel(QStringLiteral("lbNomeEmpenho"), todos, QRect(215, 184, 309, 13));

    captionLabel(QStringLiteral("lbIndice"), QStringLiteral("Índice"), 227);
    edIndice = placed(new QLineEdit(this), QStringLiteral("edIndice"), QRect(124, 227, 65, 21));
    b_indice = lookupButton(QStringLiteral("b_indice"), QRect(190, 227, 21, 21));
    labelindice = descriptionLabel(QStringLiteral("labelindice"), todos, QRect(215, 231, 309, 13));

    captionLabel(QStringLiteral("lbFornecedor"), QStringLiteral("Fornecedor"), 251);
    nedtFornecedor = codeEdit(QStringLiteral("nedtFornecedor"), QRect(124, 251, 65, 21));
    b_Fornecedor = lookupButton(QStringLiteral("b_Fornecedor"), QRect(190, 251, 21, 21));
    lblFornecedor
        = descriptionLabel(QStringLiteral("lblFornecedor"), todos, QRect(215, 255, 309, 13));

    captionLabel(QStringLiteral("lbDesconsideraContas"), QStringLiteral("Desconsidera Contas"),
                 275);
    memDesconsideraContas
        = placed(new platform::ui::Memo(this), QStringLiteral("memDesconsideraContas"),
                 QRect(124, 275, 65, 54));
    memDesconsideraContas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SpeedButton3 = lookupButton(QStringLiteral("SpeedButton3"), QRect(190, 275, 20, 20), consulta);

    // Tab order for the fields of this class and of the layout class together. Qt would otherwise
    // follow the order of creation, which would keep the two groups apart. A new field has to be
    // placed in this array to be reached in its visual position.
    QWidget *order[] = { DBLookupComboBox2,
                         DBLookupComboBox1,
                         AdrockDateTimeEdit1,
                         AdrockDateTimeEdit2,
                         CheckBox1,
                         CheckBox2,
                         NumEdit2,
                         NumEdit1,
                         edEspecie,
                         edIndice,
                         nedtFornecedor,
                         memDesconsideraContas,
                         AdrockDateTimeEdit3,
                         AdrockRadioGroup1,
                         CheckBox3,
                         CheckBox4 };
    // setTabOrder links two neighbours at a time, so the loop starts at 1 and makes 15 links for
    // the 16 controls. The links must be made from first to last, as each call builds on the one
    // before.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    DBLookupComboBox2->setFocus();

    // Only the texts are set here. FormShow opens the two company lists, and the report query
    // stays closed until a report is run.
    Q_Empresa.sql().setText(ReportSql::text("Q_Empresa"));
    Q_EmpresaLocal.sql().setText(ReportSql::text("Q_EmpresaLocal"));
    Q_Relatorio.sql().setText(ReportSql::text("Q_Relatorio"));
    // The key column is what filter() passes on as the company's number, while the name column is
    // what the heading prints through text().
    DBLookupComboBox1->setListSource(&Q_Empresa, QStringLiteral("CODIGO_EMPRESA"),
                                     QStringLiteral("RAZAO_SOCIAL"));
    DBLookupComboBox2->setListSource(&Q_EmpresaLocal, QStringLiteral("CODIGO_EMPRESA"),
                                     QStringLiteral("RAZAO_SOCIAL"));
}

void TF_RTituloPagarObjetoCusto::buildTranslator()
{
    // The window is the parent, so Qt deletes the translator with it. Each name passed to addText
    // below is one that buildLayout gave to a control, and the two must be changed together. The
    // three texts are Portuguese, Spanish and English, in that order.
    siLang_F_RTituloPagarObjetoCusto = new WindowTranslator(this);
    siLang_F_RTituloPagarObjetoCusto->setObjectName(
        QStringLiteral("siLang_F_RTituloPagarObjetoCusto"));
    WindowTranslator &t = *siLang_F_RTituloPagarObjetoCusto;
    t.addText("lbEmpresaLocal", "text", { "Empresa Local", "Empresa Local", "Local Company" });
    t.addText("lbContaContabil", "text",
              { QStringLiteral("Conta Contábil"), QStringLiteral("Cuenta Contable"),
                QStringLiteral("Account") });
    t.addText("lbIndice", "text",
              { QStringLiteral("Índice"), QStringLiteral("Índice"), QStringLiteral("Index") });
    t.addText("lbFornecedor", "text", { "Fornecedor", "Proveedor", "Supplier" });
    t.addText("lbDesconsideraContas", "text",
              { "Desconsidera Contas", "Excluir Cuentas", "Leave Out Accounts" });
    // These are the two buttons that buildLayout creates with a hint. The index and supplier
    // buttons are built without one and so have nothing to translate.
    for (const char *button : { "b_pesquisaEmpenho", "SpeedButton3" })
        t.addText(button, "hint", { "Consulta ...", "Consulta ...", "Search ..." });
    registerTranslator(t);
}

void TF_RTituloPagarObjetoCusto::bindHandlers()
{
    // Both toolbar buttons run the one handler, which tells them apart by the sender.
    EventoImprimeFilho = [this](QObject *Sender) { B_VisualizaClick(Sender); };

    // The handlers throw to stop their work, and Qt does not support an exception leaving a slot,
    // so every connection in this method goes through guard.
    connect(NumEdit2, &TNumEdit::OnExit, this, guard([this] { NumEdit2Exit(NumEdit2); }));
    connect(NumEdit1, &TNumEdit::OnExit, this, guard([this] { NumEdit1Exit(NumEdit1); }));
    connect(nedtFornecedor, &TNumEdit::OnExit, this,
            guard([this] { nedtFornecedorExit(nedtFornecedor); }));
    // The two text edits get their exit event from ControlEvents, whereas the numeric edits above
    // have an OnExit signal of their own.
    connect(ControlEvents::of(edEspecie), &ControlEvents::exited, this,
            guard([this] { edEspecieExit(edEspecie); }));
    connect(ControlEvents::of(edIndice), &ControlEvents::exited, this,
            guard([this] { edIndiceExit(edIndice); }));

    // Joins a field to its member handler and passes the field itself as the sender. The inner
    // lambda copies field and handler, because both are parameters that are gone once this call
    // returns, long before a key is pressed.
    const auto keyDown = [this](QWidget *field, auto handler) {
        connect(ControlEvents::of(field), &ControlEvents::keyDown, this,
                guard([this, field, handler](int key, Qt::KeyboardModifiers shift) {
                    (this->*handler)(field, key, shift);
                }));
    };
    keyDown(NumEdit2, &TF_RTituloPagarObjetoCusto::NumEdit2KeyDown);
    keyDown(NumEdit1, &TF_RTituloPagarObjetoCusto::NumEdit1KeyDown);
    keyDown(edEspecie, &TF_RTituloPagarObjetoCusto::edEspecieKeyDown);
    keyDown(edIndice, &TF_RTituloPagarObjetoCusto::edIndiceKeyDown);
    keyDown(nedtFornecedor, &TF_RTituloPagarObjetoCusto::nedtFornecedorKeyDown);

    // Same pattern for the buttons. The checked state that clicked delivers is dropped, as the
    // handlers only take the sender.
    const auto click = [this](platform::ui::SpeedButton *button, auto handler) {
        connect(button, &QAbstractButton::clicked, this,
                guard([this, button, handler](bool) { (this->*handler)(button); }));
    };
    click(SpeedButton1, &TF_RTituloPagarObjetoCusto::SpeedButton1Click);
    click(b_pesquisaEmpenho, &TF_RTituloPagarObjetoCusto::b_pesquisaEmpenhoClick);
    click(SpeedButton2, &TF_RTituloPagarObjetoCusto::SpeedButton2Click);
    click(b_indice, &TF_RTituloPagarObjetoCusto::b_indiceClick);
    click(b_Fornecedor, &TF_RTituloPagarObjetoCusto::b_FornecedorClick);
    click(SpeedButton3, &TF_RTituloPagarObjetoCusto::SpeedButton3Click);

    // Binding hangs on the query's opening and not on the button, so the parameters are the
    // controls' values at that moment, whoever opens the query.
    Q_Relatorio.beforeOpen
        = [this](platform::db::Query &DataSet) { Q_RelatorioBeforeOpen(DataSet); };
    // The heading is asked for when the report starts. An exception from the repeated checks
    // therefore ends the report at that point.
    m_report.headingAtStart = [this] { return ppReport2BeforePrint(); };
}

// Runs at every show and sets company, local company, base date and period basis back to their
// starting values. The code fields and the memo are not touched here and keep what they held.
void TF_RTituloPagarObjetoCusto::FormShow(QObject *Sender)
{
    TCF_RTituloPagarObjetoCusto::FormShow(Sender);
    // The company list is opened once and kept, while the local companies are closed and opened
    // again so that each show reads them afresh. Both lists are open before their combo box is
    // given a key.
    if (!Q_Empresa.isActive())
        Q_Empresa.open();
    DBLookupComboBox1->setKeyValue(data::EmpresaAtual());
    AdrockDateTimeEdit3->setDate(QDate::currentDate());
    Q_EmpresaLocal.close();
    Q_EmpresaLocal.open();
    DBLookupComboBox2->setKeyValue(Variant::fromInteger(0));
    AdrockRadioGroup1->setItemIndex(2);
}

// --- Exit checks -------------------------------------------------------------------------
// Each check empties its label before the look-up, so that a look-up that fails never leaves
// the description of the code typed before beside the new one.

void TF_RTituloPagarObjetoCusto::NumEdit2Exit(QObject *)
{
    // Zero means no restriction: the label says so and no statement is run. filter() passes the
    // same zero on to the report.
    if (NumEdit2->GetValue() == 0) {
        Label6->setText(todos);
        return;
    }
    Label6->clear();
    Label6->setText(CodeChecks::costObjectDescription(NumEdit2->text()));
    // The empty label is the sign of an unknown code. The focus moves before the throw, since
    // nothing after the throw runs.
    if (Label6->text().isEmpty()) {
        NumEdit2->setFocus();
        throw platform::Error("Objeto de Custo inválido !");
    }
    // Asked only once the code is known to exist, so an unknown code gets the error above and not
    // the warning about an inactive one. The description stays beside an inactive code.
    if (!CodeChecks::costObjectActive(NumEdit2->text())) {
        warn(QStringLiteral("Objeto de Custo não esta Ativo!!"), this);
        NumEdit2->setFocus();
        // The warning box has already told the user what is wrong. This exception brings no second
        // message but still stops the caller, which may be the start of the report.
        throw platform::SilentAbort();
    }
}

void TF_RTituloPagarObjetoCusto::NumEdit1Exit(QObject *)
{
    if (NumEdit1->GetValue() == 0) {
        lbNomeEmpenho->setText(todos);
        return;
    }
    // Only existence is checked: an inactive or non-financial account typed by hand passes.
    lbNomeEmpenho->clear();
    // The answer is optional, so a missing account is told apart from one whose description is
    // empty. The latter passes, unlike in the checks that judge by the label's text.
    const auto account = CodeChecks::account(double(NumEdit1->GetValue()));
    lbNomeEmpenho->setText(account ? account->description : QString());
    if (!account) {
        lbNomeEmpenho->setText(QStringLiteral("< Nenhum >"));
        warn(QStringLiteral("Conta Contábil inexistente!!"), this);
        NumEdit1->setFocus();
        throw platform::SilentAbort();
    }
}

// A kind that does not exist and one the user may not use give the same message.
void TF_RTituloPagarObjetoCusto::edEspecieExit(QObject *)
{
    const QString kind = edEspecie->text();
    if (kind.isEmpty()) {
        Label9->setText(todas);
        return;
    }
    Label9->clear();
    Label9->setText(CodeChecks::kindDescription(kind));
    // Typing 0 means every kind, just as an empty field does. This test comes before the one for
    // an empty description, so 0 is accepted even when the look-up finds nothing for it. The
    // look-up does run for 0, and its answer is overwritten here.
    if (kind == QLatin1String("0")) {
        Label9->setText(todas);
    } else if (Label9->text().isEmpty()) {
        edEspecie->setFocus();
        throw platform::Error(
            "Espécie de título não permitida para o usuário! Por favor, verifique!");
    }
}

void TF_RTituloPagarObjetoCusto::edIndiceExit(QObject *)
{
    // Only an empty field means every index. A typed 0 is looked up like any other code, in
    // contrast to the kind field.
    if (edIndice->text().isEmpty()) {
        labelindice->setText(todos);
        return;
    }
    labelindice->clear();
    labelindice->setText(CodeChecks::indexDescription(edIndice->text()));
    if (labelindice->text().isEmpty()) {
        edIndice->setFocus();
        throw platform::Error("Índice inválido !");
    }
}

// The focus stays where the user moved it.
void TF_RTituloPagarObjetoCusto::nedtFornecedorExit(QObject *)
{
    if (nedtFornecedor->GetValue() == 0) {
        lblFornecedor->setText(todos);
        return;
    }
    lblFornecedor->clear();
    lblFornecedor->setText(CodeChecks::supplierDescription(double(nedtFornecedor->GetValue())));
    // A failure leaves the label empty, because it was cleared before the look-up, and sets no
    // focus.
    if (lblFornecedor->text().isEmpty())
        throw platform::Error("Fornecedor inválido !");
}

// --- F3 and the lookup buttons -----------------------------------------------------------

void TF_RTituloPagarObjetoCusto::NumEdit2KeyDown(QObject *, int Key, Qt::KeyboardModifiers)
{
    if (isF3(Key))
        SpeedButton1Click(SpeedButton1);
}

void TF_RTituloPagarObjetoCusto::NumEdit1KeyDown(QObject *, int Key, Qt::KeyboardModifiers)
{
    // The key calls the click handler directly, which would bypass a disabled button. The test
    // makes F3 obey the button's state.
    if (isF3(Key) && b_pesquisaEmpenho->isEnabled())
        b_pesquisaEmpenhoClick(b_pesquisaEmpenho);
}

void TF_RTituloPagarObjetoCusto::edEspecieKeyDown(QObject *, int Key, Qt::KeyboardModifiers)
{
    if (isF3(Key))
        SpeedButton2Click(SpeedButton2);
}

void TF_RTituloPagarObjetoCusto::edIndiceKeyDown(QObject *, int Key, Qt::KeyboardModifiers)
{
    if (isF3(Key))
        b_indiceClick(b_indice);
}

void TF_RTituloPagarObjetoCusto::nedtFornecedorKeyDown(QObject *, int Key, Qt::KeyboardModifiers)
{
    if (isF3(Key) && b_Fornecedor->isEnabled())
        b_FornecedorClick(b_Fornecedor);
}

// Field numbers count the columns of the lookup text from 1, and resultField is the column whose
// value comes back. The cost object list gives description, then code, so its caller passes 2 and
// 1; the supplier list gives code, then name, so it passes 1 and 2. Callers take a null answer as
// nothing chosen and leave their field alone.
Variant TF_RTituloPagarObjetoCusto::pesquisa(const QString &sql, int resultField, int defaultField,
                                             const QString &orderField)
{
    // The QPointer turns null by itself when the shared lookup is destroyed, so it has to be
    // tested at each use. The message follows the window's current language.
    if (!m_lookup)
        throw platform::Error(
            framework::moduleReleasedText(siLang_F_RTituloPagarObjetoCusto->language())
                .toStdString());
    return m_lookup->Open(sql, resultField, defaultField, 1, lookup::pgWordSearch, orderField);
}

// Each button first moves the focus to its field: the field that had it runs its exit check
// (a failure shows its message, and the lookup still opens).
void TF_RTituloPagarObjetoCusto::SpeedButton1Click(QObject *)
{
    NumEdit2->setFocus();
    const Variant code
        = pesquisa(ReportSql::text("lookup_cost_objects"), 2, 1, QStringLiteral("Descrição"));
    if (code.isNull())
        return;
    NumEdit2->setText(code.toString());
    // Setting the text does not make the field lose the focus, so no exit event would follow.
    // Calling the check directly writes the description beside the chosen code.
    NumEdit2Exit(NumEdit2);
}

void TF_RTituloPagarObjetoCusto::b_pesquisaEmpenhoClick(QObject *)
{
    NumEdit1->setFocus();
    const Variant code
        = pesquisa(ReportSql::text("lookup_accounts"), 2, 1, QStringLiteral("Descrição"));
    if (code.isNull())
        return;
    NumEdit1->SetValue(code.toDouble());
    NumEdit1Exit(NumEdit1);
}

void TF_RTituloPagarObjetoCusto::SpeedButton2Click(QObject *)
{
    edEspecie->setFocus();
    const Variant code = pesquisa(kindLookupText(), 2, 1, QStringLiteral("Descrição"));
    if (code.isNull())
        return;
    edEspecie->setText(code.toString());
    edEspecieExit(edEspecie);
}

void TF_RTituloPagarObjetoCusto::b_indiceClick(QObject *)
{
    edIndice->setFocus();
    // Code is the first column here, and the empty order field leaves the list unsorted.
    const Variant code = pesquisa(ReportSql::text("lookup_indexes"), 1, 2, QString());
    if (code.isNull())
        return;
    edIndice->setText(code.toString());
    edIndiceExit(edIndice);
}

void TF_RTituloPagarObjetoCusto::b_FornecedorClick(QObject *)
{
    nedtFornecedor->setFocus();
    const Variant code
        = pesquisa(ReportSql::text("lookup_suppliers"), 1, 2, QStringLiteral("Razão Social"));
    if (code.isNull())
        return;
    nedtFornecedor->setText(code.toString());
    nedtFornecedorExit(nedtFornecedor);
}

// With an account in NumEdit1 the list narrows to that account's group: the account field
// doubles as the group. Only the number the numeric edit reads reaches the text, in plain
// digits.
void TF_RTituloPagarObjetoCusto::SpeedButton3Click(QObject *)
{
    memDesconsideraContas->setFocus();
    QString sql = ReportSql::text("lookup_accounts_to_leave_out");
    // With 100 in NumEdit1 the text gains " and codigo_grupo_empenho = 100". The leading space
    // keeps it apart from the SQL before it, which must end where a further condition can follow.
    // Format 'f' with no decimals matters for large codes: the default format would write 1000000
    // as 1e+06.
    const double group = double(NumEdit1->GetValue());
    if (group != 0)
        sql += QStringLiteral(" and codigo_grupo_empenho = ") + QString::number(group, 'f', 0);
    const Variant code = pesquisa(sql, 2, 1, QStringLiteral("Descrição"));
    // Each choice adds a line and keeps the earlier ones, so the user builds the list by pressing
    // the button repeatedly. Nothing here drops an account chosen twice.
    if (!code.isNull())
        memDesconsideraContas->appendLine(code.toString());
}

// --- The report --------------------------------------------------------------------------

ReportFilter TF_RTituloPagarObjetoCusto::filter() const
{
    // A plain copy of the controls without any check. Zero and empty codes pass through unchanged,
    // and the accounts left out go as raw lines, which is why refuseAnIncompleteRequest has to
    // look at the result first.
    ReportFilter request;
    request.empresa = DBLookupComboBox1->keyValue().toDouble();
    request.empresaLocal = DBLookupComboBox2->keyValue().toDouble();
    request.objetoCusto = double(NumEdit2->GetValue());
    request.empenho = double(NumEdit1->GetValue());
    request.especie = edEspecie->text();
    request.indice = edIndice->text();
    request.pendentes = CheckBox1->isChecked();
    request.liquidados = CheckBox2->isChecked();
    request.dataInicial = AdrockDateTimeEdit1->date();
    request.dataFinal = AdrockDateTimeEdit2->date();
    request.dataBase = AdrockDateTimeEdit3->date();
    request.periodBasis = AdrockRadioGroup1->itemIndex();
    request.codigoFornecedor = double(nedtFornecedor->GetValue());
    request.contasDesconsideradas = memDesconsideraContas->lines();
    request.exibirTitulos = CheckBox4->isChecked();
    request.exibirObjetosCusto = CheckBox3->isChecked();
    return request;
}

// 1. the base's handling; 2.-4. the clause lists and the header's list of accounts left out;
// 5.-7. the report to the screen ("&Visualiza") or the printer ("&Imprime"), the report query
// closed before and after.
void TF_RTituloPagarObjetoCusto::B_VisualizaClick(QObject *Sender)
{
    TCF_RTituloPagarObjetoCusto::B_VisualizaClick(Sender);
    // Throws on a refused request, so the lines of the memo are not stored and the report query is
    // not touched.
    refuseAnIncompleteRequest();
    m_report.setAccountsLeftOut(storeAccountsToLeaveOut(memDesconsideraContas->lines()));
    // An open query would not run its beforeOpen again. Closing it makes the next opening bind the
    // values now in the controls.
    Q_Relatorio.close();
    // The guard also closes the query when Preview or Print ends in an exception, for instance
    // when a check repeated at the report's start fails.
    const auto closeQuery = qScopeGuard([this] { Q_Relatorio.close(); });
    platform::report::Report &report = ppReport2();
    // Any sender other than B_Visualiza leads to the printer.
    if (Sender == B_Visualiza) {
        report.printSettings().deviceType = QStringLiteral("Screen");
        Preview(this, report);
    } else {
        Print(report);
    }
}

// Before any statement runs: the focus goes to the field that lacks something (to the refused
// line of the accounts left out) and the error window says what.
void TF_RTituloPagarObjetoCusto::refuseAnIncompleteRequest()
{
    const std::optional<RequestRefusal> refusal = refusalOf(filter());
    if (!refusal)
        return;
    switch (refusal->field) {
    case RequestRefusal::Field::PeriodStart:
        AdrockDateTimeEdit1->setFocus();
        break;
    case RequestRefusal::Field::PeriodEnd:
        AdrockDateTimeEdit2->setFocus();
        break;
    case RequestRefusal::Field::BaseDate:
        AdrockDateTimeEdit3->setFocus();
        break;
    case RequestRefusal::Field::AccountsLeftOut: {
        memDesconsideraContas->setFocus();
        QTextCursor cursor(memDesconsideraContas->document()->findBlockByNumber(refusal->line - 1));
        // Keeping the anchor at the start of the line selects it whole, so that the user sees it
        // and can type over it.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        memDesconsideraContas->setTextCursor(cursor);
        break;
    }
    }
    // Reached from every case, after the focus has moved. The exception is what stops
    // B_VisualizaClick.
    throw platform::Error(refusal->message.toStdString());
}

void TF_RTituloPagarObjetoCusto::Q_RelatorioBeforeOpen(platform::db::Query &DataSet)
{
    // A hidden window does not bind the query from its controls.
    if (!isVisible())
        return;
    bindReportQuery(DataSet, filter());
}

ReportHeading TF_RTituloPagarObjetoCusto::ppReport2BeforePrint()
{
    ReportHeading heading;
    heading.localCompany = DBLookupComboBox2->text();
    heading.company = DBLookupComboBox1->text();
    heading.pending = CheckBox1->isChecked();
    heading.settled = CheckBox2->isChecked();
    NumEdit2Exit(NumEdit2);
    NumEdit1Exit(NumEdit1);
    edEspecieExit(edEspecie);
    heading.costObject = Label6->text();
    heading.account = lbNomeEmpenho->text();
    heading.kind = Label9->text();
    // Index and supplier are not looked up again: their labels hold what the last exit check
    // wrote.
    heading.index = labelindice->text();
    heading.supplier = lblFornecedor->text();
    heading.periodBasis = AdrockRadioGroup1->itemIndex();
    heading.showTitles = CheckBox4->isChecked();
    heading.showCostObjects = CheckBox3->isChecked();
    heading.periodStart = AdrockDateTimeEdit1->date();
    heading.periodEnd = AdrockDateTimeEdit2->date();
    heading.referenceDate = AdrockDateTimeEdit3->date();
    return heading;
}

} // namespace reports
