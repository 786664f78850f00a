/*
 * Synthesises sounds from a function of time, encodes them through an external program and reads
 * parts of a clip back. MakeTone is a sine passed to MakeSound, whose Pcm can go on to EncodeMp3.
 * ReadStretch works in the other direction and remembers where its part began, so that frames keep
 * their numbers in the whole sound.
 */
#include "support/tones.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

#include "support/folders.h"

Pcm MakeSound(double seconds, const std::function<double(double)>& wave, int frequency) {
    std::vector<PcmFrame> frames(std::llround(seconds * frequency));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // One unit below full scale, so that a level of 1 does not reach fullScale itself. Levels
        // outside [-1, 1] may not fit into 16 bits.
        const auto level = static_cast<std::int16_t>(wave(static_cast<double>(i) / frequency) * (Pcm::fullScale - 1));
        frames[i] = {level, level};
    }
    Pcm sound(frequency);
    sound.Append(frames);
    return sound;
}

Pcm MakeTone(double seconds, double hertz, double level, int frequency) {
    return MakeSound(
        seconds, [=](double time) { return level * std::sin(2 * std::numbers::pi * hertz * time); }, frequency);
}

Bytes EncodeMp3(const Pcm& sound, const std::string& options) {
    std::vector<PcmFrame> frames(sound.FrameCount());
    for (std::int64_t i = 0; i < sound.FrameCount(); ++i) frames[i] = sound.At(i);

    const TemporaryFolder folder;
    const auto raw = folder.Path() / "sound.raw", encoded = folder.Path() / "sound.mp3";
    ReplaceFile(raw, {reinterpret_cast<const std::uint8_t*>(frames.data()), frames.size() * sizeof(PcmFrame)});
    // LAME takes kilohertz, so the division is done in floating point: 44100 becomes 44.1.
    // Resampling to the same rate stops it from picking another one. The options stay unquoted so
    // that several can be given.
    const std::string command = fmt::format("lame --quiet -f -r -s {0} --resample {0} {1} '{2}' '{3}' 2>/dev/null",
                                            sound.Frequency() / 1000.0, options, raw.string(), encoded.string());
    // A missing program also ends here, so a test does not go on with an empty sound.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
    return ReadFile(encoded);
}

SoundStretch ReadStretch(const ClipSound& sound, double from, double to) {
    SoundStretch stretch{.first = std::max<std::int64_t>(0, std::llround(from * sound.Frequency())),
                         .pcm = Pcm(sound.Frequency())};
    // Measured from the clamped start: -1 to 1 second at 44100 Hz gives 44100 frames, not 88200. A
    // reversed range gives none.
    std::vector<PcmFrame> frames(std::max<std::int64_t>(0, std::llround(to * sound.Frequency()) - stretch.first));
    ClipSound::Reader reader(sound);
    reader.Seek(stretch.first);
    // Near the end of the clip the reader may deliver less than asked for; the unread rest must
    // not be appended as if it were sound.
    stretch.pcm.Append(std::span(frames).first(reader.Read(frames)));
    return stretch;
}
