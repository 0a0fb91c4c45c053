// The report's filter screen on the fixture database, filled as its user fills it: codes typed
// and left with Tab, F3 into the lookup, options ticked, "&Visualiza" pressed.
#include "data/TDataModule_Library.h"
#include "framework/NumEdit.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/i18n/Language.h"
#include "platform/report/Report.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/SpeedButton.h"
#include "reports/payables_by_cost_object/window/TF_RTituloPagarObjetoCusto.h"

#include "lookup/LookupDriver.h"
#include "payables_window/ScreenDriver.h"
#include "report/ReportTestSupport.h"
#include "support/QtPrinters.h"
#include "support/RowName.h"
#include "support/erp/ErpFixture.h"
#include "ui/MessageBoxWatcher.h"
#include "ui/ShownWindow.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

using namespace screentest;
using platform::i18n::Language;
using reports::TF_RTituloPagarObjetoCusto;

namespace {

const QString todos = QStringLiteral("< Todos >");
const QString todas = QStringLiteral("< Todas >");
const QString kindRefused
    = QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!");

class PayablesWindowTest : public testing::Test
{
protected:
    explicit PayablesWindowTest(const std::string &user = "TALMO")
        : erp(acceptance::ErpFixture::Alias::Adopt, user)
    {
    }

    void SetUp() override
    {
        app.setExceptionHandler(
            [this](const platform::Error &e) { messages << QString::fromStdString(e.message()); });
        dataModule = app.createForm<data::TDataModule_Library>();
        lookup = app.createForm<lookup::TF_PesquisaGlobal5>();
        window = app.createForm<TF_RTituloPagarObjetoCusto>(*lookup);
        showActive(window);
    }

    // June 2026 by due date, on the fixture's reference date.
    void fillJune()
    {
        for (auto [edit, typed] : { std::pair { window->AdrockDateTimeEdit1, "01062026" },
                                    std::pair { window->AdrockDateTimeEdit2, "30062026" },
                                    std::pair { window->AdrockDateTimeEdit3, "30062026" } }) {
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            edit->setCursorPosition(0);
            QTest::keyClicks(edit, QString::fromLatin1(typed));
        }
        leaveField();
        ASSERT_EQ(window->AdrockDateTimeEdit3->date(), QDate(2026, 6, 30));
    }

    // Presses "&Visualiza" as the user does; a PreviewWatcher made before reads the preview.
    void visualiza() { QTest::mouseClick(window->B_Visualiza, Qt::LeftButton); }

    QStringList titles(const PreviewWatcher &preview) const
    {
        return reporttest::textsNamed(preview.pages(), QStringLiteral("ppDBMemo1"));
    }

    acceptance::ErpFixture erp;
    platform::ui::ModuleApplication app;
    data::TDataModule_Library *dataModule = nullptr;
    lookup::TF_PesquisaGlobal5 *lookup = nullptr;
    TF_RTituloPagarObjetoCusto *window = nullptr;
    QStringList messages;
};

TEST_F(PayablesWindowTest, ShowsTheRequestAsTheLayoutStartsIt)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Títulos a Pagar por Objeto de Custo"));
    EXPECT_TRUE(window->DBLookupComboBox2->hasFocus());
    EXPECT_EQ(window->DBLookupComboBox2->text(), todas);
    EXPECT_EQ(window->DBLookupComboBox1->keyValue().toDouble(), 0); // the session's company
    EXPECT_FALSE(window->AdrockDateTimeEdit1->date().isValid());
    EXPECT_FALSE(window->AdrockDateTimeEdit2->date().isValid());
    EXPECT_EQ(window->AdrockDateTimeEdit3->date(), QDate::currentDate());
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_TRUE(window->CheckBox2->isChecked());
    EXPECT_TRUE(window->CheckBox3->isChecked());
    EXPECT_TRUE(window->CheckBox4->isChecked());
    EXPECT_EQ(window->AdrockRadioGroup1->itemIndex(), 2);
    EXPECT_EQ(window->NumEdit2->text(), "0");
    EXPECT_EQ(window->edEspecie->text(), "");
    EXPECT_EQ(window->Label6->text(), todos);
    EXPECT_EQ(window->lbNomeEmpenho->text(), todos);
    EXPECT_EQ(window->Label9->text(), todas);
    EXPECT_EQ(window->labelindice->text(), todos);
    EXPECT_EQ(window->lblFornecedor->text(), todos);
    EXPECT_EQ(window->NumEdit2->geometry(), QRect(124, 157, 65, 21));
    EXPECT_EQ(window->memDesconsideraContas->geometry(), QRect(124, 275, 65, 54));
    EXPECT_EQ(window->size(), QSize(555, 498));
}

