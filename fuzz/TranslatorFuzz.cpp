// Feeds arbitrary text to the translator: every input must come back as a translation or an
// OracleError, never as a crash, a hang, another exception or undefined behaviour.
#include "TestCatalog.h"

#include "platform/db/oracle/OracleError.h"
#include "platform/db/oracle/Translator.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace platform::db::oracle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const Translator translator(talmo::tests::testCatalog());
    static const BindTypes bindTypes { { "D", DataType::Date },
                                       { "N", DataType::Number },
                                       { "DATA_BASE", DataType::Date },
                                       { "EMPRESA", DataType::Number } };
    const std::string_view sql(reinterpret_cast<const char *>(data), size);
    bindNames(sql);
    isSetRole(sql);
    try {
        translator.translate(sql, bindTypes);
    } catch (const OracleError &) {
        // Bad input is reported with Oracle's codes: the expected outcome for most inputs.
    }
    return 0;
}
