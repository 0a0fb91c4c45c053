/*
 * Supplies the preview's wording from a table with one row per language, built on the first
 * request. The window picks its row by language and takes the zoom items, status formats and
 * caption from it. Its title joins that caption with the report's name.
 */
#include "framework/preview/PreviewTexts.h"

#include <array>

namespace framework {

using platform::i18n::Language;
using platform::i18n::languageIndex;

namespace {

QStringList zoomItems(const char16_t *pageWidth, const char16_t *wholePage,
                      const char16_t *normalSize)
{
    // The order must match zoomChoices in TF_Preview.cpp, which is looked up by position: item 3,
    // "10%", meets the entry with percentage 10.
    return { QString::fromUtf16(pageWidth),  QString::fromUtf16(wholePage),
             QString::fromUtf16(normalSize), QStringLiteral("10%"),
             QStringLiteral("25%"),          QStringLiteral("50%"),
             QStringLiteral("75%"),          QStringLiteral("100%"),
             QStringLiteral("150%") };
}

} // namespace

QString PreviewTexts::title(const QString &reportName) const
{
    return reportName.isEmpty() ? caption : caption + QStringLiteral(" - ") + reportName;
}

const PreviewTexts &previewTexts(Language language)
{
    // Rows must stand in languageIndex order. The table is static because TF_Preview keeps a
    // pointer to its row.
    static const std::array<PreviewTexts, platform::i18n::languageCount> texts { {
        { zoomItems(u"Largura da Página", u"Página Inteira", u"Tamanho Normal"),
          QStringLiteral("Visualização"), QStringLiteral("Página %1 de %2"),
          QStringLiteral("Páginas geradas: %1"), QStringLiteral("O relatório tem %1 páginas.") },
        { zoomItems(u"Ancho de Página", u"Página Completa", u"Tamaño Normal"),
          QStringLiteral("Vista Previa"), QStringLiteral("Página %1 de %2"),
          QStringLiteral("Páginas generadas: %1"), QStringLiteral("El informe tiene %1 páginas.") },
        { zoomItems(u"Page Width", u"Whole Page", u"Normal Size"), QStringLiteral("Preview"),
          QStringLiteral("Page %1 of %2"), QStringLiteral("Pages generated: %1"),
          QStringLiteral("The report has %1 pages.") },
    } };
    return texts[std::size_t(languageIndex(language))];
}

} // namespace framework
