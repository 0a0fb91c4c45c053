#pragma once

#include "platform/db/Param.h"

#include <QStringList>

#include <deque>

namespace platform::db {

// The parameters of a statement, one per distinct name (names compared without regard to
// case), in order of first appearance.
class Params
{
public:
    int count() const { return int(m_params.size()); }
    Param &at(int index) { return m_params.at(std::size_t(index)); }
    const Param &at(int index) const { return m_params.at(std::size_t(index)); }

    Param *findParam(const QString &name);
    const Param *findParam(const QString &name) const;
    // Throws DatabaseError naming the parameter when there is none.
    Param &paramByName(const QString &name);

    // Rebuilds the list for new names; values are not kept (the statement changed).
    void rebuild(const QStringList &names);
    // Copies values and types from another list, by name.
    void assignValues(const Params &other);

private:
    std::deque<Param> m_params; // stable addresses for callers holding a Param&
};

} // namespace platform::db
