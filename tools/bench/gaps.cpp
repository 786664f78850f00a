// Whether a long song sounds without a gap while it is decoded on a thread of its own, as in the game: a card that asks
// for its buffers on time whatever the feeder does, a main thread at a display's pace, and continues from stars.
#include <random>
#include <thread>

#include "engine/audio/mixer.h"
#include "figures.h"
#include "own_songs.h"

namespace {

using Clock = std::chrono::steady_clock;

// The longest song that plays.
constexpr double songSeconds = 20 * 60 - 5;
// Faster than a player hears it, so that the figure takes little time; the feeder has that much less time too.
constexpr double speed = 4;
constexpr double playedSeconds = 160;
constexpr int continueCount = 8;
constexpr double scheduledSeconds = 0.5;
constexpr int bufferFrames = 2048;
constexpr double frameSeconds = 1.0 / 60;

std::chrono::duration<double> RealSeconds(double audioSeconds) {
    return std::chrono::duration<double>(audioSeconds / speed);
}

}  // namespace

double MeasureGapMs(const TimedGame::Log&) {
    OwnSongs songs;
    const AudioClipPtr clip = AudioClip::FromFile(songs.AudioLasting(songSeconds));
    while (clip->IsLoading()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (clip->Length() < songSeconds - 1) throw std::runtime_error("The long song did not load: " + clip->Error());

    Mixer mixer;
    const Clock::time_point start = Clock::now();
    const auto monotonic = [start] { return speed * std::chrono::duration<double>(Clock::now() - start).count(); };
    std::jthread feeder([&mixer](const std::stop_token& stop) { mixer.FeedStreamsUntil(stop); });
    std::jthread card([&mixer, &monotonic](const std::stop_token& stop) {
        std::vector<StereoSample> buffer(bufferFrames);
        const auto period = std::chrono::duration_cast<Clock::duration>(
            RealSeconds(static_cast<double>(bufferFrames) / Mixer::sampleRate));
        for (auto due = Clock::now(); !stop.stop_requested(); due += period) {
            std::this_thread::sleep_until(due);
            mixer.Mix(buffer, monotonic());
        }
    });

    std::mt19937 random(1);
    Mixer::VoiceId voice = 0;
    for (int stretch = 0; stretch < continueCount; ++stretch) {
        const double now = mixer.Now(monotonic());
        const double position = std::uniform_real_distribution(0.0, songSeconds - 30)(random);
        if (voice != 0) mixer.StopAt(voice, now + scheduledSeconds);
        voice =
            mixer.Start(clip, {.startTime = now + scheduledSeconds, .startPosition = position}, Voice::Timing::Exact);
        for (const double end = now + playedSeconds / continueCount; mixer.Now(monotonic()) < end;) {
            const double time = mixer.Now(monotonic());
            mixer.ReleaseEnded(time);
            mixer.FollowStreams(time);
            std::this_thread::sleep_for(RealSeconds(frameSeconds));
        }
    }
    card.request_stop();
    card.join();
    return static_cast<double>(mixer.MissedFrames()) * 1000 / Mixer::sampleRate;
}
