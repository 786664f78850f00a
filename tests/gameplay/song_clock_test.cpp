// The song clock against the music over minutes of steady frames, at the rates of common screens and some odd ones.
#include <gmock/gmock.h>

#include "music/music_manager.h"
#include "support/game/play_rig.h"

namespace {

// A frame's rounding, once it no longer cancels out, grows by a millisecond within a minute.
constexpr double toleratedSeconds = 0.001;

class SongClock : public testing::TestWithParam<double> {};

INSTANTIATE_TEST_SUITE_P(, SongClock, testing::Values(60, 120, 144, 165, 30, 50, 59.94, 75, 90, 100, 240),
                         [](const auto& rate) {
                             return std::to_string(std::lround(rate.param * 100)) + "_centihertz";
                         });

TEST_P(SongClock, StaysWithTheMusicOverMinutesOfSteadyFrames) {
    PlayRig rig;
    std::vector<float> times;
    for (int second = 2; second <= 200; second += 2) times.push_back(static_cast<float>(second));
    rig.OpenNotes(times);
    rig.host.frameSeconds = [rate = GetParam()] { return 1 / rate; };
    SimulatedPlayer player(rig.host);
    player.StartRun();

    const PlayerController& run = rig.Player();
    // The rounding's sign changes where the clock crosses a power of two, so the error can shrink again.
    for (int seconds = 15; seconds <= 180; seconds += 15) {
        rig.host.RunUntil([&] { return run.elapsedTime >= static_cast<float>(seconds); }, 200);
        ASSERT_TRUE(run.isStart && MusicManager::IsPlaying()) << seconds;
        EXPECT_NEAR(MusicManager::AudioTime() - MusicManager::Latency(), run.elapsedTime, toleratedSeconds)
            << "after " << seconds << " s";
    }
}

}  // namespace
