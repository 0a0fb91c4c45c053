#pragma once

#include "platform/report/PageItem.h"

#include <QSizeF>

#include <vector>

namespace platform::report {

// One generated page: its number, its paper size in millimetres and its display list in
// drawing order.
class Page
{
public:
    Page(int number, QSizeF size);

    int number() const { return m_number; }
    QSizeF size() const { return m_size; }
    const std::vector<PageItem> &items() const { return m_items; }
    std::vector<PageItem> &items() { return m_items; }
    void add(PageItem item) { m_items.push_back(std::move(item)); }
    void reserve(std::size_t count) { m_items.reserve(count); }

    std::vector<const TextRun *> texts() const;
    // The first text run that reads `text` exactly, or null.
    const TextRun *findText(const QString &text) const;
    // The first text run printed by the named component, or null.
    const TextRun *findByName(const QString &name) const;

private:
    int m_number;
    QSizeF m_size;
    std::vector<PageItem> m_items;
};

} // namespace platform::report
