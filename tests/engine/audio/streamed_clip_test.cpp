// A long sound is decoded a little ahead of where it plays. What is heard must be what a whole decoding holds.
#include <array>
#include <cmath>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/tasks/background_job.h"
#include "support/failing_decoder.h"
#include "support/folders.h"
#include "support/headless_host.h"
#include "support/tones.h"

namespace {

constexpr double rate = Mixer::sampleRate;
// A call takes effect at the clock time of its frame, which the card has mixed ahead of by up to a buffer, and the
// sound then fades in over four milliseconds.
constexpr double joinSeconds = 0.02;

class StreamedClipTest : public testing::Test {
protected:
    StreamedClipTest() {
        // As on a busy machine, so that a feeder that is woken late, or has far to go, is heard.
        card.feederSpeed = 8;
        host.Launch();
        source = SceneObject::Create("Music").Add<AudioSource>();
        card.StartCapture();
        host.Run(0.1);
    }

    AudioClipPtr Loaded(AudioClipPtr clip) {
        host.RunUntil([&] { return !clip->IsLoading(); }, 5, "the clip");
        return clip;
    }

    // Starts at a whole second of the clock, `from` seconds into the clip, and answers that second.
    double PlayFrom(const AudioClipPtr& clip, double from, bool loop = false, float pitch = 1) {
        source->SetClip(clip);
        source->SetLoop(loop);
        source->SetPitch(pitch);
        source->SetTime(from);
        const double start = std::round(host.Now() + 1);
        source->PlayScheduled(start);
        return start;
    }

    static float MonoAt(const Pcm& whole, std::int64_t frame, bool loop) {
        return whole.MonoAt(loop ? frame % whole.FrameCount() : frame);
    }

    // What was heard from `from` until now is the song where the source says it is.
    void ExpectHeardInPlace(double from, const char* when) {
        const auto heard = card.Captured(from, host.Now());
        ASSERT_GT(std::ssize(heard), 0) << when;
        const auto firstFrame = std::llround((source->Time() - (host.Now() - from)) * rate);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            ASSERT_NEAR(heard[i], song.MonoAt(firstFrame + static_cast<std::int64_t>(i)), 1e-6) << when << " " << i;
        }
    }

    std::ptrdiff_t LinesLogged(std::string_view fragment) const {
        return std::ranges::count_if(host.console,
                                     [&](const auto& line) { return line.find(fragment) != std::string::npos; });
    }

    HeadlessHost host;
    SimulatedSoundCard& card = host.soundCard;
    Ref<AudioSource> source;
    const Pcm song = DecodeMp3File(BuildFolder() / "assets/tracks/blue_danube.mp3");
};

TEST_F(StreamedClipTest, ALongSongSoundsSampleForSampleFromAnyPlaceAndAcrossItsLoop) {
    const AudioClipPtr clip = Loaded(AudioClip::FromResource("tracks/blue_danube"));
    ASSERT_TRUE(clip->Sound()->IsStreamed());
    EXPECT_EQ(clip->Sound()->Whole().FrameCount(), 0) << "the decoded song is held whole";
    EXPECT_EQ(clip->Samples(), song.FrameCount());

    const std::int64_t last = song.FrameCount() - 1;
    struct Case {
        std::int64_t firstFrame;
        bool loop;
    };
    for (const auto [firstFrame, loop] : {Case{0, false}, Case{2'703'717, false}, Case{65'535, false},
                                          Case{last - 44'100, true}, Case{last - 2'000, false}}) {
        const double start = PlayFrom(clip, static_cast<double>(firstFrame) / rate, loop);
        host.Run(3.2);
        // Past the fade-in of the first four milliseconds.
        const std::int64_t skipped = 441;
        const auto heard = card.Captured(start + skipped / rate, start + 2 + skipped / rate);
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const std::int64_t frame = firstFrame + skipped + static_cast<std::int64_t>(i);
            ASSERT_NEAR(heard[i], loop || frame < song.FrameCount() ? MonoAt(song, frame, loop) : 0, 1e-6)
                << "frame " << frame << " of a start at " << firstFrame;
        }
    }
    EXPECT_EQ(card.Output().MissedFrames(), 0);
}

TEST_F(StreamedClipTest, SoundsAsTheWholeClipDoesWhenResampledSlowedAndLooped) {
    const Bytes file = EncodeMp3(MakeTone(25, 310, 0.5, 48000), "-b 128");
    const AudioClipPtr streamed = Loaded(AudioClip::FromBytes("streamed", file));
    const AudioClipPtr whole = AudioClip::FromPcm("whole", DecodeMp3(file));
    ASSERT_TRUE(streamed->Sound()->IsStreamed());

    std::vector<std::vector<float>> heard;
    for (const AudioClipPtr& clip : {whole, streamed}) {
        const double start = PlayFrom(clip, 23.5, true, 0.75f);
        host.RunUntil([&] { return host.Now() >= start + 3.6; });
        const auto captured = card.Captured(start, start + 3.5);
        heard.emplace_back(captured.begin(), captured.end());
    }
    ASSERT_EQ(heard[0].size(), heard[1].size());
    ASSERT_EQ(std::ssize(heard[0]), std::llround(3.5 * rate));
    for (std::size_t i = 0; i < heard[0].size(); ++i) ASSERT_NEAR(heard[1][i], heard[0][i], 1e-6) << i;
    EXPECT_GT(*std::ranges::max_element(heard[1]), 0.4f);
}