struct CaptionCase
{
    const char *caption;
    const char *field;
};

TEST_F(PayablesWindowTest, EveryCaptionStandsLevelWithItsField)
{
    const CaptionCase cases[] = {
        { "lbEmpresaLocal", "DBLookupComboBox2" },
        { "lbEmpresa", "DBLookupComboBox1" },
        { "lbPeriodo", "AdrockDateTimeEdit1" },
        { "lbObjetoCusto", "NumEdit2" },
        { "lbContaContabil", "NumEdit1" },
        { "lbEspecie", "edEspecie" },
        { "lbIndice", "edIndice" },
        { "lbFornecedor", "nedtFornecedor" },
        { "lbDataBase", "AdrockDateTimeEdit3" },
    };
    for (const CaptionCase &c : cases) {
        auto *caption = window->findChild<QLabel *>(QString::fromLatin1(c.caption));
        auto *field = window->findChild<QWidget *>(QString::fromLatin1(c.field));
        ASSERT_TRUE(caption && field) << c.caption;
        EXPECT_NEAR(caption->geometry().center().y(), field->geometry().center().y(), 1)
            << c.caption << " stands above or below " << c.field;
    }
}

TEST_F(PayablesWindowTest, TabAndEnterWalkTheFieldsInTheirOrder)
{
    const QList<QWidget *> order = { window->DBLookupComboBox1,
                                     window->AdrockDateTimeEdit1,
                                     window->AdrockDateTimeEdit2,
                                     window->CheckBox1,
                                     window->CheckBox2,
                                     window->NumEdit2,
                                     window->NumEdit1,
                                     window->edEspecie,
                                     window->edIndice,
                                     window->nedtFornecedor,
                                     window->memDesconsideraContas };
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    QTest::keyClick(window->memDesconsideraContas, Qt::Key_Return); // a line break here
    EXPECT_TRUE(window->memDesconsideraContas->hasFocus());
    QTest::keyClick(window->memDesconsideraContas, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->AdrockDateTimeEdit3);
    EXPECT_TRUE(messages.isEmpty());
}

struct ExitCase
{
    const char *name;
    const char *field;
    const char *typed;
    const char *error; // the error window's message, or empty
    const char *warning; // the warning box's text, or empty
    const char *label; // the description label afterwards
    bool focusBack;
};

class PayablesExitCheckTest : public PayablesWindowTest,
                              public testing::WithParamInterface<ExitCase>
{
};

