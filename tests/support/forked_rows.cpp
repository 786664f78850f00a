/*
 * Plays each row in a forked child that sends its report through a pipe. RunForked starts a batch,
 * then finishes its children in order, so the reports follow the row numbers whichever child ends
 * first.
 */
#include "support/forked_rows.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Child {
    pid_t pid = 0;
    int output = -1;
};

// A write may take only part of the text, so it goes on from there; an error cuts the report
// short.
void WriteAll(int descriptor, const std::string& text) {
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count <= 0) break;
        written += count;
    }
}

Child Start(const std::function<std::string(std::size_t)>& row, std::size_t number) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("Cannot make a pipe");
    // Otherwise the child would inherit unwritten text and could print it a second time.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("Cannot fork");
    if (pid == 0) {
        close(pipeEnds[0]);
        WriteAll(pipeEnds[1], row(number));
        _exit(0);
    }
    // While the parent held this end open, the read in Finish would never see the end of the
    // output.
    close(pipeEnds[1]);
    return {pid, pipeEnds[0]};
}

std::string Finish(const Child& child) {
    std::string report;
    char chunk[4096];
    // Read before the wait, since a child with a long report blocks until the pipe is emptied.
    for (ssize_t count; (count = read(child.output, chunk, sizeof chunk)) > 0;) report.append(chunk, count);
    close(child.output);
    int status = 0;
    waitpid(child.pid, &status, 0);
    // The report is sent only once the row returns, so a row stopped while waiting leaves just
    // this line.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        report += "it waited too long\n";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += "it ended badly\n";
    return report;
}

}  // namespace

std::vector<std::string> RunForked(std::size_t count, const std::function<std::string(std::size_t)>& row,
                                   std::size_t atOnce) {
    std::vector<std::string> reports;
    for (std::size_t first = 0; first < count; first += atOnce) {
        std::vector<Child> children;
        // With 14 rows, six at once, the batches are 0 to 5, 6 to 11, and 12 and 13.
        for (std::size_t number = first; number < std::min(count, first + atOnce); ++number) {
            children.push_back(Start(row, number));
        }
        for (const Child& child : children) reports.push_back(Finish(child));
    }
    return reports;
}
