#include "framework/inconsistency/DataSourcePipeline.h"

#include "platform/db/Query.h"

namespace framework {

DataSourcePipeline::DataSourcePipeline(platform::db::Query &query)
    : QueryPipeline(query)
{
}

void DataSourcePipeline::open()
{
    m_openedByRun = !query().isActive();
    m_windowRow = query().currentRow();
    QueryPipeline::open();
}

void DataSourcePipeline::close() noexcept
{
    if (m_openedByRun) {
        QueryPipeline::close();
        return;
    }
    try {
        if (m_windowRow >= 0)
            query().setCurrentRow(m_windowRow);
    } catch (...) {
        // The row was fetched before the run; moving back to it reads nothing that can fail.
    }
}

} // namespace framework
