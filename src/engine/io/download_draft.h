// The file that a download grows in, so that half a download never has the name of a whole one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/files.h"

// Operations throw when the disk refuses. A draft that is not committed is removed.
class DownloadDraft {
public:
    explicit DownloadDraft(std::filesystem::path target);
    DownloadDraft(const DownloadDraft&) = delete;
    DownloadDraft& operator=(const DownloadDraft&) = delete;
    ~DownloadDraft();

    void Append(ByteView bytes);
    // Empties it, for an answer that starts over.
    void Restart();
    // Flushes, and renames the draft to its target. Any thread may do this.
    void Commit();

    // What has been appended since it was made or restarted.
    std::uint64_t Size() const { return size; }
    // Every byte appended is in it: the disk has refused none.
    bool IsWhole() const { return isWhole; }

    static void RemoveAll(const std::filesystem::path& folder);

private:
    // Runs a step of writing, and throws when the disk refuses it.
    void Written(const std::function<void()>& step);

    std::filesystem::path target;
    std::filesystem::path path;
    std::optional<DraftFile> file;
    bool isWhole = true;
    std::uint64_t size = 0;
};

// What a download that was cut off leaves for the next try at its address, so that the next try asks only for the rest
// of the same file. Dropping it removes the draft.
struct DownloadLeftover {
    std::string url;
    std::shared_ptr<DownloadDraft> draft;
    // As the answer declared it.
    std::uint64_t totalBytes = 0;
    // The answer's own names for this version of the file; empty when it gave none.
    std::string entityTag;
    std::string lastModified;
};
