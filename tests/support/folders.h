// The folders that tests read from and write to.
#pragma once

#include <filesystem>

std::filesystem::path BuildFolder();
std::filesystem::path SourceFolder();

// A fresh folder that is removed, with all in it, when this ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
