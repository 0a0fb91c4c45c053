// Times the creation of the ERP database with demo data on a PostgreSQL server:
//   server_db_init URI [TITLES [SEED]]
// URI names an existing, empty database. Prints the titles and the seconds taken; the role
// password comes from the settings (TALMO_ROLE_PASSWORD), as for `talmo db init`.
#include "erpdb/postgres/CreateServerDatabase.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s URI [TITLES [SEED]]\n", argv[0]);
        return 2;
    }
    try {
        erpdb::DatabaseSetup setup;
        setup.demo = erpdb::DemoData::Options {};
        if (argc > 2)
            setup.demo->titles = std::stoll(argv[2]);
        if (argc > 3)
            setup.demo->seed = std::stoull(argv[3]);
        const auto start = std::chrono::steady_clock::now();
        erpdb::postgres::createServerDatabase(argv[1], setup);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        std::printf("%lld titles in %.1f s\n", static_cast<long long>(setup.demo->titles),
                    seconds.count());
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "server_db_init: %s\n", e.what());
        return 1;
    }
}
