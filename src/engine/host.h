// What the engine needs from the device that it runs on. The desktop is one host, the test rig another.
#pragma once

#include <string>

#include "engine/geometry.h"

class Mixer;

class Picture;

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct DeviceInfo {
    std::string model;
    std::string uniqueIdentifier;
    // As the system names it: "de_DE", "zh_TW".
    std::string language;
    int systemMemoryMegabytes = 0;
    // 0 when the driver does not say.
    int graphicsMemoryMegabytes = 0;
    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsVersion;
    bool graphicsMultiThreaded = false;
};

class Host {
public:
    virtual ~Host() = default;

    // Seconds on the one clock, which the music keeps too. It never runs backwards.
    virtual double Now() = 0;
    // The mixer whose clock that is.
    virtual Mixer& AudioOutput() = 0;

    virtual const DeviceInfo& Device() const = 0;
    virtual Reachability Network() const = 0;

    // The scene as it stands, drawn afresh, without the bars beside it.
    virtual Picture CaptureScreen() = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate() {}
    virtual void KeepScreenAwake() {}

    virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;

    // Text events come only between these two. The caret, in window pixels, places the input method's popup.
    virtual void BeginTextInput(Rect /*caret*/) {}
    virtual void EndTextInput() {}
};
