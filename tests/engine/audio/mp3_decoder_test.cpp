#include "engine/audio/mp3_decoder.h"

#include <cmath>
#include <random>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/folders.h"
#include "support/tones.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Bytes operator+(Bytes first, const Bytes& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Bytes Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    Bytes noise(size);
    for (auto& byte : noise) byte = static_cast<std::uint8_t>(random());
    return noise;
}

// A few frames of the oldest layer, as the quiet passages of a WAV file hold them by chance.
Bytes ChanceFrames() {
    const Bytes frame = Bytes{0xff, 0xff, 0x10, 0} + Bytes(28);
    return Bytes(1000) + frame + frame + frame + frame + frame + Bytes(1000);
}

double Hertz(const Pcm& sound, double from, double to) {
    int rises = 0;
    for (auto i = std::llround(from * sound.Frequency()); i < std::llround(to * sound.Frequency()); ++i) {
        rises += sound.MonoAt(i) < 0 && sound.MonoAt(i + 1) >= 0;
    }
    return rises / (to - from);
}

TEST(Mp3Decoder, GivesBackEverySampleInItsPlace) {
    for (const auto& [frequency, options] : {std::pair{44100, "-b 192"}, {48000, "-V 2"}, {22050, "-a -b 64"}}) {
        const Pcm original = MakeTone(2, 440, 0.5, frequency);
        const Pcm decoded = DecodeMp3(EncodeMp3(original, options));
        EXPECT_EQ(decoded.Frequency(), frequency);
        ASSERT_EQ(decoded.FrameCount(), original.FrameCount()) << options;
        for (int i = 5000; i < 40000; i += 97) ASSERT_NEAR(decoded.MonoAt(i), original.MonoAt(i), 0.03) << options;
    }
}

TEST(Mp3Decoder, KeepsLengthAndPitchOfUntidyFiles) {
    const Bytes song = EncodeMp3(MakeTone(3, 440), "-t -V 4");
    const Bytes otherRate = EncodeMp3(MakeTone(3, 440, 0.5, 32000), "-t");
    const Bytes withHeader = EncodeMp3(MakeTone(3, 440));
    const Bytes tag = Bytes{'I', 'D', '3', 3, 0, 0, 0, 8, 0, 0} + Noise(8 << 14, 1);
    const std::pair<const char*, Bytes> files[] = {{"no header", song + song},
                                                   {"a large tag", tag + song + song},
                                                   {"a picture after it", song + song + Noise(300'000, 5)},
                                                   {"junk within it", song + Noise(300'000, 6) + song},
                                                   {"a gap", song + Bytes(100'000) + song},
                                                   {"a change of rate", song + otherRate},
                                                   {"a header that declares too little", withHeader + song}};
    for (const auto& [name, file] : files) {
        const Pcm decoded = DecodeMp3(file);
        EXPECT_NEAR(decoded.Seconds(), 6.1, 0.15) << name;
        EXPECT_NEAR(Hertz(decoded, 4, 5), 440, 2) << name;
    }
}

TEST(Mp3Decoder, RefusesWhatIsNotAudio) {
    const Bytes endlessTag{'I', 'D', '3', 3, 0, 0, 0x7f, 0x7f, 0x7f, 0x7f, 1, 2, 3};
    for (const Bytes& file :
         {Bytes(), Bytes(5000), Bytes(5000, 0xff), endlessTag, Noise(2'000'000, 2), ChanceFrames()}) {
        EXPECT_THROW(DecodeMp3(file), std::runtime_error) << file.size() << " bytes";
    }

    const TemporaryFolder folder;
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "missing", "."}) {
        EXPECT_THROW(DecodeMp3File(folder.Path() / name), std::runtime_error) << name;
    }
}

TEST(Mp3Decoder, RefusesASmallFileThatWouldFillTheMemory) {
    const Bytes minute = EncodeMp3(MakeTone(60, 440, 0, 8000), "-t -a -b 8");
    Bytes file;
    for (int i = 0; i <= longestAudioMinutes; ++i) file = file + minute;
    EXPECT_THAT([&] { DecodeMp3(file); }, ThrowsMessage<std::runtime_error>(HasSubstr("longer than")));
}

TEST(Mp3Decoder, PlaysWhatIsLeftOfADamagedFile) {
    const Bytes song = EncodeMp3(MakeTone(3, 440));
    std::mt19937 random(3);
    for (int round = 0; round < 40; ++round) {
        Bytes damaged(song.begin(), song.end() - random() % 2000);
        for (int i = 0; i < 100; ++i) damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
        EXPECT_NEAR(DecodeMp3(damaged).Seconds(), 3, 1) << round;
    }
}

TEST(Mp3Decoder, StopsWhenCancelled) {
    int reports = 0;
    const Pcm decoded = DecodeMp3(EncodeMp3(MakeTone(5, 440), "-b 320"), [&](float) { return ++reports < 2; });
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(decoded.FrameCount(), 0);
}

}  // namespace
