// Starts the game on a Linux desktop.
#include <cstdio>
#include <cstdlib>

#include <SDL_messagebox.h>
#include <unistd.h>

#include "base/console.h"
#include "desktop/desktop_host.h"
#include "desktop/game_folders.h"
#include "desktop/main_loop.h"
#include "desktop/services/desktop_services.h"
#include "desktop/services/device_id.h"
#include "desktop/services/notifications/reminder.h"
#include "desktop/system_events.h"
#include "desktop/window.h"
#include "engine/runtime.h"
#include "scenes/game_scenes.h"

namespace {

void Play() {
    SystemEvents system;
    const std::filesystem::path assetsFolder = FindAssetsFolder();
    const LockedDataFolder dataFolder;

    Window window(App::ProductName(), AppIconIn(assetsFolder));
    DesktopHost host(window, DeviceId(dataFolder.Path()));
    DesktopServices services(dataFolder.Path());
    Runtime runtime(host, {.assetsFolder = assetsFolder, .dataFolder = dataFolder.Path(), .scenes = GameScenes()});
    MainLoop(system, window, host, runtime).Run();
    services.AfterQuit();
}

void Complain(const char* message) {
    const std::string title = App::ProductName();
    std::fprintf(stderr, "%s: %s\n", title.c_str(), message);
    // Started from the desktop's menu, the game has no terminal to say it in.
    const char* launched = std::getenv("GIO_LAUNCHED_DESKTOP_FILE_PID");
    if (launched && std::atoi(launched) == getpid()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message, nullptr);
    }
}

}  // namespace

int main(int count, char** words) {
    // So that a log that goes to a file or a pipe is whole up to a crash.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    try {
        const bool isReminder = count > 0 && words[0] == Reminder::programName;
        isReminder ? Reminder::Run() : Play();
        return EXIT_SUCCESS;
    } catch (...) {
        Complain(CurrentFailureText());
        return EXIT_FAILURE;
    }
}
