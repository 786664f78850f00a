#include "engine/io/download_draft.h"

#include "base/shared_state.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* draftExtension = ".downloading";

// Two downloads of one name may run at once.
struct DraftNumbers {
    int last = 0;
};

// A folder that has a draft's name is not the game's to take away, and is passed over.
fs::path FreeDraftPath(const fs::path& target) {
    constexpr int otherNames = 8;
    fs::path path;
    std::error_code unknown;
    for (int tries = 0; tries <= otherNames && (path.empty() || fs::is_directory(fs::symlink_status(path, unknown)));
         ++tries) {
        path = target.string() + "." + std::to_string(++Shared<DraftNumbers>().last) + draftExtension;
    }
    return path;
}

}  // namespace

DownloadDraft::DownloadDraft(fs::path file) : target(std::move(file)), path(FreeDraftPath(target)) {
    Written([this] { this->file.emplace(path); });
}

DownloadDraft::~DownloadDraft() {
    file.reset();
    std::error_code ignored;
    fs::remove(path, ignored);
}

void DownloadDraft::Append(ByteView bytes) {
    Written([this, bytes] { file->Append(bytes); });
    size += bytes.size();
}

void DownloadDraft::Restart() {
    size = 0;
    if (isWhole) return Written([this] { file->Empty(); });
    // A draft that the disk refused before is begun anew.
    file.reset();
    isWhole = true;
    Written([this] { file.emplace(path); });
}

void DownloadDraft::Commit() {
    Written([this] { file->Close(); });
    CommitFile(path, target);
}

void DownloadDraft::RemoveAll(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == draftExtension) fs::remove(entry.path(), ignored);
    }
}

void DownloadDraft::Written(const std::function<void()>& step) {
    try {
        if (isWhole) step();
    } catch (const std::system_error&) {
        isWhole = false;
    }
    if (!isWhole) throw std::runtime_error("Unable to write data");
}
