#include "framework/error/TF_Erro.h"

#include "framework/FormLook.h"
#include "framework/error/ConnectionLoss.h"
#include "framework/error/ErrorPictures.h"
#include "framework/inconsistency/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Memo.h"
#include "platform/ui/ModuleApplication.h"
#include "platform/ui/SpeedButton.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <functional>
#include <memory>

namespace framework {

using platform::ui::ContextMenu;
using platform::ui::guard;
using platform::ui::ModuleApplication;

namespace {

const QString accountingMarker = QStringLiteral("CTB_ONLINE");
const QColor navy(0, 0, 128);

// The ERP's blocks around a failed accounting posting: record its inconsistencies where the
// inconsistency window reads them, and afterwards clear both the staging and the record.
const QString recordBlock = QStringLiteral("BEGIN")
    + QStringLiteral("  TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;")
    + QStringLiteral("END;");
const QString resetBlock = QStringLiteral("BEGIN")
    + QStringLiteral("  TALMO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;")
    + QStringLiteral("  DELETE TALMO_FIS.INCONSISTENCIA_CONTABILIZACAO;") + QStringLiteral("END;");

// Runs one step of the handler; a failure is kept for the fallback message instead of
// unwinding the handler. A silent abort is no failure.
bool attempt(QStringList &failures, const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const platform::SilentAbort &) {
    } catch (const std::exception &failure) {
        failures << QString::fromUtf8(failure.what());
    } catch (...) {
        failures << QStringLiteral("Erro inesperado.");
    }
    return false;
}

// What the user reads when the handler could not do its own work: the error itself is never
// lost, and the failure says why the usual window did not come.
QString fallbackMessage(const QString &original, const QStringList &failures)
{
    return QStringLiteral("Não foi possível tratar o erro abaixo no banco de dados.\n\n"
                          "Erro:\n%1\n\nFalha no tratamento:\n%2")
        .arg(original, failures.join(QLatin1Char('\n')));
}

void executeBlock(const QString &block)
{
    platform::db::Query query;
    query.setDatabaseName(QStringLiteral("Data_Base"));
    query.sql().add(block);
    query.execSQL();
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent)
    : Window(parent)
    , Image1(nullptr)
    , Image2(nullptr)
    , Memo1(nullptr)
    , SpeedButton1(nullptr)
    , PopupMenu1(nullptr)
    , Copiarinformaestcnicas1(nullptr)
    , Fechar1(nullptr)
{
    buildLayout();
}

TF_Erro::~TF_Erro() = default;

// | control      | kind             | position, size    | settings                          |
// | window       | borderless       | client 479 x 208  | white, "Mensagem", centred        |
// | Image1       | picture          | fills the window  | background, transparent           |
// | Image2       | picture          | 164, 14; 53 x 57  | error icon, transparent           |
// | Memo1        | multi-line text  | 159, 71; 305 x 90 | no border, read-only, navy text,  |
// |              |                  |                   | first in tab order, PopupMenu1    |
// | SpeedButton1 | flat button      | 270, 169; 100 x 25| "&OK", bold navy, hand cursor     |
// | PopupMenu1   | Copiarinformaestcnicas1 "Copiar informações técnicas";                 |
// |              | Fechar1 "Fechar", Enter, click SpeedButton1Click                       |
void TF_Erro::buildLayout()
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setFont(formFont());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);

    Image1 = placed(new QLabel(this), QStringLiteral("Image1"), { 0, 0, 479, 208 });
    Image1->setPixmap(QPixmap::fromImage(ErrorPictures::background()));
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2 = placed(new QLabel(this), QStringLiteral("Image2"), { 164, 14, 53, 57 });
    Image2->setPixmap(QPixmap::fromImage(ErrorPictures::icon()));
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Memo1 = placed(new platform::ui::Memo(this), QStringLiteral("Memo1"), { 159, 71, 305, 90 });
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setContextMenuPolicy(Qt::NoContextMenu); // PopupMenu1 stands in for the editor's
    QPalette memoColours = Memo1->palette();
    memoColours.setColor(QPalette::Text, navy);
    memoColours.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoColours);

    SpeedButton1 = placed(new platform::ui::SpeedButton(this), QStringLiteral("SpeedButton1"),
                          { 270, 169, 100, 25 });
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = formFont();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette buttonColours = SpeedButton1->palette();
    buttonColours.setColor(QPalette::ButtonText, navy);
    SpeedButton1->setPalette(buttonColours);

    PopupMenu1 = new ContextMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addItem(QStringLiteral("Copiarinformaestcnicas1"),
                                                  QStringLiteral("Copiar informações técnicas"));
    Fechar1 = PopupMenu1->addItem(QStringLiteral("Fechar1"), QStringLiteral("Fechar"),
                                  QKeySequence(Qt::Key_Return));
    ContextMenu::assign(Memo1, PopupMenu1);
    setFocusProxy(Memo1);

    connect(SpeedButton1, &QAbstractButton::clicked, this,
            guard([this](bool) { SpeedButton1Click(SpeedButton1); }));
    connect(Fechar1, &QAction::triggered, this,
            guard([this](bool) { SpeedButton1Click(Fechar1); }));
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            guard([this](bool) { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); }));
}

