#pragma once

#include <cstdio>

namespace module {

// The report without a window, for the host's command line (see TalmoRunReport).
int runReportBatch(int argc, const char *const *argv, std::FILE *out, std::FILE *err);

} // namespace module
