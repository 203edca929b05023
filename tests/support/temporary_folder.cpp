/*
 * Creates a uniquely named folder with mkdtemp on construction and removes it with all its
 * contents on destruction. Copying is deleted, so only one object removes it, and files are
 * addressed by name inside it.
 */
#include "support/temporary_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp fills in the XXXXXX in place, hence the writable buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "parzello-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::Path(std::string_view name) const
{
    return (std::filesystem::path(path_) / name).string();
}

void TemporaryFolder::Write(std::string_view name, const std::string& bytes) const
{
    std::ofstream(Path(name), std::ios::binary) << bytes;
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ifstream file(Path(name), std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TemporaryFolder::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
