#pragma once

#include "platform/i18n/Language.h"

#include <QString>
#include <QStringList>

namespace framework {

// The preview's texts that belong to no control's property, in one language: the zoom list's
// items (in the list's order), the status line's formats and the window's caption.
struct PreviewTexts
{
    QStringList zoomItems;
    QString caption; // "Visualização"
    QString pageOfPages; // "Página %1 de %2"
    QString pagesCounted; // "Páginas geradas: %1"
    QString pageCount; // "O relatório tem %1 páginas."

    // The caption naming the report shown: "Visualização - Títulos a Pagar"; the caption alone
    // without a name.
    QString title(const QString &reportName) const;
};

const PreviewTexts &previewTexts(platform::i18n::Language language);

} // namespace framework
