// The outcome of every load and download.
#pragma once

#include <string>

enum class FileStatus { Fail = -1, Download = 0, Success = 1, TimeOut = 2, NoInternet = 3, IOException = 4 };

// Its number when it has no name.
std::string NameOf(FileStatus status);
