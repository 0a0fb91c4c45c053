#pragma once

#include <string>

namespace platform {

// The folder that holds the project's own shared libraries (this one among them): the build's
// lib folder, or the package's private library folder once installed. Empty when the loader
// cannot tell.
std::string libraryFolder();

} // namespace platform
