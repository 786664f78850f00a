/*
 * Checks how note files become the notes of a game, both plain MIDI files and encrypted content
 * files. Loads answer through the callback from Record, and Reported then demands exactly one
 * answer whose status fits the notes. MidiHelper also keeps the notes of the last successful load
 * in a shared list, which several tests compare with the reported ones. Work that runs as a task
 * goes through Finish, which steps the host until the task has ended.
 */
#include "songs/midi_helper.h"

#include <gmock/gmock.h>

#include "smf/midi_file_reader.h"
#include "songs/content_key.h"
#include "support/headless_host.h"
#include "support/song_files.h"

namespace {

using MidiType = MidiHelper::MidiType;
using testing::ElementsAre;
using testing::IsEmpty;
using Times = std::vector<float>;

class NoteLoader : public testing::Test {
protected:
    NoteLoader() {
        host.Launch([] { SceneObject::Create("MidiHelper").Add<MidiHelper>(); });
    }

    // Forgets earlier answers when it is called, not when the callback runs, so every load needs a
    // new one. The callback refers to the fixture and must not outlive it.
    MidiHelper::NotesCallback Record() {
        statuses.clear();
        return [this](FileStatus status, const std::vector<NoteData>& notes) {
            statuses.push_back(status);
            times.clear();
            for (const NoteData& note : notes) times.push_back(note.atTime);
        };
    }

    // The times that were reported, exactly once and with the status that fits them.
    Times Reported() {
        // No notes must come with Fail and some notes with Success. Two answers, or none, fail
        // here too.
        EXPECT_THAT(statuses, ElementsAre(times.empty() ? FileStatus::Fail : FileStatus::Success));
        return times;
    }

    Times Load(const Bytes& file, int midiType = MidiType::Default) {
        MidiHelper::GetNotesFromBytes(Record(), file, midiType);
        return Reported();
    }

    void Finish(Task task) {
        const TaskHandle handle = MidiHelper::instance()->StartTask(std::move(task));
        host.RunUntil([&] { return !handle.IsRunning(); });
    }

