// Any bytes given to the polygon-file reader end in a sound set that the
// writer gives back as it is, or in a reason; never in a crash, a hang or an
// allocation out of proportion to the file.
#include "files/polygon_file.h"
#include "polygon/set_problem.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const files::PolygonFileContent content = files::ReadPolygonFile(text);
    Check(content.set.has_value() != content.error.has_value());
    if (content.set) {
        Check(polygon::FindSetProblems(*content.set).empty());
        const files::PolygonFileContent again =
            files::ReadPolygonFile(files::PolygonFileText(*content.set));
        Check(again.set.has_value() && *again.set == *content.set);
    }
    return 0;
}
