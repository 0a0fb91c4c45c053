#pragma once

#include "platform/i18n/Language.h"

#include <QTranslator>

namespace platform::i18n {

// The texts of Qt's own dialogs that Qt's catalogue for a language leaves in English. Qt 6.4's
// Spanish catalogue lacks the print dialog's "Pages" option and its double-sided printing
// group; the other languages lack nothing we show. Installed beside the catalogue.
class QtCatalogueGaps : public QTranslator
{
public:
    explicit QtCatalogueGaps(Language language, QObject *parent = nullptr);

    bool isEmpty() const override;
    QString translate(const char *context, const char *sourceText,
                      const char *disambiguation = nullptr, int n = -1) const override;

private:
    Language m_language;
};

} // namespace platform::i18n
