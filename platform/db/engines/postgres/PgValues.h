#pragma once

#include "platform/db/values/Value.h"

#include <string>
#include <vector>

namespace platform::db::postgres {

// Binds as the server's parameters: numbers as numeric text, dates as timestamp text, texts
// as text, blobs as binary bytea; a NULL keeps its type (none when it has none).
class ParamArrays
{
public:
    explicit ParamArrays(const std::vector<values::Value> &params);

    const unsigned *types() const { return m_types.data(); }
    const char *const *values() const { return m_values.data(); }
    const int *lengths() const { return m_lengths.data(); }
    const int *formats() const { return m_formats.data(); }

private:
    std::vector<std::string> m_texts;
    std::vector<unsigned> m_types;
    std::vector<const char *> m_values;
    std::vector<int> m_lengths;
    std::vector<int> m_formats;
};

// A column of a result row, in the server's text form, as the value of an Oracle type.
// A date's text is the canonical "YYYY-MM-DD HH:MM:SS"; a bytea's is its hex form.
values::Value valueOfText(const char *text, int length, oracle::DataType type);

} // namespace platform::db::postgres
