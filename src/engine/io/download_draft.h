// The file that a download grows in, so that half a download never has the name of a whole one.
#pragma once

#include <fstream>

#include "base/files.h"

// Operations throw when the disk refuses. A draft that is not committed is removed.
class DownloadDraft {
public:
    explicit DownloadDraft(std::filesystem::path target);
    DownloadDraft(const DownloadDraft&) = delete;
    DownloadDraft& operator=(const DownloadDraft&) = delete;
    ~DownloadDraft();

    void Append(ByteView bytes);
    // Flushes, and renames the draft to its target. Any thread may do this.
    void Commit();

    static void RemoveAll(const std::filesystem::path& folder);

private:
    void RequireWritten() const;

    std::filesystem::path target;
    std::filesystem::path path;
    std::ofstream stream;
};