TEST_P(PayablesExitCheckTest, LeavingACodeFieldChecksItsCode)
{
    const ExitCase &c = GetParam();
    auto *field = window->findChild<QWidget *>(QString::fromLatin1(c.field));
    ASSERT_NE(field, nullptr);
    const QHash<QString, QLabel *> labels = { { "NumEdit2", window->Label6 },
                                              { "NumEdit1", window->lbNomeEmpenho },
                                              { "edEspecie", window->Label9 },
                                              { "edIndice", window->labelindice },
                                              { "nedtFornecedor", window->lblFornecedor } };

    MessageBoxWatcher boxes;
    typeIn(field, QString::fromUtf8(c.typed));
    leaveField();

    EXPECT_EQ(messages, *c.error ? QStringList { QString::fromUtf8(c.error) } : QStringList {});
    ASSERT_EQ(boxes.seen().size(), *c.warning ? 1 : 0);
    if (*c.warning) {
        EXPECT_EQ(boxes.seen()[0].text, QString::fromUtf8(c.warning));
        EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(boxes.seen()[0].buttons, QStringList { "OK" });
    }
    EXPECT_EQ(labels.value(c.field)->text(), QString::fromUtf8(c.label));
    // After a warning box the window gets its focus back when it is active again.
    EXPECT_EQ(window->focusWidget() == field, c.focusBack);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, PayablesExitCheckTest,
    testing::Values(
        ExitCase { "ActiveCostObject", "NumEdit2", "10", "", "", "ADMINISTRATIVO", false },
        ExitCase { "UnknownCostObject", "NumEdit2", "99", "Objeto de Custo inválido !", "", "",
                   true },
        ExitCase { "InactiveCostObject", "NumEdit2", "30", "", "Objeto de Custo não esta Ativo!!",
                   "OBRA ANTIGA", true },
        ExitCase { "AllCostObjects", "NumEdit2", "0", "", "", "< Todos >", false },
        ExitCase { "Account", "NumEdit1", "200", "", "", "MATERIAL", false },
        ExitCase { "InactiveAccountIsAccepted", "NumEdit1", "400", "", "", "ANTIGO", false },
        ExitCase { "UnknownAccount", "NumEdit1", "999", "", "Conta Contábil inexistente!!",
                   "< Nenhum >", true },
        ExitCase { "Kind", "edEspecie", "DP", "", "", "DUPLICATA", false },
        ExitCase { "KindNotAllowed", "edEspecie", "XX",
                   "Espécie de título não permitida para o usuário! Por "
                   "favor, verifique!",
                   "", "", true },
        ExitCase { "AllKinds", "edEspecie", "0", "", "", "< Todas >", false },
        ExitCase { "Index", "edIndice", "2", "", "", "DOLAR", false },
        ExitCase { "IndexZero", "edIndice", "0", "Índice inválido !", "", "", true },
        ExitCase { "IndexOfLetters", "edIndice", "usd", "Índice inválido !", "", "", true },
        ExitCase { "Supplier", "nedtFornecedor", "2", "", "", "ÁGUA & CIA", false },
        ExitCase { "UnknownSupplier", "nedtFornecedor", "99", "Fornecedor inválido !", "", "",
                   false }),
    RowName<&ExitCase::name>());

TEST_F(PayablesWindowTest, ALetterCodeAfterAValidOneLeavesNoDescriptionOfTheCodeBefore)
{
    typeIn(window->edIndice, QStringLiteral("2"));
    leaveField();
    ASSERT_EQ(window->labelindice->text(), QStringLiteral("DOLAR"));

    typeIn(window->edIndice, QStringLiteral("usd"));
    leaveField();
    EXPECT_EQ(messages, QStringList { QStringLiteral("Índice inválido !") });
    EXPECT_EQ(window->labelindice->text(), QString());
    EXPECT_EQ(window->focusWidget(), window->edIndice);
}

// The kind must exist and be granted to the session's user: RC exists but nobody may use it.
struct KindCase
{
    const char *name;
    const char *user;
    const char *kind;
    bool allowed;
};

class PayablesKindPermissionTest : public PayablesWindowTest,
                                   public testing::WithParamInterface<KindCase>
{
protected:
    PayablesKindPermissionTest()
        : PayablesWindowTest(GetParam().user)
    {
    }
};

TEST_P(PayablesKindPermissionTest, AKindIsAcceptedOnlyWhenTheUserMayUseIt)
{
    const KindCase &c = GetParam();
    typeIn(window->edEspecie, QString::fromLatin1(c.kind));
    leaveField();
    EXPECT_EQ(messages, c.allowed ? QStringList {} : QStringList { kindRefused });
    EXPECT_EQ(window->Label9->text().isEmpty(), !c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Users, PayablesKindPermissionTest,
                         testing::Values(KindCase { "TalmoMayUseDP", "TALMO", "DP", true },
                                         KindCase { "TalmoMayUseNF", "TALMO", "NF", true },
                                         KindCase { "NobodyMayUseRC", "TALMO", "RC", false },
                                         KindCase { "OutroMayUseDP", "OUTRO", "DP", true },
                                         KindCase { "OutroMayNotUseNF", "OUTRO", "NF", false }),
                         RowName<&KindCase::name>());

TEST_F(PayablesWindowTest, TheReportListsTheRequestedTitles)
{
    fillJune();
    PreviewWatcher preview;
    visualiza();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    ASSERT_EQ(preview.shown(), 1);
    EXPECT_GE(preview.pageCount(), 1);
    EXPECT_TRUE(titles(preview).contains("1001"));
    EXPECT_FALSE(titles(preview).contains("4004")); // a kind nobody may use
    EXPECT_FALSE(window->Q_Relatorio.isActive());
}

TEST_F(PayablesWindowTest, ThePreviewsCaptionNamesTheReportInTheSessionsLanguage)
{
    fillJune();
    PreviewWatcher portuguese;
    visualiza();
    EXPECT_EQ(portuguese.caption(),
              QStringLiteral("Visualização - Títulos a Pagar por Objeto de Custo"));

    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Spanish);
    PreviewWatcher spanish;
    visualiza();
    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Portuguese);
    EXPECT_EQ(spanish.caption(),
              QStringLiteral("Vista Previa - Títulos a Pagar por Objeto de Costo"));
}

