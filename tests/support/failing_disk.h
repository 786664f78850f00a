// Makes one system call of the real file code go wrong. The linker routes those calls here (tests/CMakeLists.txt).
#pragma once

#include <mutex>
#include <string>
#include <vector>

class FailingDisk {
public:
    // A full disk fails every write from the start, as long as it lives, and counts no calls. A disk that fills up
    // fails every write from call number `step` on.
    enum class Mishap { None, Error, Kill, Full, FillsUp };

    // While this lives, call number `step`, counted from 0, meets the mishap; and writes take only part of their data.
    // The calls are open, write, fsync, rename, linkat and unlink.
    FailingDisk(Mishap mishap, std::size_t step = 0);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    // False when the call is to fail.
    bool Allow(const char* call);

    // True once a call has met the mishap.
    bool HasStruck() const { return mishap != Mishap::None && calls.size() > step; }

    std::vector<std::string> calls;

private:
    std::mutex mutex;
    Mishap mishap;
    std::size_t step;
};
