/*
 * Puts a wrapper before each of six file calls, which asks the living FailingDisk, through one
 * atomic pointer, whether the call may go ahead. Allow records the call, then tries the refusals
 * and after them the mishap. It sets errno before it answers false, and the wrapper then returns
 * -1 without making the real call. With no FailingDisk alive, calls pass straight through.
 */
#include "support/failing_disk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <filesystem>

#include <fcntl.h>

namespace {

std::atomic<FailingDisk*> activeDisk = nullptr;

bool Allowed(const char* call, const char* path = "") {
    FailingDisk* disk = activeDisk;
    return !disk || disk->Allow(call, path);
}

}  // namespace

FailingDisk::FailingDisk(Mishap mishap, std::size_t step) : mishap(mishap), step(step) {
    activeDisk = this;
}

FailingDisk::FailingDisk(std::vector<Refusal> refusals) : mishap(Mishap::None), step(0), refusals(std::move(refusals)) {
    activeDisk = this;
}

FailingDisk::~FailingDisk() {
    activeDisk = nullptr;
}

// Compares only the last part of the path. The first refusal that fits decides and uses up one of
// its times: with 2, two calls fail and the third passes it by. The caller must hold the mutex,
// since the counts change here.
bool FailingDisk::IsRefused(std::string_view call, std::string_view path) {
    const std::string name = std::filesystem::path(path).filename();
    for (Refusal& refusal : refusals) {
        if (refusal.call != call || refusal.times == 0 || (!refusal.name.empty() && refusal.name != name)) continue;
        if (refusal.times > 0) --refusal.times;
        errno = refusal.error;
        return true;
    }
    return false;
}

bool FailingDisk::Allow(const char* call, const char* path) {
    if (mishap == Mishap::Full) {
        if (std::string_view(call) != "write") return true;
        errno = ENOSPC;
        return false;
    }
    {
        const std::scoped_lock lock(mutex);
        // Recorded before the checks, so the size is this call's number plus one: step 2 strikes
        // when the size is 3. Refused calls count as well.
        calls.emplace_back(call);
        if (IsRefused(call, path)) return false;
        if (mishap == Mishap::FillsUp && calls.size() > step && std::string_view(call) == "write") {
            errno = ENOSPC;
            return false;
        }
        if (mishap != Mishap::None && mishap != Mishap::FillsUp && calls.size() == step + 1) {
            // SIGKILL cannot be caught, so the process ends before the real call, with no
            // destructors run.
            if (mishap == Mishap::Kill) std::raise(SIGKILL);
            errno = ENOSPC;
            return false;
        }
    }
    // The lock is released by now, so a hook that holds this call up does not block those of other
    // threads.
    if (beforeCall) beforeCall(call, path);
    return true;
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
    // The caller passes a mode only along with O_CREAT; without it there is no argument to read.
    const mode_t mode = flags & O_CREAT ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    return Allowed("open", path) ? __real_open(path, flags, mode) : -1;
}

ssize_t __wrap_write(int file, const void* data, size_t size) {
    // Makes callers go on after a partial write: 5000 bytes take three calls, of 2000, 2000 and
    // 1000, and each counts as a step.
    constexpr size_t shortWrite = 2000;
    return Allowed("write") ? __real_write(file, data, activeDisk ? std::min(size, shortWrite) : size) : -1;
}

int __wrap_fsync(int file) {
    return Allowed("fsync") ? __real_fsync(file) : -1;
}

int __wrap_rename(const char* from, const char* to) {
    return Allowed("rename", from) ? __real_rename(from, to) : -1;
}

int __wrap_linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    return Allowed("linkat", from) ? __real_linkat(fromFolder, from, toFolder, to, flags) : -1;
}

int __wrap_unlink(const char* path) {
    return Allowed("unlink", path) ? __real_unlink(path) : -1;
}
}
