// Replaces files on another thread, at once and in the order asked for, so that no frame waits for the disk.
#pragma once

#include <functional>

#include "base/event.h"
#include "base/files.h"

namespace DiskWriter {

// Runs on the main thread. `failure` is empty when the content is safely on the disk.
using Answer = std::function<void(const std::string& failure)>;

// As ReplaceFile. When the last write that is still waiting is of the same file, this one takes its place and answers
// for both, so a slow disk builds up no backlog.
void Replace(const std::filesystem::path& path, Bytes content, Answer answer);

// Waits for every write and gives the answers. Call it before reading or removing such a file.
void Finish();

// Raised on the main thread, before the answer, when a write fails while every other file is fine: once for each
// spell of trouble, which lasts until each file that failed in it has been written. It gives the failure.
Event<std::string>& OnTroubleBegan();

}  // namespace DiskWriter
