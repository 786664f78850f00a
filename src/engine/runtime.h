// One launch of the game: a host makes it, steps it once a frame, and ends it. There is one at a time.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/app.h"
#include "engine/scene/scenes.h"

struct RuntimeSetup {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;
    // The first is loaded at once.
    std::vector<SceneBuilder> scenes;
};

class Runtime {
public:
    Runtime(Host& host, RuntimeSetup setup);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Destroys every object and empties the shared state. Without a Quit before it, nothing is saved.
    ~Runtime();

    // Runs one frame. Drawing it is up to the host.
    void Step();

    void SetPaused(bool paused);
    void ReportLowMemory();

    bool IsQuitRequested() const;
    // Lets every component save what it must, and waits until that is on the disk.
    void Quit();

private:
    void RunFixedSteps();

    Host& host;
    double fixedTime = 0;
    bool isPaused = false;
};
