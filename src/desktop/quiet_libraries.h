// Hides what system libraries print while they probe for devices, so that the game's own message stands alone.
#pragma once

#include <fcntl.h>
#include <unistd.h>

class QuietLibraries {
public:
    QuietLibraries() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (terminal >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietLibraries(const QuietLibraries&) = delete;
    QuietLibraries& operator=(const QuietLibraries&) = delete;

    ~QuietLibraries() {
        if (terminal < 0) return;
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    const int terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};
