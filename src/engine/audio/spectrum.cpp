/*
 * Turns a stretch of one channel into the strengths of evenly spaced frequencies. The constructor
 * works the window's shape and the scaling into one table of weights, so that a measurement only
 * multiplies, transforms and takes magnitudes. The buffers are reused: the span that Measure
 * returns holds its values until the next call.
 */
#include "engine/audio/spectrum.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <numeric>

#include <kiss_fftr.h>

namespace {

// `x` runs from 0 to 1 across the window.
double Weight(FFTWindow window, double x) {
    const auto wave = [x](int cycles) { return std::cos(2 * std::numbers::pi * cycles * x); };
    switch (window) {
        case FFTWindow::Rectangular: break;
        case FFTWindow::Triangle: return 1 - std::abs(2 * x - 1);
        case FFTWindow::Hamming: return 0.54 - 0.46 * wave(1);
        case FFTWindow::Hanning: return 0.5 - 0.5 * wave(1);
        case FFTWindow::Blackman: return 0.42 - 0.5 * wave(1) + 0.08 * wave(2);
        case FFTWindow::BlackmanHarris: return 0.35875 - 0.48829 * wave(1) + 0.14128 * wave(2) - 0.01168 * wave(3);
    }
    return 1;
}

}  // namespace

// Twice `size` real samples give `size` + 1 bins. The last one, at half the sample rate, gets no
// amplitude.
Spectrum::Spectrum(std::size_t size, FFTWindow window)
    : window(window),
      plan(kiss_fftr_alloc(static_cast<int>(2 * size), 0, nullptr, nullptr), std::free),
      weights(2 * size),
      samples(2 * size),
      bins(size + 1),
      amplitudes(size) {
    for (std::size_t i = 0; i < weights.size(); ++i) {
        weights[i] = static_cast<float>(Weight(window, static_cast<double>(i) / static_cast<double>(weights.size())));
    }
    // A sine gathers half the weights' sum in its bin, hence the 2. Hanning weights over four
    // samples are 0, 0.5, 1 and 0.5, with the sum 2, so the scale is 1 / fullScale.
    const float scale = 2 / (std::reduce(weights.begin(), weights.end()) * Pcm::fullScale);
    for (float& weight : weights) weight *= scale;
}

std::span<const float> Spectrum::Measure(std::span<const PcmFrame> frames, int channel) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Missing frames count as silence, and surplus ones are ignored.
        const PcmFrame frame = i < frames.size() ? frames[i] : PcmFrame{};
        samples[i] = weights[i] * static_cast<float>(channel == 0 ? frame.left : frame.right);
    }
    kiss_fftr(plan.get(), samples.data(), reinterpret_cast<kiss_fft_cpx*>(bins.data()));
    for (std::size_t i = 0; i < amplitudes.size(); ++i) {
        amplitudes[i] = std::sqrt(bins[i].real() * bins[i].real() + bins[i].imag() * bins[i].imag());
    }
    return amplitudes;
}
