// What the tests can tell about a recording without hearing it.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/pcm.h"

// The RMS between two times, in decibels below full scale.
inline double Loudness(const Pcm& sound, double from, double to) {
    const std::int64_t first = std::llround(from * sound.Frequency());
    const std::int64_t end = std::llround(to * sound.Frequency());
    double energy = 1e-12;
    for (std::int64_t i = first; i < end; ++i) energy += sound.MonoAt(i) * sound.MonoAt(i);
    return 10 * std::log10(energy / static_cast<double>(end - first));
}

inline double Loudness(const Pcm& sound) {
    return Loudness(sound, 0, sound.Seconds());
}

inline double LoudestMoment(const Pcm& sound) {
    constexpr double moment = 0.1;
    double loudest = -200;
    for (double at = 0; at < sound.Seconds(); at += moment / 4) {
        loudest = std::max(loudest, Loudness(sound, at, at + moment));
    }
    return loudest;
}

// The largest sample of either channel; 1 is full scale.
inline double Peak(const Pcm& sound) {
    int peak = 0;
    for (std::int64_t i = 0; i < sound.FrameCount(); ++i) {
        peak = std::max({peak, std::abs(sound.At(i).left), std::abs(sound.At(i).right)});
    }
    return peak / Pcm::fullScale;
}

// Seconds from `time` to the steepest rise in energy near it. Differences of samples keep the bass's slow waves out.
inline double DistanceToAttack(const Pcm& sound, double time) {
    const int reach = sound.Frequency() * 80 / 1000;
    const int window = sound.Frequency() * 10 / 1000;
    const std::int64_t first = std::llround(time * sound.Frequency()) - reach - window;
    std::vector<double> energyUpTo = {0};
    for (std::int64_t i = first; i < first + 2 * (reach + window); ++i) {
        const double change = sound.MonoAt(i) - sound.MonoAt(i - 1);
        energyUpTo.push_back(energyUpTo.back() + change * change);
    }
    const auto rise = [&](int at) {
        return std::sqrt(energyUpTo[at + window] - energyUpTo[at]) -
               std::sqrt(energyUpTo[at] - energyUpTo[at - window]);
    };
    int steepest = window;
    for (int at = window; at <= window + 2 * reach; ++at) {
        if (rise(at) > rise(steepest)) steepest = at;
    }
    return std::abs(steepest - window - reach) / static_cast<double>(sound.Frequency());
}

inline double MedianDistanceToAttack(const Pcm& sound, std::span<const double> times) {
    std::vector<double> distances;
    for (const double time : times) distances.push_back(DistanceToAttack(sound, time));
    std::ranges::sort(distances);
    return distances[distances.size() / 2];
}