void TF_Erro::showEvent(QShowEvent *event)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    Window::showEvent(event);
    Memo1->setFocus(Qt::OtherFocusReason);
}

void TF_Erro::Translate(QObject *, const platform::Error &E) noexcept
{
    const QString message = QString::fromStdString(E.message());
    QStringList failures;
    attempt(failures, [&] {
        if (message.contains(accountingMarker, Qt::CaseSensitive))
            processAccountingFailure(failures);
        else
            showMessage(message, failures);
    });
    if (!failures.isEmpty())
        ModuleApplication::showDefault(fallbackMessage(message, failures));
}

// The message branch: the ERP's wording of the error, shown modally.
void TF_Erro::showMessage(const QString &message, QStringList &failures)
{
    sMensagemTecnica = message;
    if (const std::optional<QString> lost = connectionLossMessage(message)) {
        Memo1->setText(*lost);
        exec();
        return;
    }
    const bool worded = attempt(failures, [&] {
        const auto query = std::make_unique<platform::db::Query>(this);
        query->setDatabaseName(QStringLiteral("Data_Base"));
        query->sql().add(
            QStringLiteral("select talmo.pkg_erro.mensagem_erro(:1) mensagem from dual"));
        query->paramByName(QStringLiteral("1")).setAsString(message);
        query->open();
        Memo1->setText(query->fieldByName(QStringLiteral("mensagem")).asString());
    });
    if (worded)
        exec();
}

// The accounting branch: record the posting's inconsistencies, show them when there are any,
// and whatever became of that, release the window and clear the inconsistencies.
void TF_Erro::processAccountingFailure(QStringList &failures)
{
    if (!attempt(failures, [] { executeBlock(recordBlock); }))
        return;
    attempt(failures, [] {
        F_ProcessarContabilizacaoInconsistencia = ModuleApplication::instance()
            ? ModuleApplication::instance()->createForm<TF_ProcessarContabilizacaoInconsistencia>()
            : new TF_ProcessarContabilizacaoInconsistencia;
        platform::db::Query &rows = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        rows.close();
        rows.open();
        if (!rows.isEmpty())
            F_ProcessarContabilizacaoInconsistencia->exec();
    });
    if (F_ProcessarContabilizacaoInconsistencia)
        F_ProcessarContabilizacaoInconsistencia->deleteLater();
    attempt(failures, [] { executeBlock(resetBlock); });
}

void TF_Erro::SpeedButton1Click(QObject *)
{
    done(QDialog::Accepted);
}

QString TF_Erro::technicalReport() const
{
    const QStringList lines { QStringLiteral("****** Mensagem Exibida ******"),
                              Memo1->text(),
                              {},
                              QStringLiteral("****** Mensagem Técnica ******"),
                              sMensagemTecnica };
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click(QObject *)
{
    platform::ui::Clipboard::setText(technicalReport());
}

} // namespace framework
