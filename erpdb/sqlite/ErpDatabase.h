#pragma once

// The ERP database's public face: the embedded server with its catalog and routines, the
// creation of a database file, and the reading of Oracle-dialect scripts.
#include "erpdb/SqlScript.h"
#include "erpdb/sqlite/CreateDatabase.h"
#include "erpdb/sqlite/ErpServer.h"
