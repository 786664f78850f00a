// Makes one system call of the real file code go wrong. The linker routes those calls here (tests/CMakeLists.txt).
#pragma once

#include <string>
#include <vector>

class FailingDisk {
public:
    enum class Mishap { None, Error, Kill };

    // While this lives, call number `step`, counted from 0, meets the mishap; and writes take only part of their data.
    FailingDisk(Mishap mishap, std::size_t step);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    // False when the call is to fail.
    bool Allow(const char* call);

    std::vector<std::string> calls;

private:
    Mishap mishap;
    std::size_t step;
};
