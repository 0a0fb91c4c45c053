#pragma once

#include "platform/report/QueryPipeline.h"

namespace framework {

// The report's rows read from a query that a window shows at the same time: a run opens the
// query only when it is closed and then closes it again, and puts the current row back where
// the window had it, so printing leaves the window's grid as it was.
class DataSourcePipeline : public platform::report::QueryPipeline
{
public:
    explicit DataSourcePipeline(platform::db::Query &query);

    void open() override;
    void close() noexcept override;

private:
    bool m_openedByRun = false;
    int m_windowRow = -1;
};

} // namespace framework
