#include "desktop/services/device_id.h"

#include <glib.h>

#include "base/console.h"
#include "base/files.h"
#include "base/text.h"

namespace {

// An id and a line's end; anything longer is not an id and is replaced.
constexpr std::uint64_t largestIdBytes = 256;

}  // namespace

std::string DeviceId(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / "device-id";
    g_autofree char* fresh = g_uuid_string_random();
    try {
        std::string stored = FileExists(file) ? Trim(AsText(ReadFile(file, largestIdBytes))) : "";
        if (g_uuid_string_is_valid(stored.c_str())) return stored;
        ReplaceFile(file, AsBytes(fresh));
    } catch (const std::system_error& failure) {
        Console::Warning(failure.what());
    }
    return fresh;
}
