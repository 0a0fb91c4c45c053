#include "platform/report/PageSpool.h"

#include "platform/core/Error.h"

namespace platform::report {

namespace {

// The variant's alternatives, in PageItem's order.
enum Kind : quint8 { Text, Line, Rect, Image };

} // namespace

PageSpool::PageSpool()
{
    if (!m_file.open())
        throw Error("Cannot keep the report's pages on a temporary file: "
                    + m_file.errorString().toStdString());
    m_stream.setDevice(&m_file);
    m_stream.setByteOrder(QDataStream::LittleEndian);
}

void PageSpool::check() const
{
    if (m_stream.status() != QDataStream::Ok)
        throw Error("Cannot keep the report's pages on a temporary file: "
                    + m_file.errorString().toStdString());
}

void PageSpool::append(const Page &page)
{
    m_stream << qint32(page.number()) << page.size() << quint32(page.items().size());
    for (const PageItem &item : page.items()) {
        m_stream << quint8(item.index());
        std::visit([this](const auto &entry) { write(entry); }, item);
    }
    check();
    ++m_pagesKept;
}

std::optional<Page> PageSpool::next()
{
    if (!m_reading) {
        m_reading = true;
        if (!m_file.flush() || !m_file.seek(0))
            throw Error("Cannot read back the report's pages: " + m_file.errorString().toStdString());
    }
    if (m_pagesRead == m_pagesKept)
        return std::nullopt;
    qint32 number = 0;
    QSizeF size;
    quint32 count = 0;
    m_stream >> number >> size >> count;
    Page page(number, size);
    page.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        quint8 kind = 0;
        m_stream >> kind;
        switch (kind) {
        case Text:
            page.add(readText());
            break;
        case Line:
            page.add(readLine());
            break;
        case Rect:
            page.add(readRect());
            break;
        case Image:
            page.add(readImage());
            break;
        default:
            throw Error("The report's kept pages are damaged");
        }
    }
    check();
    ++m_pagesRead;
    return page;
}

void PageSpool::write(const TextRun &run)
{
    m_stream << run.text << fontIndex(run.font) << run.box << quint32(run.alignment)
             << nameIndex(run.name) << bool(run.countedLater);
    if (const std::optional<CountedLater> &later = run.countedLater)
        m_stream << componentIndex(later->component) << qint32(later->pageNumber)
                 << qint32(later->run) << later->bandOrigin;
}

TextRun PageSpool::readText()
{
    TextRun run;
    quint32 font = 0;
    quint32 alignment = 0;
    quint32 name = 0;
    bool later = false;
    m_stream >> run.text >> font >> run.box >> alignment >> name >> later;
    if (font >= m_fonts.size() || name >= m_names.size())
        throw Error("The report's kept pages are damaged");
    run.font = m_fonts[font];
    run.alignment = Qt::Alignment::fromInt(int(alignment));
    run.name = m_names[name];
    if (later) {
        quint32 component = 0;
        qint32 pageNumber = 0;
        qint32 index = 0;
        QPointF origin;
        m_stream >> component >> pageNumber >> index >> origin;
        if (component >= m_components.size())
            throw Error("The report's kept pages are damaged");
        run.countedLater = CountedLater { m_components[component], pageNumber, index, origin };
    }
    return run;
}

void PageSpool::write(const LineItem &line)
{
    m_stream << line.line << line.weight;
}

LineItem PageSpool::readLine()
{
    LineItem line;
    m_stream >> line.line >> line.weight;
    return line;
}

void PageSpool::write(const RectItem &rect)
{
    m_stream << rect.box << rect.fill << rect.pen << rect.penWeight;
}

RectItem PageSpool::readRect()
{
    RectItem rect;
    m_stream >> rect.box >> rect.fill >> rect.pen >> rect.penWeight;
    return rect;
}

void PageSpool::write(const ImageItem &image)
{
    m_stream << image.box << image.target << imageIndex(image.image);
}

ImageItem PageSpool::readImage()
{
    ImageItem image;
    quint32 index = 0;
    m_stream >> image.box >> image.target >> index;
    if (index >= m_images.size())
        throw Error("The report's kept pages are damaged");
    image.image = m_images[index];
    return image;
}

// A page's texts share a handful of fonts, most often the one before.
quint32 PageSpool::fontIndex(const QFont &font)
{
    if (m_lastFont < m_fonts.size() && font.isCopyOf(m_fonts[m_lastFont]))
        return quint32(m_lastFont);
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        if (font.isCopyOf(m_fonts[i]) || font == m_fonts[i]) {
            m_lastFont = i;
            return quint32(i);
        }
    }
    m_fonts.push_back(font);
    m_lastFont = m_fonts.size() - 1;
    return quint32(m_lastFont);
}

quint32 PageSpool::nameIndex(const QString &name)
{
    const auto found = m_nameIndex.constFind(name);
    if (found != m_nameIndex.cend())
        return *found;
    const auto index = quint32(m_names.size());
    m_names.append(name);
    m_nameIndex.insert(name, index);
    return index;
}

quint32 PageSpool::componentIndex(const TextComponent *component)
{
    if (const auto found = m_componentIndex.constFind(component); found != m_componentIndex.cend())
        return *found;
    const auto index = quint32(m_components.size());
    m_components.push_back(component);
    m_componentIndex.insert(component, index);
    return index;
}

// An image component hands every page the same shared image.
quint32 PageSpool::imageIndex(const QImage &image)
{
    if (const auto found = m_imageIndex.constFind(image.cacheKey()); found != m_imageIndex.cend())
        return *found;
    const auto index = quint32(m_images.size());
    m_images.push_back(image);
    m_imageIndex.insert(image.cacheKey(), index);
    return index;
}

} // namespace platform::report
