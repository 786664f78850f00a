// A program that a test starts, and that never outlives it.
#pragma once

#include <map>
#include <string>
#include <vector>

class ChildProcess {
public:
    // An empty value takes the variable out of the child's environment.
    using Environment = std::map<std::string, std::string>;

    struct Outcome {
        // 128 plus the signal, when one ended it.
        int status = 0;
        // Both output streams.
        std::string output;
    };

    explicit ChildProcess(const std::vector<std::string>& command, const Environment& changes = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    int Id() const { return pid; }
    std::string ReadLine();
    void Signal(int signal) const;
    Outcome Wait();

private:
    int pid = 0;
    int output = -1;
};

// An X server with nothing on it.
class VirtualDisplay {
public:
    VirtualDisplay();

    // For the DISPLAY variable.
    const std::string& Name() const { return name; }

private:
    ChildProcess server;
    std::string name;
};
