/*
 * Runs whole imports in a headless host, from an audio clip to the file song.mid, and checks the
 * reported status, the status texts and the notes. Most tests put a ScriptedAnalyzer in place of
 * the real analysis, which fixes the events heard and the progress shown. The others let real
 * sound or damaged MP3 data go through. Import waits for the outcome, while Start leaves the test
 * free to step the host and change the analyzer in between.
 */
#include "songs/midi_creator.h"

#include <gmock/gmock.h>

#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "songs/import/audio_analyzer.h"
#include "songs/midi_helper.h"
#include "support/headless_host.h"
#include "support/song_files.h"
#include "support/tones.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;
using testing::Pointwise;

// Analyze does nothing: a test sets the share and the events itself. With the initial share of 1
// an import finds the analysis finished as soon as it looks.
struct ScriptedAnalyzer : AudioAnalyzer {
    void Analyze(const AudioClip&, const AnalysisRequest&) override {}
    float Progress() const override { return share; }
    bool IsDone() const override { return share >= 1; }
    const std::vector<AnalysisTrack>& Tracks() override { return heard; }

    float share = 1;
    std::vector<AnalysisTrack> heard;
};

class OwnSong : public testing::Test {
protected:
    OwnSong() {
        host.Launch([this] {
            SceneObject& object = SceneObject::Create("Songs");
            object.Add<MidiHelper>();
            creator = object.Add<MidiCreator>();
        });
        MidiCreator::OnStatusChanged().Subscribe([this](const std::string& text) { statuses.push_back(text); });
    }

    // Each call adds another analyzer and points the creator at it, so a later call replaces what
    // an earlier one set up. The returned reference lets a test change the progress or the events
    // while an import is running.
    ScriptedAnalyzer& HearOnsetsAt(const std::vector<double>& times) {
        auto& scripted = creator->Object().Add<ScriptedAnalyzer>();
        scripted.heard = {{"Onsets", AnalysisKind::Onsets}};
        for (const double time : times) scripted.heard[0].events.push_back({.timestamp = float(time), .strength = 1});
        creator->analyzer = scripted;
        return scripted;
    }

    void Start(const AudioClipPtr& clip, int tooFew = 50) {
        const auto record = [this](const std::string& path, FileStatus status) { results.emplace_back(path, status); };
        MidiCreator::CreatMidiFile(record, clip, tooFew);
    }

    // The status, which must be reported exactly once.
    FileStatus Import(const AudioClipPtr& clip = Silence("song"), int tooFew = 50) {
        results.clear();
        Start(clip, tooFew);
        host.RunUntil([&] { return !results.empty(); });
        // The extra frames give a second report the time to arrive, which the match below would
        // then refuse. A path is expected only with Success.
        host.Step(3);
        const FileStatus status = results.front().second;
        EXPECT_THAT(results, ElementsAre(Pair(status == FileStatus::Success ? SongFile().string() : "", status)));
        return status;
    }

    // Loads the written file the way a game would and takes the times from the helper's shared
    // list, so an error in either writing or reading shows.
    std::vector<float> PlayedTimes() {
        std::vector<float> times;
        MidiHelper::GetNotesDefault({}, -1, ReadFile(SongFile()));
        for (const NoteData& note : MidiHelper::NoteDatas()) times.push_back(note.atTime);
        return times;
    }

    static AudioClipPtr Silence(std::string name) { return AudioClip::FromPcm(std::move(name), Pcm()); }
    // The file is named after the clip, so this path fits only clips called song.
    std::filesystem::path SongFile() const { return host.dataFolder.Path() / "song.mid"; }

    HeadlessHost host;
    Ref<MidiCreator> creator;
    std::vector<std::pair<std::string, FileStatus>> results;
    std::vector<std::string> statuses;
};

TEST_F(OwnSong, AnMp3BecomesANoteFileThatPlaysOnItsNotes) {
    const std::vector<double> plucks = EvenTimes(3.1, 0.2713, 60);
    // Sixty plucks clear the default minimum, which asks for more than 50 notes.
    ASSERT_EQ(Import(AudioClip::FromBytes("song", EncodeMp3(MakePluckedSong(plucks)))), FileStatus::Success);
    EXPECT_THAT(PlayedTimes(), Pointwise(FloatNear(0.01), plucks));
    EXPECT_EQ(statuses.front(), "Start analyzing... song");
    EXPECT_THAT(statuses, Contains("Analyzing done... song"));
    EXPECT_EQ(statuses.back(), "Almost done... let's play...");
}

TEST_F(OwnSong, TheLastNoteOfALongSongIsAsExactAsTheFirst) {
    const std::vector<double> onsets = EvenTimes(3.1, 0.3333, 1500);
    HearOnsetsAt(onsets);
    ASSERT_EQ(Import(), FileStatus::Success);
    // At 480 ticks to a half-second quarter note a tick is about 0.00104 s. The onsets are 319.968
    // ticks apart, so rounding each gap to 320 by itself would put the last of 1500 notes some 48
    // ticks, or 0.05 s, late.
    constexpr float aTick = 0.0012f;
    EXPECT_THAT(PlayedTimes(), Pointwise(FloatNear(aTick), onsets));
}

