// Plays a mixer on the default sound card, keeps the steady time that the audio clock is steered from, and decodes the
// mixer's long sounds ahead of it on a thread of its own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

struct SDL_AudioSpec;
class Mixer;

// What opening a device gave: its id, 0 when it failed, and the delay that the clock is to take away.
struct OpenedDevice {
    std::uint32_t id = 0;
    double outputDelay = 0;
};

// Opens the device for `wanted` and tells in `obtained` what the card agreed to. Answers the device's id, or 0.
using DeviceOpener = std::function<std::uint32_t(const SDL_AudioSpec& wanted, SDL_AudioSpec& obtained)>;

// Asks for the buffers that the mixer is made for; the delay is that of the buffer the card gives, which may differ.
OpenedDevice OpenDevice(const DeviceOpener& open, void (*fill)(void*, std::uint8_t*, int), void* userdata);

class SoundCard {
public:
    // Without a card nothing is heard, and the time runs all the same.
    explicit SoundCard(Mixer& mixer);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

    // The audio clock, in seconds.
    double Now() const;

    // For when a card was plugged in or pulled out. Does nothing while the open one works.
    void Reconnect();

private:
    static void Fill(void* self, std::uint8_t* buffer, int bytes);

    double Monotonic() const;

    Mixer& mixer;
    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool hasDriver = false;
    std::uint32_t device = 0;
    // Decodes the music ahead of the card, card or none, so that the spectrum still has samples. Stops first.
    std::jthread feeder;
};
