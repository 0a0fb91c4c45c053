#pragma once

#include "platform/report/Page.h"

#include <QHash>
#include <QTemporaryFile>

#include <optional>
#include <vector>

namespace platform::report {

// A run's pages kept on a temporary file as they are laid out, then read back one at a time in
// the same order: a year's report has thousands of pages, and their display lists together
// would take far more memory than the run itself. What repeats from page to page (fonts,
// component names, images) is kept here once; the file holds texts and positions, each page
// one block copied as it lies in memory, since only this run reads it back.
class PageSpool
{
public:
    // Throws Error when no temporary file can be made.
    PageSpool();
    PageSpool(const PageSpool &) = delete;
    PageSpool &operator=(const PageSpool &) = delete;

    void append(const Page &page);
    // The next page kept, from the first; appending ends at the first call.
    std::optional<Page> next();

private:
    class Writer;
    class Reader;

    void write(Writer &out, const TextRun &run);
    void write(Writer &out, const LineItem &line);
    void write(Writer &out, const RectItem &rect);
    void write(Writer &out, const ImageItem &image);
    TextRun readText(Reader &in) const;
    ImageItem readImage(Reader &in) const;

    quint32 fontIndex(const QFont &font);
    quint32 nameIndex(const QString &name);
    quint32 componentIndex(const TextComponent *component);
    quint32 imageIndex(const QImage &image);

    QTemporaryFile m_file;
    std::vector<char> m_block; // one page's bytes, kept for the next page
    bool m_reading = false;
    int m_pagesKept = 0;
    int m_pagesRead = 0;

    std::vector<QFont> m_fonts;
    std::size_t m_lastFont = 0;
    QStringList m_names;
    QHash<QString, quint32> m_nameIndex;
    std::vector<const TextComponent *> m_components;
    QHash<const TextComponent *, quint32> m_componentIndex;
    std::vector<QImage> m_images;
    QHash<qint64, quint32> m_imageIndex;
};

} // namespace platform::report
