#pragma once

// The ERP database's public face: the embedded server with its catalog and routines, the
// creation of a database file, and the reading of Oracle-dialect scripts.
#include "erpdb/CreateDatabase.h"
#include "erpdb/ErpServer.h"
#include "erpdb/SqlScript.h"
