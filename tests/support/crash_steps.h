// Stops the game's file work at each system call in turn, the first, then the second and so on, with each way a disk
// can let it down, and hands every such run to a check.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/files.h"
#include "support/failing_disk.h"

struct CrashStep {
    FailingDisk::Mishap mishap = FailingDisk::Mishap::None;
    std::size_t step = 0;
    // Whatever the work answered, or -1 when the mishap killed it.
    int answer = -1;

    bool WasKilled() const { return answer < 0; }
    std::string Name() const;
};

struct CrashSteps {
    // Sets the data folder up as the work must find it; runs before each step.
    std::function<void()> prepare;
    // The work, in a process of its own. It answers a number from 0 to 99 for the check.
    std::function<int()> work;
    // Runs after each step in which the mishap struck.
    std::function<void(const CrashStep&)> check;
};

// Kills the work, fails one call and fills the disk at each call, until a step comes that the work never reaches. The
// calling process must have no threads but its own. Answers how many calls the work makes on a sound disk.
std::size_t TryEveryStep(const CrashSteps& steps);

// Empties the folder and writes the files into it, by name, so that every step begins on the same disk.
void LayOut(const std::filesystem::path& folder, const std::vector<std::pair<std::string, Bytes>>& files);
void LayOut(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::string>>& files);