TEST_F(OwnSong, ReplacesALongerFileWholeInTheFormThatStoredFilesHave) {
    // The old file is longer than the new one, so any bytes left over from it would spoil the
    // comparison.
    ReplaceFile(SongFile(), Bytes(500, 0xEE));
    HearOnsetsAt({1, 1.25, 1.3, 1.75});
    ASSERT_EQ(Import(Silence("song"), 1), FileStatus::Success);
    // 89 30 is 1200 ticks, the onset at 1.25 s, and 83 60 is the 480 ticks from there to 1.75 s.
    // The onset at 1 s is not written, nor is the one at 1.3 s, just 0.05 s after its neighbour.
    // The second note relies on the status of the first.
    EXPECT_EQ(ReadFile(SongFile()),
              MakeMidiFile({Hex("00 FF 51 03 07 A1 20  00 FF 58 04 00 00 01 01"), Hex("89 30 90 0D 01  83 60 0D 01")},
                           480, 0));
}

TEST_F(OwnSong, NeedsMoreNotesThanTheCallerNames) {
    HearOnsetsAt(EvenTimes(2, 0.5, 50));
    // The limit itself is not enough: 50 notes fail and 51 pass. A failed import leaves no file
    // behind.
    EXPECT_EQ(Import(), FileStatus::Fail);
    EXPECT_EQ(statuses.back(), "Notes is NULL or EMPTY or LOWER than 50 notes require");
    EXPECT_FALSE(FileExists(SongFile()));

    HearOnsetsAt(EvenTimes(2, 0.5, 51));
    EXPECT_EQ(Import(), FileStatus::Success);
}

TEST_F(OwnSong, TakesTheKindsThatAreSwitchedOnAndFiltersTheFaint) {
    HearOnsetsAt({}).heard = {
        {"Beats", AnalysisKind::Beats, {{.timestamp = 1, .bpm = 100}, {.timestamp = 2, .bpm = 101}}},
        {"Chroma",
         AnalysisKind::Chroma,
         {{.timestamp = 3, .length = 2, .pitchClass = 7}, {.timestamp = 4, .length = 0.04f}}},
        {"Onsets",
         AnalysisKind::Onsets,
         {{.timestamp = 2, .strength = 30}, {.timestamp = 5, .strength = 0.4f}, {.timestamp = 6, .strength = 1}}},
    };
    const auto keysAndDurations = [&] {
        // The status is ignored because so few notes count as a failure; the notes that were
        // picked can be read all the same.
        Import();
        std::vector<std::pair<int, float>> found;
        for (const NoteData& note : MidiCreator::NoteDatas()) found.emplace_back(note.noteKey, note.duration);
        return found;
    };
    // Only onsets are switched on at first. Those at 2 and 6 s stay, and the one of strength 0.4
    // is dropped.
    EXPECT_THAT(keysAndDurations(), ElementsAre(Pair(13, 1), Pair(13, 1)));

    creator->picker.getNoteByBeat = creator->picker.getNoteByChroma = true;
    // The beat at 2 s (key 12) now stands in place of the onset at the same time, the chroma note
    // at 3 s brings its own key 7 and length 2, and the onset at 6 s (key 13) remains. The beat at
    // 1 s and the chroma note of 0.04 s are left out.
    EXPECT_THAT(keysAndDurations(), ElementsAre(Pair(12, 1), Pair(7, 2), Pair(13, 1)));
    // This is the tempo of the first beat, not the mean of 100.5.
    EXPECT_EQ(MidiCreator::BPM(), 100);
    EXPECT_TRUE(host.HasLogged("Beats BPM: 100.00 totalNotes 2 firstNote: 01.00"));
}

TEST_F(OwnSong, GivesUpAfterThreeSecondsWithoutProgress) {
    ScriptedAnalyzer& analyzer = HearOnsetsAt(EvenTimes(2, 0.5, 60));
    analyzer.share = 0;
    Start(Silence("song"));
    host.Run(2.5);
    // Any progress starts the three seconds again: 2.5 + 2.9 s pass without a failure, because the
    // share moved in between. The share of 25.5% is shown cut down to 25%.
    analyzer.share = 0.255f;
    host.Run(2.9);
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(statuses.back(), "Analyzing... 25%");

    // That makes 3.1 s since the share last moved.
    host.Run(0.2);
    EXPECT_THAT(results, ElementsAre(Pair("", FileStatus::Fail)));
    EXPECT_THAT(statuses, Contains("Creat notes falied...!"));
}

