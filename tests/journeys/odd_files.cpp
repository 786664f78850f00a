/*
 * Makes the odd things that can stand where a data file is expected, and takes the snapshots that
 * show whether anything else changed. The constructor of Elsewhere lays out the targets, MakeOdd
 * then leads links to them, and a Listing from before the game runs is compared with one from
 * after. Making and listing them never opens a pipe or a device.
 */
#include "journeys/odd_files.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

// The names follow the order of the enum, which serves as the index: Folder is 8 and gives
// "folder". A new oddity needs its name at the same position.
const char* Named(Oddity oddity) {
    const char* names[] = {
        "dangling link",  "link loop", "link to a folder", "link to a pipe", "link to /dev/zero", "link to /dev/null",
        "link to a file", "pipe",      "folder",           "unreadable",     "no links",          "no links and full",
        "read-only"};
    return names[static_cast<int>(oddity)];
}

std::map<std::string, std::string> Listing(const fs::path& folder) {
    std::map<std::string, std::string> listing;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Looks at the link itself, so that a dangling or looping one is listed instead of
        // followed.
        const fs::file_status status = fs::symlink_status(entry.path());
        std::string what = std::to_string(static_cast<int>(status.type()));
        // Reading anything else could hang: a pipe waits for a writer.
        if (status.type() == fs::file_type::regular) what += AsText(ReadFile(entry.path()));
        listing[fs::relative(entry.path(), folder)] = what;
    }
    return listing;
}

namespace {

bool IsCharacterDevice(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 && S_ISCHR(status.st_mode);
}

}  // namespace

bool AreDevicesThere() {
    return IsCharacterDevice("/dev/zero") && IsCharacterDevice("/dev/null");
}

Elsewhere::Elsewhere() {
    fs::create_directory(Path() / "folder");
    ReplaceFile(Path() / "folder/inside", AsBytes("the player's"));
    mkfifo((Path() / "pipe").c_str(), 0600);
}

void Elsewhere::MakeOdd(const fs::path& path, Oddity oddity, const Bytes& original) const {
    const auto link = [&path](const fs::path& to) { fs::create_symlink(to, path); };
    switch (oddity) {
        case Oddity::DanglingLink: link(Path() / "nothing"); break;
        // The target is the link's own name, looked up in its own folder, so it leads back to
        // itself.
        case Oddity::LinkLoop: link(path.filename()); break;
        case Oddity::LinkToFolder: link(Path() / "folder"); break;
        case Oddity::LinkToPipe: link(Path() / "pipe"); break;
        case Oddity::LinkToZero: link("/dev/zero"); break;
        case Oddity::LinkToNull: link("/dev/null"); break;
        case Oddity::LinkToFile:
            // This writes into the outside folder, so a snapshot of it must be taken afterwards.
            ReplaceFile(Path() / path.filename(), original);
            link(Path() / path.filename());
            break;
        case Oddity::Pipe: mkfifo(path.c_str(), 0600); break;
        case Oddity::Folder:
            fs::create_directory(path);
            ReplaceFile(path / "inside", AsBytes("the player's"));
            break;
        default: break;
    }
}
