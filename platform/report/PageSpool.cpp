/*
 * Keeps pages in a temporary file and hands them back in the order they were appended. Each page
 * is one block preceded by its size in bytes; Writer builds it in memory and Reader takes it apart
 * in the same order. Fonts, names, components and images stay in tables in memory and the block
 * holds their indexes, so only the spool that wrote the file can read it. Every append must come
 * before the first next, which rewinds the file that both share.
 */
#include "platform/report/PageSpool.h"

#include "platform/core/Error.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace platform::report {

namespace {

// The variant's alternatives, in PageItem's order.
enum Kind : quint8 { Text, Line, Rect, Image };

[[noreturn]] void damaged()
{
    throw Error("The report's kept pages are damaged");
}

} // namespace

// Appends values to a page's block as they lie in memory. The block only grows, and is cut
// to what the page used when it is written.
class PageSpool::Writer
{
public:
    // The block is borrowed and reused from page to page. Writing starts again at its beginning,
    // so only the first used() bytes belong to the current page.
    explicit Writer(std::vector<char> &block) : m_block(block) {}

    template<class T> void put(const T &value)
    {
        // Raw bytes can only stand for types without owned data. Strings take the overload below;
        // fonts and images are stored as table indexes.
        static_assert(std::is_trivially_copyable_v<T>);
        copy(&value, sizeof value);
    }
    void put(const QString &text)
    {
        // The length counts UTF-16 units, so "abc" takes 4 + 6 = 10 bytes.
        put(quint32(text.size()));
        copy(text.constData(), std::size_t(text.size()) * sizeof(QChar));
    }
    std::size_t used() const { return m_used; }

private:
    void copy(const void *from, std::size_t size)
    {
        // Doubling keeps the number of reallocations low. The other operand covers an empty block
        // and a value larger than the doubling gives: with 90 of 100 bytes used, 150 more need
        // 240, not 200.
        if (m_used + size > m_block.size())
            m_block.resize(std::max(2 * m_block.size(), m_used + size));
        std::memcpy(m_block.data() + m_used, from, size);
        m_used += size;
    }

    std::vector<char> &m_block;
    std::size_t m_used = 0;
};

// Reads a block back in the order it was written; running past its end means it is damaged.
class PageSpool::Reader
{
public:
    // The size is passed separately because the reused block may be longer than the page in it.
    Reader(const std::vector<char> &block, std::size_t size)
        : m_at(block.data())
        , m_end(m_at + size)
    {
    }

    template<class T> T get()
    {
        static_assert(std::is_trivially_copyable_v<T>);
        T value;
        take(&value, sizeof value);
        return value;
    }
    QString text()
    {
        const auto size = get<quint32>();
        QString text(qsizetype(size), Qt::Uninitialized);
        take(text.data(), size * sizeof(QChar));
        return text;
    }
    bool atEnd() const { return m_at == m_end; }

private:
    void take(void *to, std::size_t size)
    {
        // Comparing with what remains before moving keeps m_at from ever passing m_end.
        if (std::size_t(m_end - m_at) < size)
            damaged();
        std::memcpy(to, m_at, size);
        m_at += size;
    }

    const char *m_at;
    const char *m_end;
};

PageSpool::PageSpool()
{
    if (!m_file.open())
        throw Error("Cannot keep the report's pages on a temporary file: "
                    + m_file.errorString().toStdString());
}

void PageSpool::append(const Page &page)
{
    Writer out(m_block);
    out.put(qint32(page.number()));
    out.put(page.size());
    out.put(quint32(page.items().size()));
    for (const PageItem &item : page.items()) {
        // The variant's index is the tag that next switches on, so a change to PageItem's order
        // needs the same change in Kind.
        out.put(quint8(item.index()));
        std::visit([this, &out](const auto &entry) { write(out, entry); }, item);
    }
    // The size is known only once the block is complete, yet goes to the file first so that next
    // knows how much to read.
    const auto size = quint32(out.used());
    if (m_file.write(reinterpret_cast<const char *>(&size), sizeof size) != sizeof size
        || m_file.write(m_block.data(), size) != qint64(size))
        throw Error("Cannot keep the report's pages on a temporary file: "
                    + m_file.errorString().toStdString());
    ++m_pagesKept;
}

