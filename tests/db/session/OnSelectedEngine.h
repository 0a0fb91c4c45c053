#pragma once

#include "EngineTestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform::db::session::test {

// A session on the engine the suite runs on this time.
template<typename Base> class OnSelectedEngine : public Base
{
protected:
    void SetUp() override
    {
        if (!EngineTestDatabase::available())
            GTEST_SKIP() << "TALMO_TEST_PG_URI is not set: start a cluster with "
                            "scripts/pg-cluster.sh start DIR and export the URI it prints";
        session = database.open();
    }

    // Brazilian formats through a stored routine, the way the ERP sets its own.
    void useBrazilianNls() { session->execute("begin talmo.pkg_teste.nls_brasil; end;"); }

    EngineTestDatabase database;
    std::unique_ptr<Session> session;
};

} // namespace platform::db::session::test
