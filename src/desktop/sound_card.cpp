#include "desktop/sound_card.h"

#include <string>

#include <SDL.h>

#include "base/console.h"
#include "desktop/quiet_libraries.h"
#include "engine/audio/mixer.h"

namespace {

// About 12 ms: short enough for taps to feel immediate, long enough not to break up on a busy machine.
constexpr int bufferFrames = 512;

bool StartDriver() {
    const QuietLibraries quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

SoundCard::SoundCard(Mixer& mixer) : mixer(mixer), hasDriver(StartDriver()) {
    Reconnect();
    if (device == 0) Console::Warning("No sound card was found, so the game runs silently.");
}

SoundCard::~SoundCard() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

double SoundCard::Now() const {
    return mixer.Now(Monotonic());
}

void SoundCard::Reconnect() {
    // The dummy driver is as silent as no card, and keeps worse time.
    if (!hasDriver || SDL_GetCurrentAudioDriver() == std::string_view("dummy")) return;
    if (device != 0 && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return;
    if (device != 0) SDL_CloseAudioDevice(device);

    const SDL_AudioSpec wanted{.freq = Mixer::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = Fill,
                               .userdata = this};
    const QuietLibraries quiet;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
}

void SoundCard::Fill(void* self, std::uint8_t* buffer, int bytes) {
    const auto& card = *static_cast<SoundCard*>(self);
    card.mixer.Mix({reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)}, card.Monotonic());
}

double SoundCard::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
