// The frequencies that sound at one place of a clip.
#pragma once

#include <complex>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/pcm.h"

struct kiss_fftr_state;

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

// Keeps its tables and buffers from one call to the next.
class Spectrum {
public:
    Spectrum(std::size_t size, FFTWindow window);

    bool Fits(std::size_t size, FFTWindow other) const { return size == amplitudes.size() && other == window; }

    // How many frames it measures at a time: half of them before the place measured.
    std::size_t FrameCount() const { return samples.size(); }

    // Evenly spaced from 0 Hz to half the sample rate, for FrameCount() frames. A full-scale sine reads 1.
    std::span<const float> Measure(std::span<const PcmFrame> frames, int channel);

private:
    FFTWindow window;
    std::shared_ptr<kiss_fftr_state> plan;
    std::vector<float> weights;
    std::vector<float> samples;
    std::vector<std::complex<float>> bins;
    std::vector<float> amplitudes;
};