TEST_F(StreamedClipTest, SoundsInItsPlaceFromTheMomentOfAResumeOrASeek) {
    const AudioClipPtr clip = Loaded(AudioClip::FromResource("tracks/blue_danube"));
    struct Case {
        double from;
        bool loop;
        double playedSeconds;
    };
    // Resumed a little after where it began, and more than half the song after.
    for (const auto [from, loop, playedSeconds] : {Case{2, false, 7}, Case{2, true, clip->Length() / 2 + 5}}) {
        PlayFrom(clip, from, loop);
        host.Run(playedSeconds);
        source->Pause();
        host.Run(1);
        const double resumed = host.Now();
        source->UnPause();
        host.Run(1);
        ExpectHeardInPlace(resumed + joinSeconds, "after the pause");
    }
    const double sought = host.Now();
    source->SetTime(70);
    host.Run(1);
    ExpectHeardInPlace(sought + joinSeconds, "after the seek");
    EXPECT_NEAR(source->Time(), 71, 0.02);
    EXPECT_EQ(card.Output().MissedFrames(), 0);
}

TEST_F(StreamedClipTest, AfterTheGameHangsTheSongIsHeardInPlaceAtOnce) {
    const AudioClipPtr clip = Loaded(AudioClip::FromResource("tracks/blue_danube"));
    PlayFrom(clip, 5);
    host.Run(2);
    // One frame of twenty seconds: meanwhile nobody says where the song is, and what was decoded ahead runs out.
    host.StepBy(20);
    const double caughtUp = host.Now();
    host.Run(0.5);
    ExpectHeardInPlace(caughtUp + 0.05, "after the hang");
}

TEST_F(StreamedClipTest, SoundThatIsNotDecodedInTimeIsSilentCountedAndKeepsTheClock) {
    const AudioClipPtr clip = Loaded(AudioClip::FromResource("tracks/blue_danube"));
    card.isDecoding = false;
    const double start = PlayFrom(clip, 10);
    host.Run(2);
    EXPECT_EQ(card.Peak(start, host.Now()), 0);
    EXPECT_NEAR(card.Output().MissedFrames(), (host.Now() - start) * rate, 2000);
    EXPECT_NEAR(source->Time(), 10 + host.Now() - start, 0.001);

    card.isDecoding = true;
    host.Run(0.5);
    const double from = host.Now() - 0.2;
    const auto heard = card.Captured(from, host.Now());
    const auto firstFrame = std::llround((10 + from - start) * rate);
    for (std::size_t i = 0; i < heard.size(); ++i) {
        ASSERT_NEAR(heard[i], song.MonoAt(firstFrame + static_cast<std::int64_t>(i)), 1e-6) << i;
    }
}

TEST_F(StreamedClipTest, ASongWhoseDecodingFailsFallsSilentSaysSoOnceAndTheGameGoesOn) {
    const AudioClipPtr clip = Loaded(AudioClip::FromResource("tracks/blue_danube"));
    using enum FailingDecoder::Failure;
    for (const FailingDecoder::Failure failure : {RefusesInput, OutOfMemory, SystemError, OfNoKnownKind}) {
        SCOPED_TRACE(static_cast<int>(failure));
        host.console.clear();
        const std::int64_t missedBefore = card.Output().MissedFrames();
        const double start = PlayFrom(clip, 10);
        host.Run(2);
        {
            const FailingDecoder failing(failure);
            host.Run(8);
        }
        // What was decoded before plays out; then the song is silent, and its time runs on.
        EXPECT_GT(card.Peak(start, start + 1), 0.05);
        EXPECT_EQ(card.Peak(host.Now() - 1, host.Now()), 0);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->Time(), 10 + host.Now() - start, 0.001);
        EXPECT_EQ(LinesLogged("is silent from"), 1);
        EXPECT_EQ(LinesLogged("as it could not be decoded"), 1);

        // As the song ends, the console says how much of it was missed.
        source->Stop();
        host.Run(1);
        const std::int64_t missed = card.Output().MissedFrames() - missedBefore;
        EXPECT_GT(missed, rate);
        EXPECT_EQ(LinesLogged(fmt::format("\"blue_danube\" missed {} frames", missed)), 1);

        // The feeder lives on.
        const double again = PlayFrom(clip, 40);
        host.Run(2);
        ExpectHeardInPlace(again + joinSeconds, "the next song");
    }
}