TEST_F(PayablesWindowTest, KindZeroFiltersNoKindAsAnEmptyKindDoes)
{
    fillJune();
    PreviewWatcher all;
    visualiza();
    typeIn(window->edEspecie, QStringLiteral("0"));
    leaveField();
    EXPECT_EQ(window->Label9->text(), todas);
    PreviewWatcher zero;
    visualiza();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    ASSERT_FALSE(titles(all).isEmpty());
    EXPECT_EQ(titles(zero), titles(all));
    EXPECT_EQ(reporttest::textsNamed(zero.pages(), "ppLabel29").value(0), todas);
}

TEST_F(PayablesWindowTest, AnInvalidCostObjectLeftByTheButtonIsRefusedTwiceAndNoReportRuns)
{
    fillJune();
    typeIn(window->NumEdit2, QStringLiteral("99"));
    PreviewWatcher preview;
    visualiza();
    EXPECT_EQ(messages,
              QStringList({ "Objeto de Custo inválido !", "Objeto de Custo inválido !" }));
    EXPECT_EQ(preview.pageCount(), 0);
    EXPECT_TRUE(preview.pages().empty());
    EXPECT_FALSE(window->BotaoClicado);
}

TEST_F(PayablesWindowTest, AnInactiveCostObjectStopsTheReportSilentlyAfterItsWarning)
{
    fillJune();
    typeIn(window->NumEdit2, QStringLiteral("30"));
    MessageBoxWatcher boxes;
    PreviewWatcher preview;
    visualiza();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    ASSERT_EQ(boxes.seen().size(), 2);
    EXPECT_EQ(boxes.seen()[1].text, QStringLiteral("Objeto de Custo não esta Ativo!!"));
    EXPECT_TRUE(preview.pages().empty());
}

TEST_F(PayablesWindowTest, AnInvalidSupplierIsRefusedOnceAndTheReportHasNoRows)
{
    fillJune();
    typeIn(window->nedtFornecedor, QStringLiteral("99"));
    PreviewWatcher preview;
    visualiza();
    EXPECT_EQ(messages, QStringList({ "Fornecedor inválido !" }));
    ASSERT_EQ(preview.shown(), 1);
    EXPECT_GE(preview.pageCount(), 1);
    EXPECT_TRUE(titles(preview).isEmpty());
}

// A line of the accounts to leave out that is no number is refused before anything is
// stored: the message names the field and the line, and the line is selected for retyping.
struct AccountLineCase
{
    const char *name;
    Language language;
    const char *line; // typed as the second line, after "100"
    const char *message;
};

void PrintTo(const AccountLineCase &c, std::ostream *out)
{
    *out << c.name;
}

// A table's case in the language of its row; Portuguese again afterwards.
template<typename Case>
class PayablesInLanguageTest : public PayablesWindowTest, public testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        PayablesWindowTest::SetUp();
        dataModule->siLangDispatcher_Main.setActiveLanguage(this->GetParam().language);
    }
    void TearDown() override
    {
        dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Portuguese);
    }
};

using PayablesAccountLineTest = PayablesInLanguageTest<AccountLineCase>;

