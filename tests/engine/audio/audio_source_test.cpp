/*
 * Runs AudioSource in a headless game and judges it by the samples that a simulated sound card
 * captures. The fixture launches the host, adds a source and starts the capture; a test then loads
 * a made-up sound, calls the source and lets simulated time pass before it looks at what was
 * heard. Times given to the card, the source's schedule and host.Now() share one clock, so they
 * can be compared directly.
 */
#include "engine/audio/audio_source.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "engine/frame_time.h"
#include "support/headless_host.h"
#include "support/tones.h"

namespace {

constexpr double oneSample = 1.0 / Mixer::sampleRate;

// Sums the frame times while the music plays, as a run does.
struct SongClock : Component {
    bool isRunning = false;
    double seconds = 0;

    void OnUpdate() override { seconds += isRunning ? Time::Delta() : 0; }
};

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        host.Launch();
        source = SceneObject::Create("Music").Add<AudioSource>();
        card.StartCapture();
        host.Run(0.1);
    }

    void Load(Pcm sound) { source->SetClip(AudioClip::FromPcm("sound", std::move(sound))); }

    float LargestStep(double from, double to) const {
        const auto samples = card.Captured(from, to);
        float largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        }
        return largest;
    }

    HeadlessHost host;
    SimulatedSoundCard& card = host.soundCard;
    Ref<AudioSource> source;
};

TEST_F(AudioSourceTest, AScheduledStartSoundsOnItsExactSample) {
    Load(MakeSound(0.1, [](double) { return 0.5; }));
    for (const int frame : {30'000, 61'441, 90'111}) {
        source->PlayScheduled(frame * oneSample);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->Time(), 0);
        host.RunUntil([&] { return !source->IsPlaying(); });

        // The search begins 9000 samples early, at 52,441 in the second round, so that it does not
        // find the sound that began at 30,000.
        EXPECT_NEAR(card.FirstSound((frame - 9000) * oneSample, 1e-6f).value(), frame * oneSample, oneSample / 10);
        // Full level on the very first sample rules out a fade-in.
        EXPECT_NEAR(card.Peak(frame * oneSample, (frame + 1) * oneSample), 0.5, 0.001);
    }
}

TEST_F(AudioSourceTest, FrameTimeKeepsToTheMusicThroughDriftJitterAndPauses) {
    std::mt19937 random(7);
    host.frameSeconds = [&] { return std::uniform_real_distribution(0.006, 0.034)(random); };
    // A tick at the start of every second, so that the position can be heard as well as asked for.
    Load(MakeSound(1, [](double time) { return time < 0.002 ? 0.5 : 0; }));
    source->SetLoop(true);

    for (const double rateError : {0.001, -0.001}) {
        card.rateError = rateError;
        card.StopCapture();
        auto& clock = SceneObject::Create("Run").Add<SongClock>();
        const double start = host.Now();
        const DateTime realStart = host.Date();
        source->Stop();
        source->Play();
        for (int pause = 0; pause < 20; ++pause) {
            clock.isRunning = true;
            source->UnPause();
            host.Run(27);
            card.StartCapture();
            host.Run(1.5);
            // The loop lasts a second, so the last 1.2 seconds hold at least one tick.
            const double tickTime = card.FirstSound(host.Now() - 1.2, 0.25f).value();
            // The tick marks a whole second of the song, so only the fractions have to agree: 28.5
            // seconds summed and a tick heard 0.5 ago differ by 28, whose remainder is 0.
            EXPECT_NEAR(std::remainder(clock.seconds - (host.Now() - tickTime), 1), 0, 0.001) << pause;
            EXPECT_NEAR(std::remainder(clock.seconds - source->Time(), 1), 0, 0.001) << pause;

            card.StopCapture();
            clock.isRunning = false;
            source->Pause();
            host.Run(1.5);
        }
        const double realSeconds = (host.Date() - realStart).TotalSeconds();
        // host.Now() goes by the card and host.Date() by real time. Twenty rounds of 30 seconds
        // make 600, over which an error of 0.001 parts them by 0.6, far beyond the 0.005 allowed.
        EXPECT_NEAR(host.Now() - start, realSeconds * (1 + rateError), 0.005);
    }
}

TEST_F(AudioSourceTest, KeepsTimeWhileTheCardStallsAndSoundsInTimeAfterwards) {
    Load(MakeSound(6, [](double time) { return time >= 5 ? 0.5 : 0; }));
    const double start = host.Now();
    source->Play();
    host.Run(1);

    card.isWorking = false;
    // The position runs on through these 120 frames, two seconds, so the sound at 5 in the clip is
    // still due at start + 5 and not two seconds later.
    host.Step(120);
    EXPECT_NEAR(source->Time(), 3, 0.001);
    card.isWorking = true;
    host.Run(2.5);
    EXPECT_NEAR(card.FirstSound(start).value(), start + 5, 2 * oneSample);
}

TEST_F(AudioSourceTest, APauseBeforeAScheduledStartPutsItOff) {
    Load(MakeTone(1, 440));
    const double scheduled = host.Now() + 0.5;
    source->PlayScheduled(scheduled);
    host.Run(0.2);
    source->Pause();
    host.Run(2);
    source->UnPause();
    host.Run(1);
    // The pause came 0.3 seconds before the start and lasted 2, so the sound follows 0.3 seconds
    // after the resume.
    EXPECT_NEAR(card.FirstSound(0).value(), scheduled + 2, 0.0002);
}

