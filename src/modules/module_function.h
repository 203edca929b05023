#pragma once

#include <string>

namespace modules {

// A function exported by one of the program's modules, or why it cannot be
// had: the system's own reason, as dlerror() words it.
struct ModuleFunction {
    void* address = nullptr;
    std::string problem;
};

// Loads the module of that file name, found through the program's run path,
// and looks up the function of that name in it. A module once loaded stays
// until the program ends; one that failed is tried afresh on the next call.
ModuleFunction LoadModuleFunction(const char* moduleFile, const char* functionName);

} // namespace modules
