/*
 * Turns the set into polygon file text and saves it with SaveTextFile.
 */
#include "files/save_polygon_file.h"

#include "files/polygon_file.h"
#include "files/save_text_file.h"

namespace files {

bool SavePolygonFile(const std::string& path, const polygon::PolygonSet& set)
{
    return SaveTextFile(path, PolygonFileText(set));
}

} // namespace files
