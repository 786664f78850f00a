// For tests whose game talks to other programs, which take real time and read this process's environment.
#pragma once

#include <functional>
#include <string>

// Runs GLib's callbacks until the condition holds. Throws std::runtime_error after far longer than it could ever take.
void AwaitOutside(const std::string& what, const std::function<bool()>& condition);

// Changes a variable of this process for as long as it lives. An empty value takes it out.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable();

private:
    std::string name;
    std::string before;
};
