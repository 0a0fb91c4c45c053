#include "platform/report/DataPipeline.h"

namespace platform::report {

DataPipeline::~DataPipeline() = default;

} // namespace platform::report
