#pragma once

#include "platform/report/Band.h"

#include <QString>

namespace platform::report {

// Rows that share a break field's value. The header prints before the group's first row, the
// footer after its last; a group may start on a new page.
class Group
{
public:
    explicit Group(QString breakField);

    const QString &breakField() const { return m_breakField; }
    bool startsOnNewPage() const { return m_newPage; }
    void setStartOnNewPage(bool on) { m_newPage = on; }

    Band &header() { return m_header; }
    Band &footer() { return m_footer; }
    const Band &header() const { return m_header; }
    const Band &footer() const { return m_footer; }

private:
    QString m_breakField;
    bool m_newPage = false;
    Band m_header;
    Band m_footer;
};

} // namespace platform::report
