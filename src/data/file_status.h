// The outcome of every load and download.
#pragma once

enum class FileStatus { Fail = -1, Download = 0, Success = 1, TimeOut = 2, NoInternet = 3, IOException = 4 };
