#pragma once

// The entry points of the report module library, as the host calls them. The handle is the
// host's open database session (pointer-sized); the reserved arguments are accepted and
// ignored. Errors of the exports' own steps reach the caller as exceptions derived from
// platform::Error.

#include <cstdint>
#include <cstdio>

#if defined(TALMO_BUILDING_MODULE)
#define TALMO_MODULE_EXPORT __attribute__((visibility("default")))
#else
#define TALMO_MODULE_EXPORT
#endif

extern "C" {

// Attaches the module to the host's session: installs the error window as the exception
// handler, adopts the handle, takes the host's session parameters and picks the language.
TALMO_MODULE_EXPORT void DBSync(std::intptr_t reserved1, void *handle, std::intptr_t reserved2);

// Creates and shows one report window: modally (after the server-clock check) when modal is
// not 0, modelessly otherwise.
TALMO_MODULE_EXPORT void Ex_F_RTituloPagarObjetoCusto(std::intptr_t reserved, unsigned char modal);

// Releases the module-wide windows and the data module before the host unloads the library.
TALMO_MODULE_EXPORT void LibExit();

// Runs the report without a window, for the host's command line: arguments are the report's
// filters and one output (--rows, --pdf FILE, --xlsx FILE); results go to out, errors as one
// line each to err. Returns the process exit status (0, 1 failure, 2 usage).
TALMO_MODULE_EXPORT int TalmoRunReport(int argc, const char *const *argv, std::FILE *out,
                                       std::FILE *err);
}

// Function pointer types the host resolves with dlsym.
using DBSyncFunction = void (*)(std::intptr_t, void *, std::intptr_t);
using ExReportFunction = void (*)(std::intptr_t, unsigned char);
using LibExitFunction = void (*)();
using RunReportFunction = int (*)(int, const char *const *, std::FILE *, std::FILE *);
