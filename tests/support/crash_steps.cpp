/*
 * Repeats a piece of work in forked children, each with a FailingDisk that strikes one call later
 * than the last, and hands every struck run to the check. The child's exit code carries both the
 * answer and whether the mishap struck. When it did not, RunInChild answers nothing, and
 * TryEveryStep goes on to the next mishap.
 */
#include "support/crash_steps.h"

#include <csignal>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Mishap = FailingDisk::Mishap;

// Added to the answer when the mishap struck and the work went on.
constexpr int struckMark = 100;

// The answer, or -1 when the mishap killed the work; nothing when it never struck.
std::optional<int> RunInChild(Mishap mishap, std::size_t step, const std::function<int()>& work) {
    // The fork lets SIGKILL take the child alone, while the files it leaves stay for the check.
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot fork");
    if (child == 0) {
        int answer = 0;
        bool hasStruck = false;
        {
            FailingDisk disk(mishap, step);
            answer = work();
            hasStruck = disk.HasStruck();
        }
        // An answer of 7 after a strike leaves as 107 and is turned back into 7 below. Answers
        // under 100 keep the two ranges apart and within the 255 that an exit code can hold. _exit
        // skips the exit handlers inherited from the parent.
        _exit(answer + (hasStruck ? struckMark : 0));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // SIGKILL counts as the mishap; any other signal is a crash of the work itself.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return -1;
    if (!WIFEXITED(status)) throw std::runtime_error("The work ended by signal " + std::to_string(WTERMSIG(status)));
    const int code = WEXITSTATUS(status);
    if (code < struckMark) return std::nullopt;
    return code - struckMark;
}

}  // namespace

std::string CrashStep::Name() const {
    // Indexed by the value of Mishap, so the order must follow that enum.
    const char* names[] = {"none", "error", "kill", "full", "filling"};
    return std::string(names[static_cast<int>(mishap)]) + " at call " + std::to_string(step);
}

std::size_t TryEveryStep(const CrashSteps& steps) {
    std::size_t calls = 0;
    for (const Mishap mishap : {Mishap::Kill, Mishap::Error, Mishap::FillsUp}) {
        for (std::size_t step = 0;; ++step) {
            steps.prepare();
            const std::optional<int> answer = RunInChild(mishap, step, steps.work);
            if (!answer) {
                // With five calls, steps 0 to 4 strike and step 5 does not, so the count is 5.
                if (mishap == Mishap::Kill) calls = step;
                break;
            }
            steps.check({mishap, step, *answer});
        }
    }
    return calls;
}

void LayOut(const std::filesystem::path& folder, const std::vector<std::pair<std::string, Bytes>>& files) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
    for (const auto& [name, content] : files) ReplaceFile(folder / name, content);
}

void LayOut(const std::filesystem::path& folder, const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<std::pair<std::string, Bytes>> asBytes;
    for (const auto& [name, content] : files) asBytes.emplace_back(name, Bytes(content.begin(), content.end()));
    LayOut(folder, asBytes);
}