TEST_P(PayablesAccountLineTest, ALineThatIsNoNumberIsRefusedWithItsFieldAndLine)
{
    const AccountLineCase &c = GetParam();
    fillJune();
    typeIn(window->memDesconsideraContas, QStringLiteral("100"));
    QTest::keyClick(window->memDesconsideraContas, Qt::Key_Return);
    QTest::keyClicks(window->memDesconsideraContas, QString::fromLatin1(c.line));
    QTest::keyClick(window->memDesconsideraContas, Qt::Key_Tab);
    ASSERT_FALSE(window->memDesconsideraContas->hasFocus());

    PreviewWatcher preview;
    visualiza();

    EXPECT_EQ(messages, QStringList { QString::fromUtf8(c.message) });
    EXPECT_EQ(preview.shown(), 0);
    EXPECT_EQ(window->focusWidget(), window->memDesconsideraContas);
    EXPECT_EQ(window->memDesconsideraContas->textCursor().selectedText(),
              QString::fromLatin1(c.line));
    EXPECT_EQ(erp.select("select numero from talmo.clausula_in where chave = 2"),
              acceptance::Rows {});
    EXPECT_FALSE(window->BotaoClicado);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PayablesAccountLineTest,
    testing::Values(
        AccountLineCase { "ThousandsSeparator", Language::Portuguese, "1.002",
                          "Desconsidera Contas, linha 2: '1.002' não é um código de conta. "
                          "Informe um código por linha, só com algarismos." },
        AccountLineCase { "TwoCodesWithAComma", Language::Portuguese, "1002, 1004",
                          "Desconsidera Contas, linha 2: '1002, 1004' não é um código de conta. "
                          "Informe um código por linha, só com algarismos." },
        AccountLineCase { "TwoCodesWithABlank", Language::Portuguese, "1002 1004",
                          "Desconsidera Contas, linha 2: '1002 1004' não é um código de conta. "
                          "Informe um código por linha, só com algarismos." },
        AccountLineCase { "Letters", Language::Portuguese, "abc",
                          "Desconsidera Contas, linha 2: 'abc' não é um código de conta. "
                          "Informe um código por linha, só com algarismos." },
        AccountLineCase { "InSpanish", Language::Spanish, "1.002",
                          "Excluir Cuentas, línea 2: '1.002' no es un código de cuenta. "
                          "Informe un código por línea, solo con dígitos." },
        AccountLineCase { "InEnglish", Language::English, "1.002",
                          "Leave Out Accounts, line 2: '1.002' is not an account code. Enter "
                          "one code per line, digits only." }),
    [](const auto &row) { return std::string(row.param.name); });

TEST_F(PayablesWindowTest, ACodeThatIsNoAccountIsLeftOutWithoutAWord)
{
    fillJune();
    PreviewWatcher all;
    visualiza();
    typeIn(window->memDesconsideraContas, QStringLiteral("4567"));
    PreviewWatcher withCode;
    visualiza();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    ASSERT_FALSE(titles(all).isEmpty());
    EXPECT_EQ(titles(withCode), titles(all));
    EXPECT_EQ(reporttest::textsNamed(withCode.pages(), "ppDesconsideraConta").value(0), "4567");
}

// The period and the base date are asked for before anything runs, on either button.
struct IncompleteRequestCase
{
    const char *name;
    Language language;
    const char *button; // "B_Visualiza" or "B_Imprime"
    const char *from, *to, *base; // typed; empty leaves the field empty
    const char *focused; // the field that gets the focus
    const char *message;
};

void PrintTo(const IncompleteRequestCase &c, std::ostream *out)
{
    *out << c.name;
}

using PayablesIncompleteRequestTest = PayablesInLanguageTest<IncompleteRequestCase>;

