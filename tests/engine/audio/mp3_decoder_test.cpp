/*
 * Encodes tones to MP3, often spoils or joins the files, and checks what the decoder makes of
 * them. The first tests decode a whole file with DecodeMp3 and look at length, level and pitch, or
 * at the exception. The Mp3ReaderTest cases build an index with IndexMp3, hand it with its
 * ByteSource to an Mp3Reader and compare what Seek and Read give with the whole decoding, sample
 * for sample. Noise comes from fixed seeds, so each run sees the same bytes.
 */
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
    // Each frame is 4 + 28 = 32 bytes, and five of them follow each other directly, so a short run
    // of valid frames must not be enough to count as audio.
    const Bytes frame = Bytes{0xff, 0xff, 0x10, 0} + Bytes(28);
    return Bytes(1000) + frame + frame + frame + frame + frame + Bytes(1000);
}

double Hertz(const Pcm& sound, double from, double to) {
    int rises = 0;
    // A tone crosses zero upwards once a period, so 440 Hz gives about 440 rises in a second. The
    // last step also reads the frame at `to`, which has to lie inside the sound.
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
        // Equal counts mean that the silence which MP3 encoding adds at both ends has been cut
        // off.
        ASSERT_EQ(decoded.FrameCount(), original.FrameCount()) << options;
        // The shortest sound has 44,100 frames, so 40,000 is inside each. Two samples out of place
        // would move the tone by up to about 0.06, twice the tolerance.
        for (int i = 5000; i < 40000; i += 97) ASSERT_NEAR(decoded.MonoAt(i), original.MonoAt(i), 0.03) << options;
    }
}

TEST(Mp3Decoder, KeepsLengthAndPitchOfUntidyFiles) {
    const Bytes song = EncodeMp3(MakeTone(3, 440), "-t -V 4");
    const Bytes otherRate = EncodeMp3(MakeTone(3, 440, 0.5, 32000), "-t");
    const Bytes withHeader = EncodeMp3(MakeTone(3, 440));
    // The size field holds seven bits a byte, so 0, 8, 0, 0 declares 8 << 14 = 131,072 bytes, just
    // as many as the noise fills.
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
        // Two songs of 3 seconds, plus some padding that a file without a header does not tell the
        // decoder to cut.
        EXPECT_NEAR(decoded.Seconds(), 6.1, 0.15) << name;
        // Seconds 4 to 5 lie in the second song, beyond the seam. After the change of rate, 440 Hz
        // there shows that the 32,000 Hz part was converted.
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
    // Opening a pipe that nobody writes to blocks by default, so the decoder has to refuse it
    // without waiting.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"pipe", "missing", "."}) {
        EXPECT_THROW(DecodeMp3File(folder.Path() / name), std::runtime_error) << name;
    }
}

TEST(Mp3Decoder, RefusesASmallFileThatWouldFillTheMemory) {
    // A minute at 8 kbit/s takes about 60,000 bytes but decodes to 480,000 frames; the <= below
    // goes one minute past the limit.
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
    // The first report answers true and the second false. Decoding then has to stop without a
    // third report and give an empty sound, not the part done so far.
    const Pcm decoded = DecodeMp3(EncodeMp3(MakeTone(5, 440), "-b 320"), [&](float) { return ++reports < 2; });
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(decoded.FrameCount(), 0);
}

}  // namespace

// Every frame that a reader gives after a seek must be the one that a straight decoding gives there, whether the MP3
// is in memory or read from its file.
class Mp3ReaderTest : public testing::Test {
protected:
    static void ExpectSameAsWhole(const Bytes& file, const std::string& name) {
        const Pcm whole = DecodeMp3(file);
        const TemporaryFolder folder;
        ReplaceFile(folder.Path() / "song.mp3", file);
        ExpectSameAsWhole(ByteSource(file), whole, name + " in memory");
        ExpectSameAsWhole(ByteSource(folder.Path() / "song.mp3"), whole, name + " in its file");
    }

