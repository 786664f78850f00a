/*
 * Turns a song, fed in as hops of mono samples, into a list of timed events. MakeDetector picks
 * the detector for a kind of analysis, and the caller then passes hops of HopSize() samples to
 * Hear in song order. The order matters because the detectors carry state from one hop to the
 * next. Their results gather in `events`, to be read once the last hop has been heard.
 */
#include "songs/import/detectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <aubio/aubio.h>

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> Own(T* made, void (*destroy)(T*)) {
    // The aubio constructors return null for settings they refuse. Throwing here means that no
    // detector exists with a null handle, so the Hear methods need no check.
    if (!made) throw std::runtime_error("The audio analysis cannot start");
    return {made, destroy};
}

// Copies nothing: the result points into the caller's samples and must not outlive them.
fvec_t AsVector(std::span<float> samples) {
    return {static_cast<uint_t>(samples.size()), samples.data()};
}

// Sizes are given for full-rate sound. The half and quarter rates of MP3 get as many milliseconds, not samples.
unsigned ScaledTo(unsigned sampleRate, unsigned size) {
    // A size of 256 lasts about 5.8 ms at 44100 Hz. At 22050 Hz it becomes 128 and at 11025 Hz 64,
    // which last just as long.
    if (sampleRate >= 32000) return size;
    return sampleRate >= 16000 ? size / 2 : size / 4;
}

class OnsetDetector final : public Detector {
public:
    explicit OnsetDetector(unsigned sampleRate)
        : hopSize(ScaledTo(sampleRate, 256)),
          aubio(Own(new_aubio_onset("hfc", 2 * hopSize, hopSize, sampleRate), del_aubio_onset)) {}

    unsigned HopSize() const override { return hopSize; }

    void Hear(std::span<float> hop) override {
        const fvec_t input = AsVector(hop);
        float found = 0;
        fvec_t output{1, &found};
        aubio_onset_do(aubio.get(), &input, &output);
        // The array is a ring: the count modulo its size overwrites the oldest level. An onset's
        // strength is thus the highest level of the last five hops, this one included.
        recentLevels[hopCount++ % recentLevels.size()] = aubio_onset_get_descriptor(aubio.get());
        if (found == 0) return;
        events.push_back(
            {.timestamp = aubio_onset_get_last_s(aubio.get()), .strength = std::ranges::max(recentLevels)});
    }

private:
    // Must stay declared before the aubio handle, whose initialiser reads it. Members are
    // initialised in the order of their declaration.
    unsigned hopSize;
    Owned<aubio_onset_t> aubio;
    // aubio recognises a peak a few hops after it has passed.
    std::array<float, 5> recentLevels{};
    std::size_t hopCount = 0;
};

class BeatDetector final : public Detector {
public:
    explicit BeatDetector(unsigned sampleRate)
        : hopSize(ScaledTo(sampleRate, 512)),
          aubio(Own(new_aubio_tempo("default", 2 * hopSize, hopSize, sampleRate), del_aubio_tempo)) {}

    unsigned HopSize() const override { return hopSize; }

    void Hear(std::span<float> hop) override {
        const fvec_t input = AsVector(hop);
        std::array<float, 2> found{};
        fvec_t output = AsVector(found);
        aubio_tempo_do(aubio.get(), &input, &output);
        if (found[0] == 0) return;
        events.push_back({.timestamp = aubio_tempo_get_last_s(aubio.get()), .bpm = aubio_tempo_get_bpm(aubio.get())});
    }

private:
    unsigned hopSize;
    Owned<aubio_tempo_t> aubio;
};

// Folds the spectrum into one octave. An event is a stretch in which one pitch class is the loudest.
class ChromaDetector final : public Detector {
public:
    explicit ChromaDetector(unsigned sampleRate)
        : sampleRate(sampleRate),
          hopSize(ScaledTo(sampleRate, 1024)),
          windowSize(4 * hopSize),
          vocoder(Own(new_aubio_pvoc(windowSize, hopSize), del_aubio_pvoc)),
          spectrum(Own(new_cvec(windowSize), del_cvec)) {}

    unsigned HopSize() const override { return hopSize; }

    void Hear(std::span<float> hop) override {
        const fvec_t input = AsVector(hop);
        aubio_pvoc_do(vocoder.get(), &input, spectrum.get());
        heard += hopSize;

        const int leader = aubio_silence_detection(&input, silenceDecibels) ? silence : LoudestPitchClass();
        // The spectrum covers the last four hops, so its time is the middle of that window. At
        // 44100 Hz the first hop gives (1024 - 2048) / 44100, about -0.02 s, which is raised to 0
        // below.
        const float windowCentre = (heard - windowSize / 2.0) / sampleRate;
        if (leader != silence && leader != lastLeader) {
            events.push_back({.timestamp = std::max(windowCentre, 0.0f), .pitchClass = leader});
        }
        // A leader that is not silence has either just opened an event or is the one that opened
        // the last event, so the list is not empty here. Silence resets the last leader, so the
        // same pitch class heard after a pause opens a new event.
        if (leader != silence) events.back().length += static_cast<float>(hopSize) / sampleRate;
        lastLeader = leader;
    }

private:
    static constexpr int silence = -1;
    static constexpr float silenceDecibels = -60;
    static constexpr int pitchClassCount = 12;
    // Below this range a bin is wider than a semitone; above it are mostly overtones.
    static constexpr float lowestHertz = 180;
    static constexpr float highestHertz = 2000;

    int LoudestPitchClass() const {
        const float hertzPerBin = static_cast<float>(sampleRate) / windowSize;
        std::array<float, pitchClassCount> energies{};
        // The first bin is rounded down and may start just below the range: at 44100 Hz bins are
        // about 10.8 Hz wide, and 180 / 10.8 gives bin 16, at 172 Hz.
        for (uint_t bin = lowestHertz / hertzPerBin; bin < spectrum->length && bin * hertzPerBin < highestHertz;
             ++bin) {
            // Keys twelve apart share a slot. A bin at 440 Hz is key 69 and adds its energy to
            // slot 9, as does one at 880 Hz with key 81.
            const long key = std::lround(aubio_freqtomidi(bin * hertzPerBin));
            energies[key % pitchClassCount] += spectrum->norm[bin] * spectrum->norm[bin];
        }
        return static_cast<int>(std::ranges::max_element(energies) - energies.begin());
    }

    unsigned sampleRate;
    unsigned hopSize;
    unsigned windowSize;
    Owned<aubio_pvoc_t> vocoder;
    Owned<cvec_t> spectrum;
    std::int64_t heard = 0;
    int lastLeader = silence;
};

}  // namespace

std::unique_ptr<Detector> MakeDetector(AnalysisKind kind, unsigned sampleRate) {
    if (kind == AnalysisKind::Beats) return std::make_unique<BeatDetector>(sampleRate);
    if (kind == AnalysisKind::Chroma) return std::make_unique<ChromaDetector>(sampleRate);
    return std::make_unique<OnsetDetector>(sampleRate);
}
