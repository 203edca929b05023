/*
 * Reports whether any loaded library's file name contains the given text.
 */
#include "support/loaded_library.h"

#include <link.h>

#include <cstring>

bool IsLoaded(const char* library)
{
    // A nonzero callback result ends dl_iterate_phdr at the first match and becomes its return
    // value, so nonzero means found.
    return dl_iterate_phdr(
               [](dl_phdr_info* info, size_t, void* part) {
                   return std::strstr(info->dlpi_name, static_cast<const char*>(part)) != nullptr
                              ? 1
                              : 0;
               },
               const_cast<char*>(library)) != 0;
}
