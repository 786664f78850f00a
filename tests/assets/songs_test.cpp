/*
 * Checks the built recordings, note files and catalogues against the lead sheets they come from.
 * Each song of group A goes through the same tests for timing, loudness, room between notes and
 * harmony, while the catalogue tests compare songs with one another. The menu tune and the sound
 * effects are measured against the songs' common loudness. The assets must be built before these
 * tests run, though listing them needs only the sources.
 */
#include <set>

#include <gtest/gtest.h>

#include "audio_measures.h"
#include "data/records/user_data.h"
#include "engine/audio/mp3_decoder.h"
#include "harmony.h"
#include "smf/channel_events.h"
#include "smf/midi_file_reader.h"
#include "songs/midi_data.h"
#include "songs/midi_utils.h"
#include "support/folders.h"

namespace {

// In decibels below full scale; the songs, the menu tune and the sound effects are all judged from
// this level.
constexpr double songLoudness = -19.5;
// In seconds; a longer wait before a note counts as a breath.
constexpr double jumpGap = 0.6;

std::filesystem::path Asset(const std::string& name) {
    return BuildFolder() / "assets" / name;
}

std::vector<std::string> CatalogueIds(const std::filesystem::path& folder, const std::string& group) {
    std::vector<std::string> ids;
    for (const TrackPtr& track :
         UserData::FromJson(AsText(ReadFile(folder / ("velvet-kite-" + group + ".json")))).tracks) {
        // A track is kept only if its index equals the number kept so far, so the result is in
        // playing order. Indices 0, 1, 3 give two ids: the last is dropped, and the comparison
        // with the sheets then fails.
        if (track->isPublished && track->index == std::ssize(ids)) ids.push_back(track->id);
    }
    return ids;
}

// Read from the sources, since the tests are listed whether or not the assets are built.
std::vector<std::string> SongIds() {
    return CatalogueIds(SourceFolder() / "assets/catalogue", "A");
}

Smf::MidiFile NoteFile(const std::string& id) {
    return Smf::MidiFileReader::FromBytes(ReadFile(Asset("tracks/" + id + ".mid"))).value();
}

std::vector<NoteData> Notes(const std::string& id) {
    // The resulting times are on the recording's clock, so they can be compared with the sound
    // directly.
    return MidiUtils::ConvertMidiTo(NoteFile(id).NoteTrack(), {.gameBeginTime = 3, .deltaTimeSkip = 0.125f});
}

class PackagedSong : public testing::TestWithParam<std::string> {};

TEST_P(PackagedSong, SoundsEachNoteOnTimeAtTheCommonLoudness) {
    const Pcm sound = DecodeMp3File(Asset("tracks/" + GetParam() + ".mp3"));
    std::vector<double> times;
    for (const NoteData& note : Notes(GetParam())) times.push_back(note.atTime);
    // Guards the spans below, which need 24 notes each, and keeps the first and last 24 from
    // overlapping.
    ASSERT_GE(times.size(), 48u);

    // Testing both ends also catches a recording that starts on time and drifts. The median lets a
    // few unclear attacks pass.
    EXPECT_LT(MedianDistanceToAttack(sound, std::span(times).first(24)), 0.010);
    EXPECT_LT(MedianDistanceToAttack(sound, std::span(times).last(24)), 0.010);
    EXPECT_NEAR(Loudness(sound), songLoudness, 1);
    EXPECT_LT(Peak(sound), 0.97);
    EXPECT_GE(sound.Seconds(), 55);
    EXPECT_LE(sound.Seconds(), 110);
    EXPECT_GT(sound.Seconds(), times.back() + 2) << "the road ends two seconds after the last note";
    EXPECT_LT(Loudness(sound, sound.Seconds() - 0.1, sound.Seconds()), -60) << "the ending is cut off";
}

TEST_P(PackagedSong, KeepsEveryNoteAndLeavesRoomForJumpsAndCheckpoints) {
    const std::vector<NoteData> notes = Notes(GetParam());
    // As many notes as note-on events, so the conversion has dropped none.
    ASSERT_EQ(notes.size(), NoteFile(GetParam()).NoteTrack().MessagesOf<Smf::Events::NoteOnEvent>().size());
    // Just under 0.2 s, to leave room for float rounding.
    EXPECT_GT(MidiUtils::GetMinDeltaTime(notes), 0.1999f);

    std::vector<float> breaths;
    for (std::size_t i = 1; i < notes.size(); ++i) {
        // A breath is placed at the note before the wait, not at the one that ends it.
        if (notes[i].deltaTime > jumpGap) breaths.push_back(notes[i - 1].atTime);
    }
    const auto breathesBetween = [&](float from, float to) {
        return std::ranges::any_of(breaths, [&](float time) { return time >= from && time < to; });
    };
    const float length = notes.back().atTime;
    // The window slides by one second and stays short of the last note: with notes from 3 to 63 s,
    // the last one checked is 52 to 62.
    for (float from = notes.front().atTime; from + 10 < length; ++from) {
        EXPECT_TRUE(breathesBetween(from, from + 10)) << "no jump fits in the ten seconds from " << from;
    }
    for (const float star : {0.3f, 0.6f}) {
        // With the last note at 60 s, the breath must lie from 18.6 to 24 s for the first star and
        // from 37.2 to 42 s for the second. The 2 added is the road's run after the last note.
        EXPECT_TRUE(breathesBetween(star * (length + 2), (star + 0.1f) * length)) << "no checkpoint at " << star;
    }
}

TEST_P(PackagedSong, PlaysNoChordThatClashesWithTheMelody) {
    const Arrangement band = Arrange(AsText(ReadFile(SourceFolder() / "assets/songs" / (GetParam() + ".abc"))));
    // Without enough melody and some backing, an empty list of clashes would prove nothing.
    ASSERT_GE(band.melody.size(), 48u);
    ASSERT_FALSE(band.backing.empty());
    for (const std::string& clash : Clashes(band)) ADD_FAILURE() << clash;
}

// Both parts come from separate MIDI files, so onsets are compared within a thousandth of a
// quarter and keys exactly.
TEST_P(PackagedSong, PutsEachOfTheRoadsNotesOnANoteThatTheMelodyStrikes) {
    const Arrangement band = Arrange(AsText(ReadFile(SourceFolder() / "assets/songs" / (GetParam() + ".abc"))));
    ASSERT_FALSE(band.road.empty());
    for (const PlayedNote& note : band.road) {
        EXPECT_TRUE(std::ranges::any_of(
            band.melody,
            [&](const PlayedNote& sung) { return sung.key == note.key && std::abs(sung.start - note.start) < 0.001; }))
            << "no melody note " << note.key << " at quarter " << note.start;
    }
}

// The id becomes the test's name, so it may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, PackagedSong, testing::ValuesIn(SongIds()), [](const auto& info) { return info.param; });

TEST(Catalogue, EveryGroupListsEverySongOnce) {
    // A multiset, so that an id listed twice in a group shows up as a difference.
    std::multiset<std::string> sheets;
    for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "assets/songs")) {
        // The menu tune has a sheet too but is not a song of the catalogue.
        if (file.path().extension() == ".abc" && file.path().stem() != "menu") sheets.insert(file.path().stem());
    }
    EXPECT_GE(sheets.size(), 16u);
    for (const char* group : {"A", "B", "C"}) {
        const std::vector<std::string> ids = CatalogueIds(Asset(""), group);
        EXPECT_EQ(std::multiset(ids.begin(), ids.end()), sheets) << group;
    }
}

