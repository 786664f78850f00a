// What a file of the data folder can be other than a file, made in its place, and how to see that nothing beyond the
// data folder was touched meanwhile.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "base/files.h"
#include "support/folders.h"

enum class Oddity {
    DanglingLink,
    LinkLoop,
    LinkToFolder,
    LinkToPipe,
    LinkToZero,
    LinkToNull,
    LinkToFile,
    Pipe,
    Folder,
    Unreadable,
    NoLinks,
    NoLinksFull,
    ReadOnly,
};

const char* Named(Oddity oddity);

// Names, kinds and contents of everything in a folder.
std::map<std::string, std::string> Listing(const std::filesystem::path& folder);

// Neither /dev/zero nor /dev/null has been replaced.
bool AreDevicesThere();

// A folder elsewhere, with a folder and a pipe of the player's in it, for links to lead to.
class Elsewhere {
public:
    Elsewhere();

    const std::filesystem::path& Path() const { return folder.Path(); }
    // Puts a link, a pipe or a folder in the place of `path`, which must be free; a link to a file leads to one that
    // holds `original`. Nothing for the other oddities, which the disk brings about.
    void MakeOdd(const std::filesystem::path& path, Oddity oddity, const Bytes& original) const;

private:
    TemporaryFolder folder;
};
