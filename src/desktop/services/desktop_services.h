// The desktop's side of every outside service, for one launch.
#pragma once

#include <filesystem>
#include <memory>

class DesktopNotifications;

class DesktopServices {
public:
    // Puts them in, so it comes before the first scene is built.
    explicit DesktopServices(const std::filesystem::path& dataFolder);

    // Once the game has quit and scheduled its last notification, while its settings can still be read.
    void AfterQuit();

private:
    std::shared_ptr<DesktopNotifications> notifications;
};
