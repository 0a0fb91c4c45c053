#include "platform/db/Params.h"

#include "platform/db/DatabaseError.h"

namespace platform::db {

Param *Params::findParam(const QString &name)
{
    for (Param &param : m_params)
        if (param.name().compare(name, Qt::CaseInsensitive) == 0)
            return &param;
    return nullptr;
}

const Param *Params::findParam(const QString &name) const
{
    return const_cast<Params *>(this)->findParam(name);
}

Param &Params::paramByName(const QString &name)
{
    if (Param *param = findParam(name))
        return *param;
    throw DatabaseError("Parameter '" + name.toStdString() + "' not found");
}

void Params::rebuild(const QStringList &names)
{
    m_params.clear();
    for (const QString &name : names)
        if (!findParam(name))
            m_params.emplace_back(name);
}

void Params::assignValues(const Params &other)
{
    for (const Param &source : other.m_params)
        if (Param *target = findParam(source.name())) {
            target->setDataType(source.dataType());
            target->setValue(source.value());
        }
}

} // namespace platform::db
