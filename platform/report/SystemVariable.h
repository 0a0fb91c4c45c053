#pragma once

#include "platform/report/TextComponent.h"

namespace platform::report {

// A value of the run rather than of the data: page number, page count, "Página N de M", or
// the date and time the run started (the same on every page and in both passes).
class SystemVariable : public TextComponent
{
public:
    enum class Kind { PageNumber, PageCount, PageNofM, PrintDate, PrintTime, PrintDateTime };

    explicit SystemVariable(QString name, Kind kind = Kind::PageNumber);

    Kind kind() const { return m_kind; }
    bool printsWhole() const override { return true; }
    void setKind(Kind kind) { m_kind = kind; }

    QString text(const LayoutContext &context) const override;
    bool waitsForPageCount(const LayoutContext &context) const override;

private:
    Kind m_kind;
};

// "Página N de M"; a page laid out before the pages are counted (M still 0) says "…" for M.
// The format, with %1 for N and %2 for M, may be another language's.
QString pageOfPagesText(int pageNumber, int pageCount,
                        const QString &format = QStringLiteral("Página %1 de %2"));

} // namespace platform::report
