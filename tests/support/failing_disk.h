// Makes system calls of the real file code go wrong as a disk or a file system would. The linker routes those calls
// here (tests/CMakeLists.txt).
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class FailingDisk {
public:
    // A full disk fails every write from the start, as long as it lives, and counts no calls. A disk that fills up
    // fails every write from call number `step` on.
    enum class Mishap { None, Error, Kill, Full, FillsUp };

    // What a real file system answers for some files: `call` fails with `error` (EPERM for a link under protected hard
    // links, EXDEV, EACCES for a file the player may not read, ENOSPC...) for the file of that name, or for any file
    // when it is empty; the first `times` times, or always when that is negative. For linkat and rename the name is
    // the one that the call starts from.
    struct Refusal {
        std::string call;
        int error = 0;
        std::string name;
        int times = -1;
    };

    // While this lives, call number `step`, counted from 0, meets the mishap; and writes take only part of their data.
    // The calls are open, write, fsync, rename, linkat and unlink.
    FailingDisk(Mishap mishap, std::size_t step = 0);
    // While this lives, the calls meet these refusals, and writes take only part of their data.
    explicit FailingDisk(std::vector<Refusal> refusals);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    // False when the call is to fail. `path` is empty for the calls on an open file.
    bool Allow(const char* call, const char* path = "");

    // True once a call has met the mishap.
    bool HasStruck() const { return mishap != Mishap::None && calls.size() > step; }

    std::vector<std::string> calls;
    // Runs, on the thread of the call, before each call that goes ahead: the place to hold a write up.
    std::function<void(std::string_view call, std::string_view path)> beforeCall;

private:
    bool IsRefused(std::string_view call, std::string_view path);

    std::mutex mutex;
    Mishap mishap;
    std::size_t step;
    std::vector<Refusal> refusals;
};
