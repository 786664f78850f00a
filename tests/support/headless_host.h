// A host with no window that owns the clock, the date, the seed, the network's state and the data folder.
#pragma once

#include <optional>

#include "base/date_time.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "support/control_handle.h"
#include "support/folders.h"
#include "support/offscreen_display.h"
#include "support/simulated_sound_card.h"

// Whatever does not come about as asked throws std::runtime_error.
class HeadlessHost : public Host {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    // The data folder and the date carry over from one launch to the next.
    void Launch(std::vector<SceneBuilder> scenes);
    void Launch(SceneBuilder scene = [] {}) { Launch(std::vector{std::move(scene)}); }
    // As when the window is closed.
    void Quit();
    // As when the process is killed: nothing gets the chance to save.
    void Kill();
    bool IsLaunched() const { return runtime.has_value(); }
    Runtime& Engine() { return runtime.value(); }

    void Step(int frames = 1);
    void StepBy(double seconds);
    void Run(double seconds);
    // Steps until the condition holds, for at most `timeout` simulated seconds.
    void RunUntil(const std::function<bool()>& condition, double timeout = 30, std::string_view what = "the condition");

    DateTime Date() const;
    void SetDate(DateTime date);

    // The first object of that name; "Popup/OkButton" looks for each name below the one before it.
    SceneObject& Find(std::string_view path) const;

    // Steps until an object of that name or path is shown with nothing over its centre; a control must be interactable.
    ControlHandle WaitFor(std::string_view path, double timeout = 30);
    // Active and in sight, though something may lie over it.
    bool IsVisible(std::string_view path) const;
    std::vector<ControlHandle> ClickableControls();

    // The next frame sees these. Positions are in canvas units.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    void Press(Key key);

    bool HasLogged(std::string_view fragment) const;

    // Writes what the screen shows as a PNG. For another size, call Screen::Resize first.
    void SavePicture(const std::filesystem::path& file);

    Picture CaptureScreen() override { return display.Capture(); }
    double Now() override { return soundCard.Now(); }
    Mixer& AudioOutput() override { return soundCard.Output(); }
    const DeviceInfo& Device() const override { return device; }
    Reachability Network() const override { return network; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    std::string Clipboard() override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

    SimulatedSoundCard soundCard;
    OffscreenDisplay display;
    TemporaryFolder dataFolder;
    std::filesystem::path assetsFolder = BuildFolder() / "assets";
    std::uint32_t seed = 1;
    DeviceInfo device;
    Reachability network = Reachability::ReachableViaLocalAreaNetwork;
    // Asked for the length of each frame.
    std::function<double()> frameSeconds = [] { return 1.0 / 60; };
    // Work on other threads then takes one frame, however busy the machine is.
    bool finishesBackgroundWork = true;
    // Runs at each launch before the first scene is built; the place for Settings::Override.
    Action beforeLaunch;
    Event<> beforeFrame;

    std::vector<std::string> console;
    // The console's errors; failures that the engine caught begin with "Unhandled failure".
    std::vector<std::string> errors;
    std::vector<std::string> openedUrls;
    std::string clipboard;

protected:
    // The engine's part of a step, for a host that wants to time or draw it.
    virtual void RunFrame() { Engine().Step(); }

private:
    void Record(Console::Level level, std::string_view line);

    double clock = 0;
    DateTime dateAtZero{2026, 3, 14, 10, 0, 0};
    std::optional<Runtime> runtime;
};