TEST_P(PayablesIncompleteRequestTest, IsRefusedWithTheFocusOnTheField)
{
    const IncompleteRequestCase &c = GetParam();
    for (auto [edit, typed] : { std::pair { window->AdrockDateTimeEdit1, c.from },
                                std::pair { window->AdrockDateTimeEdit2, c.to },
                                std::pair { window->AdrockDateTimeEdit3, c.base } }) {
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, QString::fromLatin1(typed));
    }
    typeIn(window->NumEdit1, QStringLiteral("100")); // the focus away from the dates
    // A dialog that opens (the preview, the printer's) is noted and closed.
    QStringList opened;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened << QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    watch.start(0);

    QTest::mouseClick(window->findChild<QAbstractButton *>(QString::fromLatin1(c.button)),
                      Qt::LeftButton);

    EXPECT_EQ(messages, QStringList { QString::fromUtf8(c.message) });
    EXPECT_TRUE(opened.isEmpty()) << opened.join("|").toStdString();
    ASSERT_NE(window->focusWidget(), nullptr);
    EXPECT_EQ(window->focusWidget()->objectName(), QString::fromLatin1(c.focused));
    EXPECT_FALSE(window->BotaoClicado);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PayablesIncompleteRequestTest,
    testing::Values(
        IncompleteRequestCase { "NoPeriodStart", Language::Portuguese, "B_Visualiza", "",
                                "30062026", "30062026", "AdrockDateTimeEdit1",
                                "Período: informe a data inicial." },
        IncompleteRequestCase { "NoPeriodEnd", Language::Portuguese, "B_Visualiza", "01062026", "",
                                "30062026", "AdrockDateTimeEdit2",
                                "Período: informe a data final." },
        IncompleteRequestCase { "NoPeriodAtAll", Language::Portuguese, "B_Imprime", "", "",
                                "30062026", "AdrockDateTimeEdit1",
                                "Período: informe a data inicial." },
        IncompleteRequestCase { "StartAfterEnd", Language::Portuguese, "B_Visualiza", "30062026",
                                "01062026", "30062026", "AdrockDateTimeEdit1",
                                "Período: a data inicial (30/06/2026) é posterior à data final "
                                "(01/06/2026)." },
        IncompleteRequestCase { "StartAfterEndOnImprime", Language::Portuguese, "B_Imprime",
                                "30062026", "01062026", "30062026", "AdrockDateTimeEdit1",
                                "Período: a data inicial (30/06/2026) é posterior à data final "
                                "(01/06/2026)." },
        IncompleteRequestCase { "NoBaseDate", Language::Portuguese, "B_Visualiza", "01062026",
                                "30062026", "", "AdrockDateTimeEdit3",
                                "Data Base: informe a data." },
        IncompleteRequestCase { "NoBaseDateOnImprime", Language::Portuguese, "B_Imprime",
                                "01062026", "30062026", "", "AdrockDateTimeEdit3",
                                "Data Base: informe a data." },
        IncompleteRequestCase { "NoPeriodStartInSpanish", Language::Spanish, "B_Visualiza", "",
                                "30062026", "30062026", "AdrockDateTimeEdit1",
                                "Período: informe la fecha inicial." },
        IncompleteRequestCase { "StartAfterEndInSpanish", Language::Spanish, "B_Visualiza",
                                "30062026", "01062026", "30062026", "AdrockDateTimeEdit1",
                                "Período: la fecha inicial (30/06/2026) es posterior a la fecha "
                                "final (01/06/2026)." },
        IncompleteRequestCase { "NoBaseDateInEnglish", Language::English, "B_Imprime", "01062026",
                                "30062026", "", "AdrockDateTimeEdit3",
                                "Base Date: enter the date." },
        IncompleteRequestCase { "NoPeriodEndInEnglish", Language::English, "B_Visualiza",
                                "01062026", "", "30062026", "AdrockDateTimeEdit2",
                                "Period: enter the end date." }),
    [](const auto &row) { return std::string(row.param.name); });

// A request that finds no title still says what it asked for.
TEST_F(PayablesWindowTest, AReportWithoutTitlesShowsTheRequestedDatesAndSaysSo)
{
    fillJune();
    window->CheckBox1->setChecked(false);
    window->CheckBox2->setChecked(false);
    PreviewWatcher preview;
    visualiza();
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    ASSERT_EQ(preview.shown(), 1);
    EXPECT_TRUE(titles(preview).isEmpty());
    EXPECT_EQ(reporttest::textsNamed(preview.pages(), "ppDBText4"), QStringList { "01/06/2026" });
    EXPECT_EQ(reporttest::textsNamed(preview.pages(), "ppDBText20"), QStringList { "30/06/2026" });
    EXPECT_EQ(reporttest::textsNamed(preview.pages(), "ppDBText2"), QStringList { "30/06/2026" });
    EXPECT_EQ(reporttest::textsNamed(preview.pages(), "ppLblNenhumTitulo"),
              QStringList { QStringLiteral("Nenhum título atende aos filtros informados.") });
}