TEST_F(AudioSourceTest, NoCallMakesAClick) {
    Load(MakeTone(10, 97, 0.7));
    // The calls build on one another, and Destroy has to come last because the others need the
    // source.
    const Action calls[] = {
        [&] { source->Play(); },         [&] { source->Pause(); },      [&] { source->UnPause(); },
        [&] { source->SetTime(4.321); }, [&] { source->SetVolume(0); }, [&] { source->SetVolume(1); },
        [&] { source->SetPitch(0.5f); }, [&] { source->SetPitch(1); },  [&] { source->Object().Destroy(); }};
    for (const Action& call : calls) {
        const double time = host.Now();
        call();
        host.Run(0.25);
        // The tone itself moves by 0.01 a sample.
        EXPECT_LT(LargestStep(time, host.Now()), 0.02) << "call " << &call - calls;
    }
    // Silence would pass the step check too, so this makes sure that the tone was heard.
    EXPECT_NEAR(card.Peak(0, host.Now()), 0.7, 0.01);
    EXPECT_EQ(card.Peak(host.Now() - 0.2, host.Now()), 0);
}

TEST_F(AudioSourceTest, ResamplesToTheRightPitchAndLoopsWithoutASeam) {
    for (const auto& [frequency, pitch] : {std::pair{48000, 1.0f}, {22050, 1.0f}, {44100, 0.75f}}) {
        Load(MakeTone(0.5, 400, 0.5, frequency));
        source->SetLoop(true);
        source->SetPitch(pitch);
        const double start = std::round(host.Now() + 1);
        source->PlayScheduled(start);
        host.Run(3);

        const auto heard = card.Captured(start + 0.01, start + 1.01);
        // Starting 0.01 seconds in is the same as starting at 0, as that is four whole periods of
        // 400 Hz and three of 300 Hz. The clip's 200 whole periods likewise let its end meet its
        // start.
        const Pcm expected = MakeTone(1, 400 * pitch);
        for (std::size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], expected.MonoAt(i), 0.001) << frequency;
        EXPECT_NEAR(source->Time(), std::fmod((host.Now() - start) * pitch, 0.5), 0.0001);
    }
}

TEST_F(AudioSourceTest, OneShotsKeepTheirAttackStayWithinFullScaleAndAreLetGo) {
    auto tick = AudioClip::FromPcm("tick", MakeSound(0.001, [](double) { return 0.5; }));
    host.Step();
    source->PlayOneShot(tick);
    source->Object().Destroy();
    host.Run(0.1);
    EXPECT_NEAR(card.Peak(0, host.Now()), 0.5, 0.001);

    for (int i = 0; i < 100; ++i) Audio::PlayOneShot(tick);
    host.Run(0.5);
    // A hundred ticks of 0.5 add up to 50, yet the peak has to stay between 0.9799 and 1.0001.
    EXPECT_NEAR(card.Peak(0, host.Now()), 0.99, 0.0101);
    EXPECT_EQ(tick.use_count(), 1);
}

TEST_F(AudioSourceTest, TheSpectrumShowsAToneAtItsFrequencyAndLevel) {
    constexpr int size = 2048, bin = 40;
    // This is the exact middle of bin 40, about 431 Hz, so the level 0.6 times the volume 0.5
    // shows there as 0.3.
    Load(MakeTone(1, 44100.0 * bin / (2 * size), 0.6));
    source->SetVolume(0.5f);
    source->Play();
    host.Run(0.5);

    std::vector<float> spectrum(size);
    source->GetSpectrumData(spectrum, 0, FFTWindow::Blackman);
    EXPECT_NEAR(spectrum[bin], 0.3, 0.001);
    EXPECT_LT(spectrum[bin + 4], 0.001);

    source->Pause();
    source->GetSpectrumData(spectrum, 0, FFTWindow::Blackman);
    EXPECT_EQ(spectrum[bin], 0);
}

TEST_F(AudioSourceTest, ClipsArriveFromAnotherThreadOrSayWhyNot) {
    const auto sounds = AudioClip::FromResourceFolder("Sounds");
    const auto click = AudioClip::FromResource("Sounds/sfx_click");
    const auto broken = AudioClip::FromBytes("broken", Bytes(1000, 7));
    AudioClip::FromResource("music/menu");
    Audio::PlayOneShot(click);
    Audio::PlayOneShot(broken);
    host.Run(0.2);

    EXPECT_GT(card.Peak(0, host.Now()), 0.01);
    EXPECT_EQ(click->Name(), "sfx_click");
    EXPECT_GT(sounds.size(), 1u);
    for (const auto& sound : sounds) EXPECT_GT(sound->Length(), 0) << sound->Name() << ": " << sound->Error();
    EXPECT_EQ(broken->Samples(), 0);
    EXPECT_EQ(broken->Error(), "The file holds no MP3 audio");
    // A name that does not exist gives null, while data that cannot be decoded gives a clip with
    // no samples and an error.
    EXPECT_EQ(AudioClip::FromResource("Sounds/none"), nullptr);
}

}  // namespace
