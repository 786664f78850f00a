/*
 * Checks whether a system helper can be used and derives the app's names from its identifier.
 */
#include "services/sharing/plugin_helper.h"

#include "engine/app.h"
#include "services/platform/system_dialogs.h"

namespace PluginHelper {

bool Validate(SystemHelper& helper) {
    try {
        // An empty reason means the helper is usable; an exception counts as unusable.
        const std::string reason = helper.Validate();
        if (!reason.empty()) Console::Log("[PluginHelper] " + reason);
        return reason.empty();
    } catch (const std::exception& failure) {
        Console::Error(std::string("[PluginHelper] Validate ") + failure.what());
        return false;
    }
}

std::string PackageName() {
    return App::Identifier();
}

std::string Authority() {
    // The identifier "com.example.game" gives "com.example.game.provider".
    return PackageName() + ".provider";
}

std::string Bundle() {
    return App::Identifier();
}

}  // namespace PluginHelper