TEST_F(PayablesWindowTest, TheSameAccountTwiceIsStoredAndListedTwiceWithTheSameRows)
{
    fillJune();
    typeIn(window->memDesconsideraContas, QStringLiteral("200"));
    PreviewWatcher once;
    visualiza();
    window->memDesconsideraContas->setFocus();
    window->memDesconsideraContas->moveCursor(QTextCursor::End);
    QTest::keyClick(window->memDesconsideraContas, Qt::Key_Return);
    QTest::keyClicks(window->memDesconsideraContas, QStringLiteral("200"));
    PreviewWatcher twice;
    visualiza();

    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(reporttest::textsNamed(twice.pages(), "ppDesconsideraConta").value(0), "200 - 200");
    EXPECT_EQ(erp.select("select numero from talmo.clausula_in where chave = 2"),
              acceptance::Rows({ { "200" }, { "200" } }));
    ASSERT_FALSE(titles(once).isEmpty());
    EXPECT_EQ(titles(twice), titles(once));
}

TEST_F(PayablesWindowTest, ImprimeAsksForThePrinterAndACancelPrintsNothing)
{
    fillJune();
    typeIn(window->memDesconsideraContas, QStringLiteral("500"));
    QString asked;
    QTimer::singleShot(0, window, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        asked = dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString();
        if (auto *modal = qobject_cast<QDialog *>(dialog))
            modal->reject();
    });
    PreviewWatcher preview;
    QTest::mouseClick(window->B_Imprime, Qt::LeftButton);
    EXPECT_TRUE(asked.contains("PrintDialog")) << asked.toStdString();
    EXPECT_EQ(preview.shown(), 0);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(window->ppReport2().printSettings().deviceType, "Printer");
    EXPECT_EQ(erp.select("select numero from talmo.clausula_in where chave = 2"),
              acceptance::Rows({ { "500" } }));
    EXPECT_FALSE(window->Q_Relatorio.isActive());
    EXPECT_FALSE(window->BotaoClicado);
}

TEST_F(PayablesWindowTest, F3InACodeFieldPicksFromItsLookup)
{
    window->NumEdit2->setFocus(Qt::TabFocusReason);
    lookuptest::whileOpen(
        lookup,
        [&] {
            QTest::keyClick(window->NumEdit2, Qt::Key_F3);
            return 0;
        },
        [&] {
            EXPECT_EQ(lookuptest::column(*lookup->Query, 0),
                      QStringList({ "ADMINISTRATIVO", "PRODUCAO" }));
            lookuptest::type(QStringLiteral("PROD"));
            lookuptest::press(Qt::Key_Return);
        });
    EXPECT_EQ(window->NumEdit2->text(), "20");
    EXPECT_EQ(window->Label6->text(), "PRODUCAO");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PayablesWindowTest, TheSupplierButtonSearchesByNameAndWritesTheCode)
{
    lookuptest::whileOpen(
        lookup,
        [&] {
            window->b_Fornecedor->click();
            return 0;
        },
        [&] {
            EXPECT_EQ(lookup->ComboBox1->currentText(), QStringLiteral("Razão Social"));
            lookuptest::type(QStringLiteral("ZETA"));
            lookuptest::press(Qt::Key_Return);
        });
    EXPECT_EQ(window->nedtFornecedor->GetValue(), 3);
    EXPECT_EQ(window->lblFornecedor->text(), "ZETA LTDA");
}

TEST_F(PayablesWindowTest, TheLeaveOutLookupIsNarrowedByTheAccountsGroup)
{
    const auto pick = [&](const QStringList &listed, const QString &search) {
        lookuptest::whileOpen(
            lookup,
            [&] {
                window->SpeedButton3->click();
                return 0;
            },
            [&] {
                EXPECT_EQ(lookuptest::column(*lookup->Query, 0), listed);
                lookuptest::type(search);
                lookuptest::press(Qt::Key_Return);
            });
    };
    pick({ "ENERGIA", "MATERIAL", "TELEFONE" }, QStringLiteral("TELEFONE"));
    typeIn(window->NumEdit1, QStringLiteral("100")); // ENERGIA: its code is also a group
    leaveField();
    pick({ "ENERGIA", "MATERIAL" }, QStringLiteral("ENERGIA"));
    EXPECT_TRUE(lookup->Query->sql().text().contains(" and codigo_grupo_empenho = 100"));
    EXPECT_EQ(window->memDesconsideraContas->lines(), QStringList({ "500", "100" }));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PayablesWindowTest, F3InTheMemoDoesNothing)
{
    window->memDesconsideraContas->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->memDesconsideraContas, Qt::Key_F3);
    EXPECT_FALSE(lookup->isVisible());
    EXPECT_TRUE(window->memDesconsideraContas->lines().isEmpty());
}

