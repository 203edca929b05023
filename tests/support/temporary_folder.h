#pragma once

#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test ends, with small helpers for whole-file contents.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string Path(std::string_view name) const;
    void Write(std::string_view name, const std::string& bytes) const;
    std::string Read(std::string_view name) const;
    // The names in the folder, sorted: shows a file left behind.
    std::vector<std::string> Names() const;

private:
    std::string path_;
};