    // Gives the one result of surveying a track, empty when no notes were found. If the callback
    // never ran, at(0) throws instead of reading past the end.
    std::optional<MidiData> Survey(const std::string& id, const std::string& urlMidi) {
        auto track = std::make_shared<Track>();
        track->id = id;
        track->urlMidi = urlMidi;
        std::vector<std::optional<MidiData>> results;
        Finish(MidiHelper::CaculateMidiData(track, [&](auto result) { results.push_back(result); }));
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    HeadlessHost host;
    std::vector<FileStatus> statuses;
    Times times;
};

TEST_F(NoteLoader, PlaysTheBusiestTrackWithOneNoteForEachChord) {
    const Bytes file = MakeMidiFile({MakeNoteTrack({{9600}}), MakeNoteTrack({{960}, {3840}, {3840, 76}, {4320}})});
    // At 960 ticks a second the second track has notes at 1, 4, 4 and 4.5 s. The one at 1 s is too
    // early and the chord at 4 s counts once. The first track would have given 10 s.
    EXPECT_THAT(Load(file), ElementsAre(4, 4.5f));
    EXPECT_EQ(MidiHelper::MinDeltaTime(), 0.5f);
    EXPECT_TRUE(host.HasLogged("[GetNotes]: Total: 2 Difficulty: Default"));
}

TEST_F(NoteLoader, ReadsAContentFileWithThePackagedKeyAtTheTracksDifficulty) {
    const Bytes file =
        EncryptContentFile(MakeMidiFile({MakeNoteTrack({{3840, 72}, {4800, 84, 200}, {5760, 85}})}), ContentKey());
    // The second number of a note decides its difficulty here: 72 belongs to Easy, 84 and 85 to
    // Normal. One file therefore gives different notes for each type.
    EXPECT_THAT(Load(file, MidiType::Easy), ElementsAre(testing::FloatEq(4)));
    EXPECT_THAT(Load(file, MidiType::Normal), ElementsAre(testing::FloatEq(5), testing::FloatEq(6)));
    EXPECT_TRUE(host.HasLogged("[GetNotesByVelm]: Total: 2 Difficulty: Normal MultiCount: 1"));
    EXPECT_EQ(ContentKey().salt.size(), 8u);
}

TEST_F(NoteLoader, AFailureIsReportedAndLeavesTheLastSongsNotes) {
    const Bytes good = MakeNoteFile(EvenTimes(3.5, 0.25, 200));
    // These 200 notes are what the shared list must still hold after each of the failures below.
    ASSERT_EQ(Load(good).size(), 200u);

    // The cases fail at different stages: bytes that are no MIDI file, a file without notes, notes
    // that all come before 3 s, an empty file, a wrong key, a right key around something that is
    // not MIDI, and a difficulty for which the file has no notes.
    const std::tuple<Bytes, int, const char*> cases[] = {
        {Hex("01 02 03"), MidiType::Default, "[GetNotes] Ex: MidiFile Null"},
        {MakeNoteFile({}), MidiType::Default, "[GetNotes] Ex: MidiTrack Null"},
        {MakeNoteFile(EvenTimes(1, 0.5, 4)), MidiType::Default, "[GetNotes]: Total: 0 Difficulty: Default"},
        {{}, MidiType::Easy, "[GetNotesByVelm] Ex: MIDI file is empty"},
        {EncryptContentFile(good, {"other"}), MidiType::Easy, "[GetNotesByVelm] Ex: The content file does not decrypt"},
        {EncryptContentFile(Hex("01"), ContentKey()), MidiType::Easy, "[GetNotesByVelm] Ex: Midi Failed to Load!"},
        {EncryptContentFile(good, ContentKey()), MidiType::SuperHard, "Total: 0 Difficulty: SuperHard"},
    };
    for (const auto& [file, midiType, error] : cases) {
        EXPECT_THAT(Load(file, midiType), IsEmpty()) << error;
        EXPECT_TRUE(host.HasLogged(error)) << error;
        EXPECT_EQ(MidiHelper::NoteDatas().size(), 200u) << error;
    }
}

TEST_F(NoteLoader, NotesAfterTheEndOfTheSongAreLeftOutAndTheRestClassifiedAlone) {
    constexpr float songSeconds = 10.1f;
    std::vector<double> all = EvenTimes(3.5, 0.25, 40);
    // With the even notes this makes three at 5 s. The one at 9.9 s is followed by another at 10
    // s, too close to be kept, so 9.9 is the last time expected.
    all.insert(all.end(), {5.0, 5.0, 9.9});  // chords, and a note just before the end
    std::ranges::sort(all);
    std::vector<double> played;
    std::ranges::copy_if(all, std::back_inserter(played), [](double time) { return time <= songSeconds; });

    for (const int midiType : {MidiType::Default, MidiType::Easy}) {
        const auto file = [midiType](const std::vector<double>& times) {
            const Bytes midi = MakeNoteFile(times);
            return midiType == MidiType::Default ? midi : EncryptContentFile(midi, ContentKey());
        };
        std::vector<NoteData> alone;
        // Loads a file that holds just the notes up to the limit, as the model for the load below.
        // Types depend on the gaps between notes, so a late note that was dropped only after
        // classification could change the types of those that stay.
        MidiHelper::GetNotesFromBytes([&](FileStatus, const auto& notes) { alone = notes; }, file(played), midiType);
        MidiHelper::GetNotesFromBytes(Record(), file(all), midiType, songSeconds);
        EXPECT_NEAR(Reported().back(), 9.9, 0.001);
        EXPECT_EQ(MidiHelper::NoteDatas().size(), alone.size());
        EXPECT_TRUE(std::ranges::equal(MidiHelper::NoteDatas(), alone, {}, &NoteData::noteType, &NoteData::noteType));
        // The even notes run from 3.5 to 13.25 s, and 13 of the 40 lie after 10.1 s.
        EXPECT_TRUE(host.HasLogged("Left out 13 notes after the end of the song at 10.1 s"));
        // Without this the second round could find the message of the first.
        host.console.clear();
    }

    // A tempo of 16.8 s a quarter note spreads the notes over hours.
    const Bytes slow =
        MakeMidiFile({Hex("00 FF 51 03 FF FF FF  00 FF 2F 00"), MakeNoteTrack({{480}, {960}, {480000}})});
    // FF FF FF is 16.777 s a quarter note, so the notes fall at about 16.8 s, 33.6 s and, a
    // thousand quarter notes on, 4.7 hours. The limit of 60 s keeps the first two.
    MidiHelper::GetNotesFromBytes(Record(), slow, MidiType::Default, 60);
    EXPECT_THAT(Reported(), ElementsAre(testing::FloatNear(16.8f, 0.1f), testing::FloatNear(33.6f, 0.1f)));
}

TEST_F(NoteLoader, ANoteFileLargerThanAnySongsIsRefusedUnread) {
    constexpr std::size_t largest = Smf::MidiFileReader::largestFileBytes;
    Bytes midi = MakeNoteFile(EvenTimes(3.5, 0.25, 20));
    // Plain files at the size and just over it; content files are sealed in blocks of sixteen bytes.
    const std::tuple<std::size_t, std::size_t, int> cases[] = {{largest, 1, MidiType::Default},
                                                               {largest - 16, 16, MidiType::Easy}};
    for (const auto& [size, step, midiType] : cases) {
        midi.resize(size);
        const Bytes file = midiType == MidiType::Default ? midi : EncryptContentFile(midi, ContentKey());
        ASSERT_EQ(file.size(), largest);
        // The zero bytes appended after the track do not disturb reading, so a file of just the
        // largest size still gives all its notes.
        EXPECT_EQ(Load(file, midiType).size(), 20u);

        midi.resize(size + step);
        const Bytes larger = midiType == MidiType::Default ? midi : EncryptContentFile(midi, ContentKey());
        EXPECT_THAT(Load(larger, midiType), IsEmpty());
        EXPECT_TRUE(host.HasLogged("bytes is larger than any song's")) << midiType;
        host.console.clear();
    }
}

TEST_F(NoteLoader, AnswersOnceForEveryDamagedFile) {
    const Bytes midi = MakeNoteFile(EvenTimes(3, 0.25, 8));
    // Load itself checks for a single answer with a fitting status. Damage may still leave notes
    // to play, and those must be in order; an empty list passes as sorted.
    ForEachDamagedCopy(midi, 1000, [&](const Bytes& damaged) { EXPECT_TRUE(std::ranges::is_sorted(Load(damaged))); });
    ForEachDamagedCopy(EncryptContentFile(midi, ContentKey()), 100, [&](const Bytes& damaged) {
        EXPECT_TRUE(std::ranges::is_sorted(Load(damaged, MidiType::Easy)));
    });
}

TEST_F(NoteLoader, LoadsPackagedSongs) {
    Finish(MidiHelper::DoLoadMidi(Record(), "tracks/ode_to_joy.mid", MidiType::Default));
    EXPECT_GT(Reported().size(), 50u);
    // A song that is missing from the package must still be answered, with Fail and no notes.
    Finish(MidiHelper::DoLoadMidi(Record(), "tracks/missing.mid", MidiType::Default));
    EXPECT_THAT(Reported(), IsEmpty());
}

TEST_F(NoteLoader, TheSurveyFindsPackagedCachedAndLocalNoteFiles) {
    const TemporaryFolder device;
    const auto local = device.Path() / "httpdocs" / "song.mid";
    std::filesystem::create_directory(local.parent_path());
    ReplaceFile(local, MakeNoteFile(EvenTimes(3, 0.5, 5)));
    ReplaceFile(host.dataFolder.Path() / "cached.mid", MakeNoteFile(EvenTimes(3, 0.5, 7)));

    // Without an address the id alone leads to the packaged file.
    EXPECT_EQ(Survey("ode_to_joy", "").value().id, "ode_to_joy");
    // The host in this address cannot be reached, so the 7 notes can only come from the copy in
    // the data folder, found by its file name.
    EXPECT_EQ(Survey("cached", "https://songs.invalid/cached.mid").value().totalNote, 7);
    // A path on the device is read directly, from outside the data folder.
    EXPECT_FLOAT_EQ(Survey("own", local).value().totalPoint, 12.5f);

    EXPECT_FALSE(Survey("lost", device.Path() / "lost.mid"));
    EXPECT_TRUE(host.HasLogged("lost notes NULL or EMPTY"));
}

}  // namespace