TEST_F(PayablesWindowTest, LabelsFollowTheSelectedLanguage)
{
    const auto text = [&](const char *name) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(name));
        if (auto *label = qobject_cast<QLabel *>(control))
            return label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            return button->text();
        return qobject_cast<QGroupBox *>(control)->title();
    };
    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Spanish);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Títulos a Pagar por Objeto de Costo"));
    EXPECT_EQ(window->B_Visualiza->text(), "&Ver");
    EXPECT_EQ(text("lbFornecedor"), "Proveedor");
    EXPECT_EQ(text("CheckBox1"), "Pendientes");
    EXPECT_EQ(text("AdrockRadioGroup1_Item0"), QStringLiteral("Liquidación"));

    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::English);
    EXPECT_EQ(window->windowTitle(), "Payable Titles by Cost Object");
    EXPECT_EQ(window->B_Sair->text(), "E&xit");
    EXPECT_EQ(text("lbContaContabil"), "Account");
    EXPECT_EQ(text("GroupBox1"), "Print Options");
    EXPECT_EQ(text("CheckBox4"), "Show Payable Titles");
    EXPECT_EQ(window->Label6->text(), todos); // descriptions are data, never translated

    dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Portuguese);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Títulos a Pagar por Objeto de Custo"));
    EXPECT_EQ(text("lbEmpresaLocal"), "Empresa Local");
}

// Every caption a translator sets must show whole in each language: its text fits its
// control, and where the text is drawn no other control stands.
class PayablesCaptionTest : public PayablesWindowTest,
                            public testing::WithParamInterface<Language>
{
protected:
    void TearDown() override
    {
        dataModule->siLangDispatcher_Main.setActiveLanguage(Language::Portuguese);
    }
};

TEST_P(PayablesCaptionTest, EveryCaptionIsWhollyVisible)
{
    dataModule->siLangDispatcher_Main.setActiveLanguage(GetParam());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); // as before painting
    const QStringList descriptions
        = { "Label6", "lbNomeEmpenho", "Label9", "labelindice", "lblFornecedor" };
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisible() || descriptions.contains(control->objectName()))
            continue;
        const QFontMetrics metrics(control->font());
        QRect drawn; // where the caption's text stands, in the parent's coordinates
        if (auto *label = qobject_cast<QLabel *>(control)) {
            if (label->text().isEmpty() || label->text() == QLatin1String("..."))
                continue;
            const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
            EXPECT_LE(text.width(), label->contentsRect().width())
                << label->objectName().toStdString() << " \"" << label->text().toStdString()
                << "\" is cut";
            drawn = QStyle::alignedRect(Qt::LeftToRight, label->alignment(), text,
                                        label->geometry());
        } else if (auto *option = qobject_cast<QCheckBox *>(control)) {
            EXPECT_LE(option->sizeHint().width(), option->width())
                << option->objectName().toStdString() << " \"" << option->text().toStdString()
                << "\" is cut";
            drawn = QRect(option->pos(), option->sizeHint().boundedTo(option->size()));
        } else if (auto *item = qobject_cast<QRadioButton *>(control)) {
            EXPECT_LE(item->sizeHint().width(), item->width())
                << item->objectName().toStdString() << " \"" << item->text().toStdString()
                << "\" is cut";
            continue; // the group lays its items out
        } else {
            continue;
        }
        for (QWidget *sibling : control->parentWidget()->findChildren<QWidget *>(
                 Qt::FindDirectChildrenOnly)) {
            if (sibling == control || !sibling->isVisible())
                continue;
            EXPECT_FALSE(drawn.intersects(sibling->geometry()))
                << control->objectName().toStdString() << " runs under "
                << sibling->objectName().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PayablesCaptionTest,
                         testing::Values(Language::Portuguese, Language::Spanish,
                                         Language::English),
                         [](const auto &row) {
                             return platform::i18n::languageName(row.param).toStdString();
                         });

} // namespace