TEST(Catalogue, StartsEasyAndEachSongIsHarderThanTheLast) {
    const std::vector<NoteData> first = Notes(SongIds().at(0));
    EXPECT_NEAR(first.size(), 80, 10);
    EXPECT_GE(MidiUtils::GetMinDeltaTime(first), 0.4f);

    // Starting from 0 also requires the first song to be worth something; equal points fail as
    // well.
    float previous = 0;
    for (const std::string& id : SongIds()) {
        const float points = SurveyNotes(Notes(id), 0.1f, 0.05f).totalPoint;
        EXPECT_GT(points, previous) << id;
        previous = points;
    }
}

TEST(Catalogue, TheMountainKingBuildsFromAWhisperToAStampede) {
    const Pcm sound = DecodeMp3File(Asset("tracks/mountain_king.mp3"));
    const std::vector<NoteData> notes = Notes("mountain_king");
    // 32 beats at 120 a minute, which is 16 seconds.
    constexpr double eightBars = 8 * 4 * 60.0 / 120;
    const double first = notes.front().atTime;
    const double last = notes.back().atTime;
    // Compares the 16 seconds before the last note with the 16 after the first.
    const double rise = Loudness(sound, last - eightBars, last) - Loudness(sound, first, first + eightBars);
    EXPECT_GE(rise, 15);
    EXPECT_LE(rise, 20);
}

TEST(MenuTune, IsCalmAndLoopsWithoutAGapOrAClick) {
    const Pcm tune = DecodeMp3File(Asset("music/menu.mp3"));
    // 64 beats at 84 a minute, about 45.71 seconds. Even a little padding from the MP3 encoding
    // would break the loop's length.
    constexpr double sixteenBars = 16 * 4 * 60.0 / 84;
    EXPECT_NEAR(tune.Seconds(), sixteenBars, 0.001);
    EXPECT_NEAR(Loudness(tune), songLoudness - 4, 1);
    // Both ends must already be sounding, as silence at either would be heard as a gap.
    EXPECT_GT(Loudness(tune, 0, 0.01), -45);
    EXPECT_GT(Loudness(tune, tune.Seconds() - 0.01, tune.Seconds()), -45);
    // On looping, the first sample follows the last, and a larger step between them would click.
    EXPECT_NEAR(tune.MonoAt(tune.FrameCount() - 1), tune.MonoAt(0), 0.01);
}

TEST(Sounds, AreShortAudibleAndQuieterThanTheMusic) {
    for (const std::string name :
         {"sfx_click", "sfx_error", "sfx_unlock", "sfx_lock", "sfx_show_all", "sfx_eyepop", "sfx_prize_reveal",
          "sfx_bombexplode", "sfx_reverse", "sfx_timer_0", "sfx_timer_1", "get_star_1", "get_star_2", "get_star_3"}) {
        SCOPED_TRACE(name);
        const Pcm sound = DecodeMp3File(Asset("Sounds/" + name + ".mp3"));
        EXPECT_LT(sound.Seconds(), 2);
        // The loudest tenth of a second must lie between -29.5 and -20.5 dB. An average over the
        // whole sound would be pulled down by its tail.
        EXPECT_LT(LoudestMoment(sound), songLoudness - 1);
        EXPECT_GT(LoudestMoment(sound), songLoudness - 10);
        EXPECT_LT(Loudness(sound, sound.Seconds() - 0.005, sound.Seconds()), -55) << "it is cut off";
    }
}

}  // namespace
