#include "files/save_polygon_file.h"

#include "files/polygon_file.h"
#include "files/replacement_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace files {

bool SavePolygonFile(const std::string& path, const polygon::PolygonSet& set)
{
    const std::string text = PolygonFileText(set);
    std::optional<ReplacementFile> replacement =
        ReplacementFile::CreateFor(path, static_cast<std::int64_t>(text.size()));
    if (!replacement)
        return false;
    replacement->File().WriteAll(std::as_bytes(std::span(text)));
    replacement->Commit();
    return true;
}

} // namespace files
