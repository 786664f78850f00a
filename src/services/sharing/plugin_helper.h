// The app's identity towards the system's helpers, and the check that one of them is there.
#pragma once

#include <string>

class SystemHelper;

namespace PluginHelper {

bool Validate(SystemHelper& helper);

std::string PackageName();
std::string Authority();
std::string Bundle();

}  // namespace PluginHelper
