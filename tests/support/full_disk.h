// A full disk, made of the kernel's limit on the size of any file that the process writes.
#pragma once

#include <csignal>

#include <sys/resource.h>

// While this lives, no file of the process grows past `bytes`, as on a disk that is full there.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : ignoring(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{bytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, ignoring);
    }

private:
    rlimit usual{};
    void (*ignoring)(int);
};
