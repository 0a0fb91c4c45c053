#pragma once

#include "platform/db/oracle/Translator.h"
#include "platform/db/session/Session.h"

#include <map>
#include <string>
#include <vector>

namespace platform::db::session {

// The binds of one execution by name, without regard to case (a name given twice takes its
// last value). Each name has one value wherever the statement uses it.
class BindSet
{
public:
    explicit BindSet(const Binds &binds);

    // Each bind's type, for the translator (Unknown for an untyped NULL).
    oracle::BindTypes types() const;
    // The names and types, as a part of the translation cache's key.
    std::string signature() const;
    // The value bound to a name; ORA-01008 when the name has no value.
    const Value &value(const std::string &name) const;

private:
    std::map<std::string, const Value *, std::less<>> m_values; // by upper-case name
};

} // namespace platform::db::session
