// Whether the music stays with the song clock, judged by listening to the sound card and not by asking the mixer.
#include <algorithm>
#include <cmath>
#include <random>

#include "figures.h"
#include "music/music_manager.h"
#include "own_songs.h"
#include "support/tones.h"

namespace {

constexpr double playedSeconds = 600;
// Enough for that long.
constexpr int noteCount = 2250;
constexpr int pauseCount = 20;
constexpr double pauseSeconds = 1.5;
// The music fades in after a start and after a pause.
constexpr double fadeSeconds = 2;
// A poor card, which runs 0.6 s ahead in ten minutes.
constexpr double cardRateError = 0.001;

constexpr double excerptSeconds = 0.03;
constexpr double searchSeconds = 0.25;
// What is heard is the song with the sounds of the taps on top, so it is never quite the same.
constexpr double leastLikeness = 0.95;

// The cosine of the angle between the excerpt and the song from that frame on.
double Likeness(std::span<const float> excerpt, const SoundStretch& song, std::int64_t firstFrame) {
    double product = 0, excerptEnergy = 0, songEnergy = 0;
    for (std::int64_t frame = firstFrame; const double heard : excerpt) {
        const double original = song.MonoAt(frame++);
        product += heard * original;
        excerptEnergy += heard * heard;
        songEnergy += original * original;
    }
    return product == 0 ? 0 : product / std::sqrt(excerptEnergy * songEnergy);
}

// Where in the song the excerpt begins, in seconds. Nothing when it is silent or drowned.
std::optional<double> Locate(std::span<const float> excerpt, const SoundStretch& song, double near) {
    std::optional<double> place;
    double best = leastLikeness;
    const std::int64_t last = std::llround((near + searchSeconds) * song.Frequency());
    for (std::int64_t frame = std::llround((near - searchSeconds) * song.Frequency()); frame < last; ++frame) {
        const double likeness = Likeness(excerpt, song, frame);
        if (likeness <= best) continue;
        best = likeness;
        place = static_cast<double>(frame) / song.Frequency();
    }
    return place;
}

// The seconds by which what leaves the card is ahead of the song clock.
double ListenForLead(GameRig& game) {
    constexpr int attempts = 20;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        game.soundCard.StartCapture();
        game.Run(excerptSeconds);
        const ClipSound& sound = *MusicManager::Clip()->Sound();
        const double songClock = std::fmod(GameRig::Run().elapsedTime, sound.Seconds());
        const double from = game.soundCard.PlayingTime();
        game.Run(excerptSeconds);
        game.soundCard.StopCapture();

        const auto excerpt = game.soundCard.Captured(from, from + excerptSeconds);
        const SoundStretch song = ReadStretch(sound, songClock - 2 * searchSeconds, songClock + 2 * searchSeconds);
        if (const auto place = Locate(excerpt, song, songClock)) return *place - songClock;
        game.Run(searchSeconds);
    }
    throw std::runtime_error("The music is not to be heard anywhere near the song clock");
}

void PlayUntil(GameRig& game, double songSeconds) {
    const auto isThere = [=] { return GameRig::Run().elapsedTime >= songSeconds; };
    game.RunUntil(isThere, playedSeconds, "the run to get that far");
}

void PauseAndResume(GameRig& game) {
    // There is only one pointer, so the click goes between two taps.
    game.RunUntil([&game, taps = game.player->taps] { return game.player->taps > taps; });
    game.WaitFor("PauseButton").Click();
    game.RunUntil([] { return GameRig::Run().isPause; }, 5, "the pause");
    game.Run(pauseSeconds);
    game.WaitFor("ResumeButton").Click();
}

}  // namespace

double MeasureDriftMs(const TimedGame::Log& log) {
    OwnSongs songs;
    TimedGame game(log);
    game.LaunchWithEverythingOpen(TrackData{songs.AudioForNotes(noteCount), songs.NoteFile(noteCount)});
    game.soundCard.rateError = cardRateError;
    game.frameSeconds = [generator = std::mt19937()]() mutable {
        return std::uniform_real_distribution(0.012, 0.021)(generator);
    };
    game.Time("preparing ten minutes", [&] { game.OpenSong(0); });

    std::vector<double> leads;
    game.Time("playing ten minutes", [&] {
        game.StartRunWithEndlessMusic();
        for (int stretch = 0; stretch <= pauseCount; ++stretch) {
            if (stretch > 0) PauseAndResume(game);
            game.Run(fadeSeconds);
            leads.push_back(ListenForLead(game));
            PlayUntil(game, playedSeconds * (stretch + 1) / (pauseCount + 1));
        }
        leads.push_back(ListenForLead(game));
    });
    const auto [least, most] = std::ranges::minmax(leads);
    return (most - least) * 1000;
}
