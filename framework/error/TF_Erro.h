#pragma once

#include "platform/ui/Window.h"

#include <QString>
#include <QStringList>

class QAction;
class QLabel;
class QObject;

namespace platform {
class Error;
}
namespace platform::ui {
class ContextMenu;
class Memo;
class SpeedButton;
} // namespace platform::ui

namespace framework {

// The module's error window: a small borderless window that shows an error in the ERP's own
// wording (asked of the database) and keeps the raw text for "Copiar informações técnicas".
// Created once when the module loads and reused for every error; its Translate is the module
// application's exception handler once the host attached its session.
class TF_Erro : public platform::ui::Window
{
    Q_OBJECT

public:
    explicit TF_Erro(QWidget *parent = nullptr);
    ~TF_Erro() override;

    QLabel *Image1;
    QLabel *Image2;
    platform::ui::Memo *Memo1;
    platform::ui::SpeedButton *SpeedButton1;
    platform::ui::ContextMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;

    // The raw message of the last error shown in this window.
    QString sMensagemTecnica;

    // The exception handler. A failed accounting posting ("CTB_ONLINE" in the message) opens
    // the inconsistency window instead of this one. Never throws: when the handler's own
    // database calls fail, a plain message box shows the original error and the failure.
    void Translate(QObject *Sender, const platform::Error &E) noexcept;

    void SpeedButton1Click(QObject *Sender);
    void Copiarinformaestcnicas1Click(QObject *Sender);

    // The text "Copiar informações técnicas" puts on the clipboard.
    QString technicalReport() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    // The two branches of Translate; the failures of their own steps are added to the list.
    void showMessage(const QString &message, QStringList &failures);
    void processAccountingFailure(QStringList &failures);
};

} // namespace framework