TEST_F(OwnSong, AFileThatCannotBeWrittenOrANameThatLeavesTheFolderIsReportedOnce) {
    HearOnsetsAt(EvenTimes(2, 0.5, 60));
    // A folder with the name of the song file stands in the way, so the file cannot be put there.
    std::filesystem::create_directory(SongFile());
    EXPECT_EQ(Import(), FileStatus::IOException);
    EXPECT_EQ(Import(Silence("../song")), FileStatus::IOException);
}

TEST_F(OwnSong, ASongThatLosesTheAnalyserDoesNotGetTheOtherSongsNotes) {
    ScriptedAnalyzer& analyzer = HearOnsetsAt(EvenTimes(2, 0.5, 60));
    analyzer.share = 0;
    Start(Silence("first"));
    host.Step(2);
    // The second import takes the analyzer over while the first still waits for it. The first must
    // then fail, as the events would otherwise be saved under its name as well. The two reports
    // may come in either order.
    Start(Silence("song"));
    host.Step(2);
    analyzer.share = 1;
    host.Step(2);
    EXPECT_THAT(results,
                testing::UnorderedElementsAre(Pair("", FileStatus::Fail), Pair(SongFile(), FileStatus::Success)));
}

TEST_F(OwnSong, QuittingDuringTheAnalysisEndsItsThreadAndWritesNothing) {
    host.finishesBackgroundWork = false;
    AudioClipPtr clip = AudioClip::FromPcm("song", MakePluckedSong(EvenTimes(2, 0.3, 60)));
    // A weak pointer sees whether the samples are still in use without keeping them alive. The
    // clip itself is handed over in the next line, so after quitting nothing in the test holds
    // them, and a thread still at work would.
    const std::weak_ptr<const ClipSound> samples = clip->ShareSound();
    Start(std::exchange(clip, nullptr));
    host.Step();
    host.Quit();
    EXPECT_TRUE(samples.expired());
    EXPECT_FALSE(FileExists(SongFile()));
}

TEST_F(OwnSong, SilenceAndDamagedMp3sFailCleanly) {
    creator->picker.getNoteByBeat = creator->picker.getNoteByChroma = true;
    EXPECT_EQ(Import(Silence("song")), FileStatus::Fail);
    EXPECT_EQ(Import(AudioClip::FromPcm("song", MakeTone(20, 440, 0))), FileStatus::Fail);

    int copies = 0;
    ForEachDamagedCopy(EncodeMp3(MakePluckedSong(EvenTimes(0.1, 0.2, 3), 16000), "-b 16"), 1000,
                       [&](const Bytes& damaged) {
                           // Just one copy in 53 goes through a whole import. Three plucks are far
                           // below the 50 notes required, so Fail is right even for a copy that
                           // still decodes.
                           if (++copies % 53 != 0) return;
                           EXPECT_EQ(Import(AudioClip::FromBytes("song", damaged)), FileStatus::Fail);
                       });
}

TEST_F(OwnSong, TheTuningPanelShowsAndChangesTheSettingsInDebugMode) {
    // Launches a second scene with the panel wired up, and creator now refers to the one in that
    // scene. The controls are set inside the callback, so they are in place when the launch
    // returns.
    host.Launch([this] {
        SceneObject& panel = SceneObject::Create("Panel");
        creator = SceneObject::Create("Songs").Add<MidiCreator>();
        creator->controlPanel = panel;
        creator->togglecontrolPanel = SceneObject::Create("Tune").Add<Toggle>();
        creator->toggleOnset = panel.AddChild("Onset").Add<Toggle>();
        creator->sliderOnset = panel.AddChild("Strength").Add<Slider>();
        creator->labelOnset = panel.AddChild("Label").Add<Text>();
        creator->status = panel.AddChild("Status").Add<Text>();
    });
    EXPECT_FALSE(host.Find("Panel").IsActive() || host.Find("Tune").IsActive());
    EXPECT_EQ(creator->labelOnset->text, "Onset: 0.05");
    MidiCreator::OnStatusChanged().Raise("hidden");
    // Outside debug mode a status text does not reach the label.
    EXPECT_EQ(creator->status->text, "");

    creator->DebugModeChanged(true);
    EXPECT_TRUE(host.Find("Panel").IsActive() && host.Find("Tune").IsActive());
    // Moving the controls must change the picker's settings directly, and the label must follow
    // the slider.
    creator->sliderOnset->SetValue(0.5f);
    creator->toggleOnset->SetOn(false);
    MidiCreator::OnStatusChanged().Raise("shown");
    EXPECT_EQ(creator->picker.onsetStrengthFilter, 0.5f);
    EXPECT_EQ(creator->labelOnset->text, "Onset: 0.50");
    EXPECT_FALSE(creator->picker.getNoteByOnset);
    EXPECT_EQ(creator->status->text, "shown");

    creator->togglecontrolPanel->SetOn(false);
    EXPECT_FALSE(host.Find("Panel").IsActive());
}

}  // namespace
