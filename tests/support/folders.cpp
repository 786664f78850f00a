/*
 * Gives the build and source folders, fixed when the tests are compiled, and manages temporary
 * ones.
 */
#include "support/folders.h"

#include <cstdlib>
#include <stdexcept>

std::filesystem::path BuildFolder() {
    return BUILD_FOLDER;
}

std::filesystem::path SourceFolder() {
    return SOURCE_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "velvet-kite-XXXXXX";
    // Writes the unique name into the pattern itself, so the path is taken afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