    static void ExpectSameAsWhole(const ByteSource& file, const Pcm& whole, const std::string& name) {
        const Mp3Index index = IndexMp3(file);
        ASSERT_EQ(index.frameCount, whole.FrameCount()) << name;
        ASSERT_EQ(index.frequency, whole.Frequency()) << name;

        // Places at both ends, around the first boundary between MP3 frames of 1152 samples, and
        // then around each restart.
        std::vector<std::int64_t> starts{0, 1, 1151, 1152, whole.FrameCount() - 5000, whole.FrameCount() - 1};
        for (const Mp3Restart& restart : index.restarts) {
            starts.insert(starts.end(), {restart.firstFrame - 1, restart.firstFrame, restart.firstFrame + 577});
        }
        std::mt19937 random(9);
        for (int i = 0; i < 20; ++i) starts.push_back(static_cast<std::int64_t>(random() % whole.FrameCount()));

        Mp3Reader reader(file, index);
        std::vector<PcmFrame> frames(70'000);
        // One reader serves every start, so whatever a seek leaves behind would show in the next
        // comparison.
        for (const std::int64_t start : starts) {
            reader.Seek(start);
            const std::size_t count = reader.Read(frames);
            // A read may fall short only at the end: 5000 frames before the end it gives 5000, and
            // from the last frame 1.
            ASSERT_EQ(count, std::min<std::int64_t>(std::ssize(frames), whole.FrameCount() - start)) << name << start;
            for (std::size_t i = 0; i < count; ++i) {
                const PcmFrame expected = whole.At(start + static_cast<std::int64_t>(i));
                // Compared exactly. An MP3 frame builds on the ones before it, so a reader that
                // began cold at its target would give other values.
                ASSERT_TRUE(frames[i].left == expected.left && frames[i].right == expected.right)
                    << name << ": frame " << start + static_cast<std::int64_t>(i) << " after a seek to " << start;
            }
        }
    }
};

TEST_F(Mp3ReaderTest, GivesAfterEverySeekWhatAStraightDecodingGives) {
    const Bytes song = ReadFile(BuildFolder() / "assets/tracks/blue_danube.mp3");
    ExpectSameAsWhole(song, "a packaged song");
    EXPECT_GT(IndexMp3(ByteSource(song)).restarts.size(), 20U);

    const Bytes tone = EncodeMp3(MakeTone(9, 440), "-t -V 4");
    const Bytes otherRate = EncodeMp3(MakeTone(5, 440, 0.5, 32000), "-t");
    for (const auto& [name, file] :
         {std::pair{"48 kHz", EncodeMp3(MakeTone(9, 300, 0.5, 48000), "-b 96")},
          {"junk within it", tone + Noise(300'000, 6) + tone},
          {"a change of rate", tone + otherRate},
          {"one channel", EncodeMp3(MakeTone(9, 440), "-a -b 128")},
          {"a low rate", EncodeMp3(MakeTone(20, 440, 0.5, 8000), "-b 8")},
          {"one channel at a low rate", EncodeMp3(MakeTone(20, 440, 0.5, 22050), "-a -b 64")}}) {
        ExpectSameAsWhole(file, name);
    }
}

TEST_F(Mp3ReaderTest, ReadsOnAcrossItsRestartsToTheEnd) {
    const ByteSource file(EncodeMp3(MakeTone(7, 440, 0.5, 44100), "-b 128"));
    const Pcm whole = DecodeMp3(file);
    const Mp3Index index = IndexMp3(file);
    Mp3Reader reader(file, index);
    // 1152 is not a multiple of 1000, so reads end in the middle of MP3 frames.
    std::vector<PcmFrame> frames(1000);
    std::int64_t position = 0;
    for (std::size_t count = reader.Read(frames); count > 0; count = reader.Read(frames)) {
        for (std::size_t i = 0; i < count; ++i, ++position) {
            ASSERT_EQ(frames[i].left, whole.At(position).left) << position;
        }
    }
    EXPECT_EQ(position, whole.FrameCount());
}

// The player may replace, cut short or delete the file of a song that is playing.
TEST_F(Mp3ReaderTest, ReadsTheFileThatItOpenedAndEndsWhereThatFileWasCutShort) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "song.mp3";
    const Bytes song = EncodeMp3(MakeTone(9, 440), "-b 128");
    const Pcm whole = DecodeMp3(song);
    const auto opened = [&] {
        ReplaceFile(path, song);
        return ByteSource(path);
    };
    // Indexes and reads when called, after the path has been changed, so the source has to hold on
    // to the file that it opened.
    const auto readAll = [&whole](const ByteSource& file) {
        const Mp3Index index = IndexMp3(file);
        Mp3Reader reader(file, index);
        std::vector<PcmFrame> frames(whole.FrameCount());
        frames.resize(reader.Read(frames));
        return frames;
    };

    const ByteSource replaced = opened();
    ReplaceFile(path, EncodeMp3(MakeTone(3, 880), "-b 128"));
    const std::vector<PcmFrame> heard = readAll(replaced);
    ASSERT_EQ(std::ssize(heard), whole.FrameCount());
    EXPECT_EQ(heard[whole.FrameCount() / 2].left, whole.At(whole.FrameCount() / 2).left);

    const ByteSource removed = opened();
    std::filesystem::remove(path);
    EXPECT_EQ(std::ssize(readAll(removed)), whole.FrameCount());

    // Indexed whole, then cut to half while it plays.
    const ByteSource cut = opened();
    const Mp3Index index = IndexMp3(cut);
    Mp3Reader reader(cut, index);
    std::filesystem::resize_file(path, song.size() / 2);
    std::vector<PcmFrame> frames(whole.FrameCount());
    const std::size_t count = reader.Read(frames);
    // At a constant bit rate half the bytes hold about half the frames, so the read ends between
    // two and three fifths of the song instead of failing.
    EXPECT_GT(count, static_cast<std::size_t>(whole.FrameCount()) * 2 / 5);
    EXPECT_LT(count, static_cast<std::size_t>(whole.FrameCount()) * 3 / 5);
    for (std::size_t i = 0; i < count; i += 997)
        ASSERT_EQ(frames[i].left, whole.At(static_cast<std::int64_t>(i)).left) << i;
}
