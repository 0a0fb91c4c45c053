#pragma once

#include <QString>

#include <optional>

namespace reports {

// The look-ups behind the filter screen's code fields, shared by the screen's exit checks and
// the batch run so that both describe and refuse a code the same way. Each asks the database
// through its own query on the alias Data_Base; database errors reach the caller, except that
// a typed code the code column cannot hold (letters for a numeric code) is no code at all.
namespace CodeChecks {

// The description of a cost object, or empty when no cost object has the code.
QString costObjectDescription(const QString &codeText);
// Whether the cost object is active ("ativo" not 0); true when no row has the code.
bool costObjectActive(const QString &codeText);

struct Account
{
    QString description;
    bool active = false;
    bool financial = false;
    double groupCode = 0;
};
// The account with the code, or none.
std::optional<Account> account(double code);

// The kind's description when it exists and the session's user may use it; empty otherwise.
QString kindDescription(const QString &kindText);
// The condition that narrows kinds to the ones the session's user may use (for "E" aliases).
QString kindPermissionCondition();

// The index's description, or empty.
QString indexDescription(const QString &indexText);
// The supplier's corporate name, or empty.
QString supplierDescription(double code);

} // namespace CodeChecks

} // namespace reports
