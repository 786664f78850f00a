/*
 * Answers game code from one shared State. Device and IsOnline go through CurrentHost and so throw
 * while the host is null; the folders, Quit and OnLowMemory need no host.
 */
#include "engine/app.h"

#include <stdexcept>

#include "base/shared_state.h"

namespace App {

Host& CurrentHost() {
    Host* host = Shared<State>().host;
    if (host == nullptr) throw std::logic_error("The game is not running");
    return *host;
}

const DeviceInfo& Device() {
    return CurrentHost().Device();
}

bool IsOnline() {
    return CurrentHost().Network() != Reachability::NotReachable;
}

std::string ProductName() {
    return PRODUCT_NAME;
}

std::string Version() {
    return PRODUCT_VERSION;
}

std::string Identifier() {
    return PRODUCT_IDENTIFIER;
}

const std::filesystem::path& AssetsFolder() {
    return Shared<State>().assetsFolder;
}

const std::filesystem::path& DataFolder() {
    return Shared<State>().dataFolder;
}

void Quit() {
    // Raises a flag and returns, so the caller's remaining code still runs.
    Shared<State>().isQuitRequested = true;
}

Event<>& OnLowMemory() {
    return Shared<State>().onLowMemory;
}

}  // namespace App
