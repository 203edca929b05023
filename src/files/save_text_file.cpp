/*
 * Saves text through ReplacementFile, with the text's byte count as the new size, so a write in
 * place reserves and truncates to exactly that size.
 */
#include "files/save_text_file.h"

#include "files/replacement_file.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace files {

bool SaveTextFile(const std::string& path, std::string_view text)
{
    std::optional<ReplacementFile> replacement =
        ReplacementFile::CreateFor(path, static_cast<std::int64_t>(text.size()));
    if (!replacement)
        return false;
    replacement->File().WriteAll(std::as_bytes(std::span(text)));
    replacement->Commit();
    return true;
}

} // namespace files
