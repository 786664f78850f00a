/*
 * Turns an outcome into its name through a switch without a default, so a value outside the
 * enumeration, such as 7, comes out as "7".
 */
#include "data/file_status.h"

std::string NameOf(FileStatus status) {
    switch (status) {
        case FileStatus::Fail: return "Fail";
        case FileStatus::Download: return "Download";
        case FileStatus::Success: return "Success";
        case FileStatus::TimeOut: return "TimeOut";
        case FileStatus::NoInternet: return "NoInternet";
        case FileStatus::IOException: return "IOException";
    }
    return std::to_string(static_cast<int>(status));
}