TEST_F(StreamedClipTest, AClipWhoseIndexingFailsSaysWhyRatherThanLoadingForever) {
    using enum FailingDecoder::Failure;
    for (const FailingDecoder::Failure failure : {RefusesInput, OutOfMemory, SystemError, OfNoKnownKind}) {
        const FailingDecoder failing(failure);
        const AudioClipPtr clip = Loaded(AudioClip::FromResource("tracks/blue_danube"));
        EXPECT_EQ(clip->Samples(), 0);
        EXPECT_NE(clip->Error(), "") << static_cast<int>(failure);
    }
}

TEST_F(StreamedClipTest, TheSpectrumOfAStreamedSongIsThatOfItsSamples) {
    constexpr std::size_t size = 1024;
    const AudioClipPtr clip = Loaded(AudioClip::FromResource("tracks/blue_danube"));
    PlayFrom(clip, 30);
    host.Run(2.5);
    std::vector<float> measured(size);
    source->GetSpectrumData(measured, 1, FFTWindow::Hanning);

    Spectrum spectrum(size, FFTWindow::Hanning);
    const std::int64_t centre = std::llround(source->Time() * rate);
    std::vector<PcmFrame> frames(2 * size);
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = song.At(centre - std::ssize(measured) + static_cast<std::int64_t>(i));
    const auto expected = spectrum.Measure(frames, 1);
    float loudest = 0;
    for (std::size_t i = 0; i < size; ++i) {
        ASSERT_NEAR(measured[i], expected[i] * source->Volume(), 1e-6) << "bin " << i;
        loudest = std::max(loudest, expected[i]);
    }
    EXPECT_GT(loudest, 0.001);
}

// The feeder on a thread of its own, as in the game, racing a card that never waits for it: whatever is heard is the
// song's own sample in its place or a silence that was counted, never another sample.
void RaceTheFeeder() {
    const Pcm song = DecodeMp3File(BuildFolder() / "assets/tracks/blue_danube.mp3");
    const AudioClipPtr clip = AudioClip::FromFile(BuildFolder() / "assets/tracks/blue_danube.mp3");
    while (clip->IsLoading()) std::this_thread::yield();

    Mixer mixer;
    mixer.Start(clip, {.startTime = 0}, Voice::Timing::Exact);
    std::jthread feeder([&mixer](const std::stop_token& stop) {
        while (!stop.stop_requested()) mixer.FeedStreams();
    });

    constexpr std::int64_t bufferFrames = 512;
    std::array<StereoSample, bufferFrames> buffer;
    std::int64_t wrong = 0, silent = 0;
    for (std::int64_t first = 0; first < song.FrameCount(); first += bufferFrames) {
        const double time = static_cast<double>(first) / rate;
        mixer.FollowStreams(time);
        ASSERT_EQ(mixer.Mix(buffer, time), first);
        for (std::int64_t i = 0; i < bufferFrames; ++i) {
            const float heard = (buffer[i].left + buffer[i].right) / 2, expected = song.MonoAt(first + i);
            silent += heard == 0 && expected != 0;
            wrong += heard != 0 && std::abs(heard - expected) > 1e-6;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(silent, mixer.MissedFrames());
}

TEST(StreamedClipThreads, TheFeederSleepsUntilASongRunsLowOrJumpsAndStopsAtOnce) {
    const AudioClipPtr clip = AudioClip::FromFile(BuildFolder() / "assets/tracks/blue_danube.mp3");
    while (clip->IsLoading()) std::this_thread::yield();
    Mixer mixer;
    const Mixer::VoiceId voice = mixer.Start(clip, {.startTime = 0}, Voice::Timing::Exact);
    mixer.FollowStreams(0);
    EXPECT_TRUE(mixer.TakeStreamWork()) << "a new song";
    mixer.FeedStreams();

    // The window holds about six seconds, and the feeder is woken once less than about three lie ahead.
    struct Case {
        double time;
        bool wakes;
    };
    for (const auto [time, wakes] : {Case{0.1, false}, Case{3.2, false}, Case{3.5, true}, Case{3.6, true}}) {
        mixer.FollowStreams(time);
        EXPECT_EQ(mixer.TakeStreamWork(), wakes) << time;
    }
    mixer.FeedStreams();
    mixer.FollowStreams(3.7);
    EXPECT_FALSE(mixer.TakeStreamWork()) << "just fed";
    mixer.FollowStreams(30);
    EXPECT_TRUE(mixer.TakeStreamWork()) << "a jump";

    // Once it has fed the song it sleeps, and a stop ends that at once: this would wait for ever otherwise.
    std::jthread feeder([&mixer](const std::stop_token& stop) { mixer.FeedStreamsUntil(stop); });
    mixer.FollowStreams(30);
    const auto stream = mixer.StreamOf(voice);
    while (stream->NeedsFeeding()) std::this_thread::yield();
    feeder.request_stop();
    feeder.join();
    mixer.ReleaseAll();
    BackgroundWork::Finish();
}

TEST(StreamedClipThreads, ACardThatOvertakesTheFeederHearsSilenceAndNeverAWrongSample) {
    RaceTheFeeder();
    // With no game running, nothing else waits for the thread that frees the song.
    BackgroundWork::Finish();
}

}  // namespace
