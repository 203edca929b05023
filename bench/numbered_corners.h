#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Corner names E1, E2, … for the benchmarks' large plots.
inline std::vector<std::string> NumberedCorners(std::size_t count)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < count; ++i) {
        // Appended, not "E" + …: GCC 12 warns falsely (-Wrestrict) about
        // inserting before a string at -O3.
        std::string name(1, 'E');
        name += std::to_string(i + 1);
        names.push_back(std::move(name));
    }
    return names;
}
