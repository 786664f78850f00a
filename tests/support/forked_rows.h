// Rows of a test that may hang, each played in a process of its own, so that a row that waits for ever fails rather
// than holds the test up.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Runs `row` for each number below `count`, `atOnce` at a time, each in a child process, which the row ends with
// SIGALRM when it waits too long (alarm()). The answer is each row's report: what `row` returned, and a line for a
// child that the alarm ended or that did not end well.
std::vector<std::string> RunForked(std::size_t count, const std::function<std::string(std::size_t)>& row,
                                   std::size_t atOnce = 6);
