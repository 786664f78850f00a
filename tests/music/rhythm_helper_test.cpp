/*
 * Plays clips through an audio source and notes the track time at which the rhythm helper reports
 * each beat. Made sounds give beats at known places, while packaged music is held only to a
 * plausible number of them.
 */
#include "music/rhythm_helper.h"

#include <cmath>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "support/headless_host.h"
#include "support/tones.h"

namespace {

class RhythmHelperTest : public testing::Test {
protected:
    RhythmHelperTest() {
        host.Launch();
        auto& music = SceneObject::Create("Music");
        source = music.Add<AudioSource>();
        music.Add<RhythmHelper>().audioSource = source;
        RhythmHelper::OnRhythmHandle().Subscribe([this](float) { beatTimes.push_back(source->Time()); });
    }

    void Listen(AudioClipPtr clip, float volume, double seconds) {
        beatTimes.clear();
        source->SetClip(std::move(clip));
        source->SetVolume(volume);
        source->Play();
        host.Run(seconds);
    }

    HeadlessHost host;
    Ref<AudioSource> source;
    std::vector<float> beatTimes;
};

TEST_F(RhythmHelperTest, BeatsOnEveryDrumHitAfterTheFirstSecondAndNowhereElse) {
    const auto drum = [](double time) {
        // Hits 60 ms long, centred on 0.25, 0.75, 1.25 and so on, fifteen times louder than the
        // hum between them.
        const bool isHit = std::abs(std::fmod(time, 0.5) - 0.25) < 0.03;
        return (isHit ? 0.3 : 0.02) * std::sin(2 * std::numbers::pi * 108 * time);
    };
    Listen(AudioClip::FromPcm("drum", MakeSound(4, drum)), 0.75f, 4);

    std::set<long> hits;
    for (const float time : beatTimes) {
        EXPECT_NEAR(std::fmod(time, 0.5), 0.25, 0.04);
        // Numbers the hits from zero: 1.25 s gives 2 and 3.75 s gives 7. Hits 0 and 1 fall in the
        // first second and must be missing; several beats on one hit count once.
        hits.insert(std::lround(time * 2 - 0.5));
    }
    EXPECT_EQ(hits, (std::set<long>{2, 3, 4, 5, 6, 7}));
}

TEST_F(RhythmHelperTest, PulsesSteadilyWhileTheMusicIsSwitchedOff) {
    // At volume zero the beats still come, 18 to 30 of them in two seconds.
    Listen(AudioClip::FromPcm("tone", MakeTone(4, 440)), 0, 2);
    EXPECT_NEAR(beatTimes.size(), 24, 6);
}

TEST_F(RhythmHelperTest, PulsesLivelyToThePackagedMusic) {
    for (const char* name : {"music/menu", "tracks/ode_to_joy", "tracks/jingle_bells"}) {
        Listen(AudioClip::FromResource(name), 0.75f, 21);
        EXPECT_GT(beatTimes.size(), 20u) << name;
        EXPECT_LT(beatTimes.size(), 200u) << name;
    }
}

}  // namespace
