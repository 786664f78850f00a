#include "support/failing_disk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <string_view>

#include <fcntl.h>

namespace {

std::atomic<FailingDisk*> activeDisk = nullptr;

bool Allowed(const char* call) {
    FailingDisk* disk = activeDisk;
    return !disk || disk->Allow(call);
}

}  // namespace

FailingDisk::FailingDisk(Mishap mishap, std::size_t step) : mishap(mishap), step(step) {
    activeDisk = this;
}

FailingDisk::~FailingDisk() {
    activeDisk = nullptr;
}

bool FailingDisk::Allow(const char* call) {
    if (mishap == Mishap::Full) {
        if (std::string_view(call) != "write") return true;
        errno = ENOSPC;
        return false;
    }
    const std::scoped_lock lock(mutex);
    calls.emplace_back(call);
    if (mishap == Mishap::FillsUp) {
        if (calls.size() <= step || std::string_view(call) != "write") return true;
        errno = ENOSPC;
        return false;
    }
    if (mishap == Mishap::None || calls.size() != step + 1) return true;
    if (mishap == Mishap::Kill) std::raise(SIGKILL);
    errno = ENOSPC;
    return false;
}

extern "C" {

int __real_open(const char* path, int flags, ...);
ssize_t __real_write(int file, const void* data, size_t size);
int __real_fsync(int file);
int __real_rename(const char* from, const char* to);
int __real_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags);
int __real_unlink(const char* path);

int __wrap_open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return Allowed("open") ? __real_open(path, flags, mode) : -1;
}

ssize_t __wrap_write(int file, const void* data, size_t size) {
    constexpr size_t shortWrite = 2000;
    return Allowed("write") ? __real_write(file, data, activeDisk ? std::min(size, shortWrite) : size) : -1;
}

int __wrap_fsync(int file) {
    return Allowed("fsync") ? __real_fsync(file) : -1;
}

int __wrap_rename(const char* from, const char* to) {
    return Allowed("rename") ? __real_rename(from, to) : -1;
}

int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    return Allowed("linkat") ? __real_linkat(fromFolder, from, toFolder, to, flags) : -1;
}

int __wrap_unlink(const char* path) {
    return Allowed("unlink") ? __real_unlink(path) : -1;
}
}