std::optional<Page> PageSpool::next()
{
    // The first call switches from writing to reading: what is still buffered must reach the file
    // before going back to its start.
    if (!m_reading) {
        m_reading = true;
        if (!m_file.flush() || !m_file.seek(0))
            throw Error("Cannot read back the report's pages: " + m_file.errorString().toStdString());
    }
    // The count of pages decides the end, so a file that ends early is reported as damaged instead
    // of passing for the last page.
    if (m_pagesRead == m_pagesKept)
        return std::nullopt;
    quint32 size = 0;
    if (m_file.read(reinterpret_cast<char *>(&size), sizeof size) != sizeof size)
        damaged();
    if (m_block.size() < size)
        m_block.resize(size);
    if (m_file.read(m_block.data(), size) != qint64(size))
        damaged();

    Reader in(m_block, size);
    const auto number = in.get<qint32>();
    const auto paper = in.get<QSizeF>();
    const auto count = in.get<quint32>();
    Page page(number, paper);
    page.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        switch (in.get<quint8>()) {
        case Text:
            page.add(readText(in));
            break;
        case Line:
            page.add(in.get<LineItem>());
            break;
        case Rect:
            page.add(in.get<RectItem>());
            break;
        case Image:
            page.add(readImage(in));
            break;
        default:
            damaged();
        }
    }
    // Bytes left over mean that the items were not read the way they were written.
    if (!in.atEnd())
        damaged();
    ++m_pagesRead;
    return page;
}

void PageSpool::write(Writer &out, const TextRun &run)
{
    // readText must read these fields in exactly this order and with the same types.
    out.put(run.text);
    out.put(fontIndex(run.font));
    out.put(run.box);
    out.put(run.alignment.toInt());
    out.put(nameIndex(run.name));
    // The flag is always written; the four fields after it are there only when it is true, and
    // readText relies on that.
    out.put(bool(run.countedLater));
    if (const std::optional<CountedLater> &later = run.countedLater) {
        // The table keeps the bare pointer, so the component must outlive the use of the pages
        // read back.
        out.put(componentIndex(later->component));
        out.put(qint32(later->pageNumber));
        out.put(qint32(later->run));
        out.put(later->bandOrigin);
    }
}

TextRun PageSpool::readText(Reader &in) const
{
    TextRun run;
    run.text = in.text();
    const auto font = in.get<quint32>();
    run.box = in.get<QRectF>();
    run.alignment = Qt::Alignment::fromInt(in.get<int>());
    const auto name = in.get<quint32>();
    // Both indexes are checked before either table is touched.
    if (font >= m_fonts.size() || name >= quint32(m_names.size()))
        damaged();
    run.font = m_fonts[font];
    run.name = m_names[name];
    if (in.get<bool>()) {
        const auto component = in.get<quint32>();
        if (component >= m_components.size())
            damaged();
        const auto pageNumber = in.get<qint32>();
        const auto index = in.get<qint32>();
        run.countedLater
            = CountedLater { m_components[component], pageNumber, index, in.get<QPointF>() };
    }
    return run;
}

void PageSpool::write(Writer &out, const LineItem &line)
{
    out.put(line);
}

void PageSpool::write(Writer &out, const RectItem &rect)
{
    out.put(rect);
}

void PageSpool::write(Writer &out, const ImageItem &image)
{
    out.put(image.box);
    out.put(image.target);
    // The pixels stay in memory once, however many pages show the image.
    out.put(imageIndex(image.image));
}

ImageItem PageSpool::readImage(Reader &in) const
{
    ImageItem image;
    image.box = in.get<QRectF>();
    image.target = in.get<QRectF>();
    const auto index = in.get<quint32>();
    if (index >= m_images.size())
        damaged();
    image.image = m_images[index];
    return image;
}

// A page's texts share a handful of fonts, most often the one before.
quint32 PageSpool::fontIndex(const QFont &font)
{
    // The bounds test covers the empty table before the first font. isCopyOf only compares shared
    // data, which is cheaper than the full comparison the search below falls back on.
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
    if (const auto found = m_nameIndex.constFind(name); found != m_nameIndex.cend())
        return *found;
    // The size before appending is the new entry's position: with three names kept, the fourth
    // gets index 3. List and hash must grow together.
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
    // The cache key is the same for copies that share their pixels. Equal images loaded separately
    // have different keys and take an entry each.
    if (const auto found = m_imageIndex.constFind(image.cacheKey()); found != m_imageIndex.cend())
        return *found;
    const auto index = quint32(m_images.size());
    m_images.push_back(image);
    m_imageIndex.insert(image.cacheKey(), index);
    return index;
}

} // namespace platform::report
