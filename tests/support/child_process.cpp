/*
 * Starts a program with its output on a pipe, and builds a virtual X display on that. ReadLine
 * takes text from the pipe, and Wait reads what is left before it collects the exit status. A pid
 * of 0 marks a child that has been collected, so the destructor neither signals nor waits again.
 */
#include "support/child_process.h"

#include <csignal>
#include <stdexcept>

#include <glib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in the child just before the program is loaded, when standard output is already the pipe,
// so errors join it there.
void PrepareChild(void*) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(STDOUT_FILENO, STDERR_FILENO);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& changes) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    g_auto(GStrv) environment = g_get_environ();
    for (const auto& [name, value] : changes) {
        // Both GLib calls take over the array they are given and may return another, so the result
        // has to replace it.
        environment = value.empty() ? g_environ_unsetenv(environment, name.c_str())
                                    : g_environ_setenv(environment, name.c_str(), value.c_str(), TRUE);
    }

    // Without DO_NOT_REAP_CHILD, GLib would detach the child and waitpid could not get its status.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    g_autoptr(GError) error = nullptr;
    if (!g_spawn_async_with_pipes(nullptr, arguments.data(), environment, flags, PrepareChild, nullptr, &pid, nullptr,
                                  &output, nullptr, &error)) {
        throw std::runtime_error(error->message);
    }
}

ChildProcess::~ChildProcess() {
    if (pid != 0) {
        Signal(SIGTERM);
        Wait();
    }
    close(output);
}

// Reads single bytes so that nothing past the line is taken from the pipe. The line break stays
// on, so a blank line is "\n" and an empty answer means that the output has ended.
std::string ChildProcess::ReadLine() {
    std::string line;
    for (char next = 0; next != '\n' && read(output, &next, 1) == 1;) line += next;
    return line;
}

void ChildProcess::Signal(int signal) const {
    if (pid != 0) kill(pid, signal);
}

ChildProcess::Outcome ChildProcess::Wait() {
    Outcome outcome;
    // The output is drained first: a child blocked on a full pipe would never exit.
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) outcome.output += line;
    int status = 0;
    waitpid(pid, &status, 0);
    pid = 0;
    // A child ended by SIGTERM, signal 15, gives 143.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

VirtualDisplay::VirtualDisplay()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-noreset"}) {
    // The server names its display once it is ready, perhaps after some warnings.
    std::string line;
    // Lines with anything but digits are passed over; "99\n" gives the name ":99".
    do {
        line = server.ReadLine();
        if (line.empty()) throw std::runtime_error("Xvfb did not start");
    } while (line.find_first_not_of("0123456789\n") != std::string::npos);
    name = ":" + std::to_string(std::stoi(line));
}
