#pragma once

#include "modules/module_function.h"

#include <string>

namespace modules {

// What a module's entry function hands out, loaded on first use and kept
// until the program ends: the print module's printer and the export
// module's writers. A module that failed to load is tried again on the next
// call; its failure is raised as what failure makes of the system's reason.
// Each interface has its module of its own, so the one kept pointer is
// per interface.
template <typename Interface, typename Failure>
Interface& LoadedModule(const char* moduleFile, const char* entryName, Failure failure)
{
    static Interface* loaded = nullptr;
    if (loaded != nullptr)
        return *loaded;
    const ModuleFunction entry = LoadModuleFunction(moduleFile, entryName);
    if (entry.address == nullptr)
        throw failure(entry.problem);
    loaded = &reinterpret_cast<Interface& (*)()>(entry.address)();
    return *loaded;
}

} // namespace modules
