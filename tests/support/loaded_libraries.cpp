#include "support/loaded_libraries.h"

#include <link.h>

#include <string>
#include <vector>

namespace {

// The file names of every library the process has loaded so far.
std::vector<std::string> LoadedLibraries()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

} // namespace

bool IsLoaded(const char* library)
{
    for (const std::string& name : LoadedLibraries())
        if (name.find(library) != std::string::npos)
            return true;
    return false;
}
