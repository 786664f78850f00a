// Someone who watches the avatar and taps, through the real input, as it reaches each turn point.
#pragma once

#include <random>

#include "support/headless_host.h"

struct PlayStyle {
    // The standard deviation of the taps around the turn points.
    double scatterSeconds = 0;
    // Taps that much late, or below zero early.
    double lateSeconds = 0;
    // Takes no turn beyond this share of the song.
    float stopsAtPercent = 1000;
    // Runs straight into the first gap.
    bool missesJumps = false;
    std::uint32_t seed = 1;
};

// Plays every run that is under way for as long as it lives, in any scene that has a road.
class SimulatedPlayer : public Tracked {
public:
    explicit SimulatedPlayer(HeadlessHost& host, PlayStyle style = {});

    void Tap();
    // Waits until a run is ready, taps, and waits until it is under way.
    void StartRun();
    // Steps until the avatar has fallen or arrived.
    void PlayToTheEnd();
    // Steps until the song clock has reached that share of the song; throws when the run ends before.
    void PlayUntil(float percent);

    PlayStyle style;
    // The taps at turn points.
    int taps = 0;

private:
    void Watch();

    HeadlessHost& host;
    std::mt19937 generator;
    // The step aimed at, and by how much its tap will be late.
    int aimedIndex = -1;
    double lateness = 0;
};
