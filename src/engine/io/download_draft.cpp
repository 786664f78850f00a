#include "engine/io/download_draft.h"

#include "base/shared_state.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* draftExtension = ".downloading";

// Two downloads of one name may run at once.
struct DraftNumbers {
    int last = 0;
};

}  // namespace

DownloadDraft::DownloadDraft(fs::path file)
    : target(std::move(file)),
      path(target.string() + "." + std::to_string(++Shared<DraftNumbers>().last) + draftExtension),
      stream(path, std::ios::binary) {
    RequireWritten();
}

DownloadDraft::~DownloadDraft() {
    std::error_code ignored;
    fs::remove(path, ignored);
}

void DownloadDraft::Append(ByteView bytes) {
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    RequireWritten();
    size += bytes.size();
}

void DownloadDraft::Restart() {
    stream.close();
    stream.open(path, std::ios::binary | std::ios::trunc);
    size = 0;
    RequireWritten();
}

void DownloadDraft::Commit() {
    stream.close();
    RequireWritten();
    CommitFile(path, target);
}

void DownloadDraft::RemoveAll(const fs::path& folder) {
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        if (entry.path().extension() == draftExtension) fs::remove(entry.path(), ignored);
    }
}

void DownloadDraft::RequireWritten() const {
    if (!stream) throw std::runtime_error("Unable to write data");
}
