// The three listeners of the audio analysis, built on aubio. Each hears a song hop by hop and notes its events.
#pragma once

#include <memory>
#include <span>

#include "songs/import/audio_analysis.h"

class Detector {
public:
    virtual ~Detector() = default;

    virtual unsigned HopSize() const = 0;
    // The next HopSize() mono samples.
    virtual void Hear(std::span<float> hop) = 0;

    std::vector<AnalysisEvent> events;
};

// Throws std::runtime_error when aubio refuses the sample rate.
std::unique_ptr<Detector> MakeDetector(AnalysisKind kind, unsigned sampleRate);
