// The game's executable under another name and with no window. After the game has quit, it waits for the scheduled
// notifications, shows them, and starts the game when one is clicked.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Reminder {

// An executable that finds this as its own name is to call Run.
inline constexpr std::string_view programName = "velvet-kite-reminder";

void Start(const std::filesystem::path& executable, const std::string& ticket);

// Returns when nothing is left to wait for, the game runs again, the data folder is gone, or the session ends.
void Run();

}  // namespace Reminder
