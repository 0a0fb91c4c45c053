/*
 * Supplies Spanish texts from a small fixed table through Qt's translator interface. Both context
 * and source text must match exactly; the disambiguation and the plural number are ignored.
 */
#include "platform/i18n/QtCatalogueGaps.h"

#include <cstring>

namespace platform::i18n {

namespace {

struct Gap
{
    const char *context;
    const char *source;
    const char16_t *spanish;
};

const Gap gaps[] = {
    { "QPrintSettingsOutput", "Pages", u"Páginas" },
    { "QPrintSettingsOutput", "Double Sided Printing", u"Impresión a doble cara" },
    { "QPrintSettingsOutput", "Off", u"Desactivada" },
    { "QPrintSettingsOutput", "Long side binding", u"Encuadernación por el lado largo" },
    { "QPrintSettingsOutput", "Short side binding", u"Encuadernación por el lado corto" },
};

} // namespace

QtCatalogueGaps::QtCatalogueGaps(Language language, QObject *parent)
    : QTranslator(parent)
    , m_language(language)
{
}

bool QtCatalogueGaps::isEmpty() const
{
    // Must agree with translate(), which has answers for Spanish alone.
    return m_language != Language::Spanish;
}

QString QtCatalogueGaps::translate(const char *context, const char *sourceText, const char *,
                                   int) const
{
    if (m_language != Language::Spanish || !context || !sourceText)
        return {};
    for (const Gap &gap : gaps) {
        if (std::strcmp(gap.context, context) == 0 && std::strcmp(gap.source, sourceText) == 0)
            return QString::fromUtf16(gap.spanish);
    }
    // A null string tells Qt that this translator has no entry, so the search goes on to the next
    // translator and finally to the source text.
    return {};
}

} // namespace platform::i18n
