// A Linux desktop, as the engine sees it.
#pragma once

#include "desktop/sound_card.h"
#include "engine/audio/mixer.h"
#include "engine/host.h"

class Window;

class DesktopHost : public Host {
public:
    DesktopHost(Window& window, std::string deviceId);

    // The main loop reconnects the card through this when an audio device comes or goes.
    SoundCard& Card() { return soundCard; }

    double Now() override { return soundCard.Now(); }
    Mixer& AudioOutput() override { return mixer; }

    const DeviceInfo& Device() const override { return device; }
    Reachability Network() const override;

    Picture CaptureScreen() override;

    void OpenUrl(const std::string& url) override;
    void KeepScreenAwake() override;

    std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;

    void BeginTextInput(Rect caret) override;
    void EndTextInput() override;

private:
    // Not owned, so the window must outlive the host.
    Window& window;
    DeviceInfo device;
    Mixer mixer;
    // Built on the mixer, so it must stay declared after it: members are created in this order and
    // destroyed in reverse, which ends the card first.
    SoundCard soundCard{mixer};
};
