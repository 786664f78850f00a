#include "desktop/sound_card.h"

#include <algorithm>
#include <span>
#include <string>

#include <SDL.h>

#include "base/console.h"
#include "desktop/quiet_libraries.h"
#include "engine/audio/mixer.h"

namespace {

// About 46 ms. With a quarter of that, the sound broke up whenever other programs kept most cores busy: the server
// asked for the next buffer up to 10 ms late. Taps make no sound, so the longer wait only delays the menus' clicks, and
// the clock takes it out of the music's timing.
constexpr int bufferFrames = 2048;

// The latency setting was tuned with buffers of this size, so only the delay of a longer one is the clock's to take
// away, and the setting keeps its meaning.
constexpr int tunedBufferFrames = 512;

// A sound server asks for the next buffer before the last one has played out: a frame was heard 7 ms after it was mixed
// with buffers of 512 frames, and 29 ms after with 2048.
constexpr double heardAfterBuffers = 0.62;

double DelayBeyondTuned(const SDL_AudioSpec& obtained) {
    return heardAfterBuffers * (obtained.samples - tunedBufferFrames) / obtained.freq;
}

bool StartDriver() {
    const QuietLibraries quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

OpenedDevice OpenDevice(const DeviceOpener& open, void (*fill)(void*, std::uint8_t*, int), void* userdata) {
    const SDL_AudioSpec wanted{.freq = Mixer::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = fill,
                               .userdata = userdata};
    SDL_AudioSpec obtained{};
    const std::uint32_t id = open(wanted, obtained);
    if (id == 0) return {};
    return {id, DelayBeyondTuned(obtained)};
}

SoundCard::SoundCard(Mixer& mixer)
    : mixer(mixer),
      hasDriver(StartDriver()),
      feeder([&mixer](const std::stop_token& stop) { mixer.FeedStreamsUntil(stop); }) {
    Reconnect();
    if (device == 0) Console::Warning("No sound card was found, so the game runs silently.");
}

SoundCard::~SoundCard() {
    feeder.request_stop();
    feeder.join();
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

    const auto open = [](const SDL_AudioSpec& wanted, SDL_AudioSpec& obtained) {
        const QuietLibraries quiet;
        // A card may insist on buffers of its own size.
        return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    };
    const OpenedDevice opened = OpenDevice(open, Fill, this);
    device = opened.id;
    if (device == 0) return;
    mixer.SetOutputDelay(opened.outputDelay);
    SDL_PauseAudioDevice(device, 0);
}

void SoundCard::Fill(void* self, std::uint8_t* buffer, int bytes) {
    const auto& card = *static_cast<SoundCard*>(self);
    const std::span output(reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample));
    try {
        card.mixer.Mix(output, card.Monotonic());
    } catch (...) {
        // Nothing may leave the sound server's thread. Only the lock can fail, and the buffer is silent by then.
        std::ranges::fill(output, StereoSample{});
    }
}

double SoundCard::Monotonic() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
