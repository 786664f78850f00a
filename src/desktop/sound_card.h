// Plays a mixer on the default sound card, and keeps the steady time that the audio clock is steered from.
#pragma once

#include <chrono>
#include <cstdint>

class Mixer;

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
};
