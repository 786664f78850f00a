// Listens to what the sound card plays while the avatar runs.
#include <map>

#include <gmock/gmock.h>

#include "engine/frame_time.h"
#include "gameplay/level/speed.h"
#include "music/music_manager.h"
#include "support/game/play_rig.h"
#include "support/tones.h"

namespace {

// Frames vary around a sixtieth of a second, so that no song's tempo locks onto them.
constexpr double shortestFrame = 0.015;
constexpr double longestFrame = 0.0183;

struct Case {
    TrackPtr song;
    float latency;
};

// Every song, and the first at the latency slider's two ends as well.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const TrackPtr& song : PackagedSongs()) cases.push_back({song, 0.03f});
    for (const float latency : {-0.1f, 0.3f}) cases.push_back({cases.front().song, latency});
    return cases;
}

class MusicSync : public testing::TestWithParam<Case> {
protected:
    MusicSync() {
        rig.host.frameSeconds = [generator = std::mt19937(7)]() mutable {
            return std::uniform_real_distribution(shortestFrame, longestFrame)(generator);
        };
        rig.OpenSong(GetParam().song, true);
        MusicManager::SetLatency(GetParam().latency);
        rig.host.soundCard.StartCapture();
        rig.Player().isAutoPlay = true;
        rig.host.beforeFrame.Subscribe([this] { WatchAvatar(); });
    }

    // The last estimate before the turn is taken is a frame or two ahead at most.
    void WatchAvatar() {
        const PlayerController& run = rig.Player();
        if (!run.isStart || run.isPause || !run.nextAction) return;
        const float ahead = glm::dot(run.nextAction->point - run.Object().Position(), run.currentVelocity);
        arrivals[run.nextAction->index] = Time::FrameClock() + ahead / UnitsPerSecond(run.speed);
    }

    // How much later than `expected` the song's sound at `songTime` was played, by finding it in the recording.
    double Lateness(double songTime, double expected) const {
        constexpr double searched = 0.04;
        constexpr double compared = 0.1;
        constexpr int stride = 8;
        const double span = 2 * searched + compared;
        const SoundStretch song = ReadStretch(*MusicManager::Clip()->Sound(), songTime, songTime + span);
        const auto heard = rig.host.soundCard.Captured(expected - searched, expected - searched + span);
        const double rate = std::round(static_cast<double>(heard.size()) / span / 100) * 100;

        std::vector<float> wanted;
        for (int i = 0; i < compared * rate - stride; i += stride) {
            wanted.push_back(song.MonoAt(std::llround((songTime + i / rate) * song.Frequency())));
        }
        std::pair<double, double> best{-1, 0};
        for (int shift = 0; shift < 2 * searched * rate; ++shift) {
            double product = 0, heardPower = 1e-12, wantedPower = 1e-12;
            for (std::size_t i = 0; i < wanted.size(); ++i) {
                const float sample = heard[shift + i * stride];
                product += sample * wanted[i];
                heardPower += sample * sample;
                wantedPower += wanted[i] * wanted[i];
            }
            best = std::max(best, {product / std::sqrt(heardPower * wantedPower), shift / rate - searched});
        }
        EXPECT_GT(best.first, 0.9) << "the note is not in that part of the recording";
        return best.second;
    }

    void ExpectNextNoteInTime(const char* when) {
        const PlayerState turn = rig.Player().nextAction.value();
        rig.host.RunUntil([&] { return rig.Player().elapsedTime > turn.atTime + 0.3f; });
        const double lateness = Lateness(turn.atTime, arrivals.at(turn.index) - GetParam().latency);
        EXPECT_LE(std::abs(lateness), longestFrame) << when;
    }

    void PauseFor(double seconds) {
        rig.screens->GamePause();
        rig.host.RunUntil([this] { return rig.Player().isPause; });
        rig.host.Run(seconds);
        rig.screens->GameResume();
    }

    PlayRig rig;
    SimulatedPlayer player{rig.host, {.stopsAtPercent = 0}};
    // When the avatar was on each turn point, by tile.
    std::map<int, double> arrivals;
};

INSTANTIATE_TEST_SUITE_P(, MusicSync, testing::ValuesIn(Cases()), [](const auto& sync) {
    const long milliseconds = std::lround(sync.param.latency * 1000);
    return sync.param.song->id + (milliseconds < 0 ? "_minus_" : "_") + std::to_string(std::abs(milliseconds));
});

TEST_P(MusicSync, EachNoteSoundsAsTheAvatarReachesItsTurn) {
    PlayerController& run = rig.Player();
    player.StartRun();
    ExpectNextNoteInTime("the first note");

    for (int pause = 0; pause < 10; ++pause) {
        PauseFor(0.1 + 0.07 * pause);
        rig.host.Run(0.3);
    }
    ExpectNextNoteInTime("after pauses");

    rig.host.RunUntil([&run] { return run.star == 1; }, 200);
    run.isAutoPlay = false;
    ASSERT_EQ(rig.WaitForResult().stars, 1);
    run.isAutoPlay = true;
    // The taps of the last run count towards a negative latency; here only the setting is to.
    run.autoLatencyForUser = 0;
    run.EnableTouch(false);
    player.StartRun();
    ExpectNextNoteInTime("after a continue");

    rig.host.RunUntil([this] { return rig.Road().playerActionQueue.empty(); }, 200);
    ExpectNextNoteInTime("the last note");
}

}  // namespace
