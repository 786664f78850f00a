// The running application, as game code sees it.
#pragma once

#include <filesystem>
#include <string>

#include "base/event.h"
#include "engine/host.h"

namespace App {

struct State {
    Host* host = nullptr;
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    bool isQuitRequested = false;
    Event<> onLowMemory;
};

// Throws when no runtime is running.
Host& CurrentHost();
const DeviceInfo& Device();
bool IsOnline();

// As the build names them.
std::string ProductName();
std::string Version();
std::string Identifier();

const std::filesystem::path& AssetsFolder();
const std::filesystem::path& DataFolder();

// Asks the host to quit after this frame.
void Quit();

Event<>& OnLowMemory();

}  // namespace App
