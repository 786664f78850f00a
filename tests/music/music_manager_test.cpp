/*
 * Drives the music manager under a headless host with a simulated sound card, and checks both what
 * the card recorded and which callbacks came, in what order. The fixture builds a small scene with
 * a latency slider, a switch and the manager; launching again plays the part of a restart, so
 * stored settings must come back. Tests start a clip, let host time pass, then compare the track's
 * clock, the loudness and the list of answers that the callbacks share.
 */
#include "music/music_manager.h"

#include <gmock/gmock.h>

#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "support/headless_host.h"
#include "support/tones.h"
#include "ui/widgets/ui_slider.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Events are noticed only between frames, so one due at t is seen up to a frame later. Checks
// written as t + frame / 2, give or take frame / 2, accept just that span.
constexpr double frame = 1.0 / 60;

AudioClipPtr Song(std::string name) {
    return AudioClip::FromPcm(std::move(name), MakeTone(4, 440));
}

class MusicManagerTest : public testing::Test {
protected:
    MusicManagerTest() { Launch(); }

    // Also called in the middle of a test. The references to slider, label and toggle are set anew
    // each time, so they point into the latest scene.
    void Launch() {
        host.Launch([this] {
            auto& latency = SceneObject::Create("Latency");
            slider = latency.Add<Slider>();
            slider->minValue = -100;
            slider->maxValue = 300;
            label = latency.AddChild("Value").Add<Text>();
            toggle = SceneObject::Create("Switch").Add<Toggle>();

            auto& music = SceneObject::Create("Music").Add<MusicManager>();
            music.musicToggle = toggle;
            music.latencySlider = latency.Add<UISlider>();
            music.latencySlider->sliderValue = label;
            music.latencySlider->formatValue = "0";
        });
        host.Step();
        card.StartCapture();
    }

    // Ends well past the start delay and the fade in, with the source at its full volume of 0.75.
    void PlayAtFullVolume() {
        MusicManager::Init(nullptr, Song("first"), true);
        host.Run(1.5);
    }

    // Records the verdict with the name of the call, as in "play yes", so a missing, doubled or
    // misplaced answer shows in the list.
    MusicManager::Answer Answer(const std::string& call) {
        return [this, call](bool isAudible) { answers.push_back(call + (isAudible ? " yes" : " no")); };
    }
    Action Note(const std::string& what) {
        return [this, what] { answers.push_back(what); };
    }

    // The last 50 ms hold 22 periods of the 440 Hz tone, enough to catch its peak.
    float Loudness() const { return card.Peak(host.soundCard.Now() - 0.05, host.soundCard.Now()); }
    static AudioSource& Source() { return *MusicManager::AudioSourceReal(); }

    HeadlessHost host;
    // Refers into host, so it has to be declared after it.
    SimulatedSoundCard& card = host.soundCard;
    Ref<Slider> slider;
    Ref<Text> label;
    Ref<Toggle> toggle;
    std::vector<std::string> answers;
};

TEST_F(MusicManagerTest, AnswersOnceTheLatencyHasPassedAndThenFadesIn) {
    MusicManager::Init(nullptr, Song("first"), false);
    // The second Play comes before this one has answered and replaces it; its callback must stay
    // silent, as the list at the end shows.
    MusicManager::Play(Answer("overtaken"), 0, false, 0.25f);
    host.Run(0.3);
    const double asked = host.Now();
    MusicManager::Play(Answer("play"), 2, false, 0.25f);
    host.RunUntil([&] { return !answers.empty(); });

    // Together with the track time checked in the pause test, this places the start of the track
    // 0.5 s after the call and the answer 0.087 s after that start.
    EXPECT_NEAR(host.Now() - asked, 0.5 + 0.087 + frame / 2, frame / 2);
    EXPECT_NEAR(MusicManager::AudioTime(), 2 + host.Now() - MusicManager::TrackStartTime(), 1e-5);
    // Up to the answer not a sample has sounded; the fade in begins from silence.
    EXPECT_EQ(card.Peak(0, host.Now()), 0);
    host.Run(0.5);
    EXPECT_NEAR(Loudness(), 0.5 * 0.75, 0.001);
    EXPECT_THAT(answers, ElementsAre("play yes"));
}

TEST_F(MusicManagerTest, APauseBeforeTheStartPutsOffTheMusicAndTheAnswerAlike) {
    MusicManager::Init(nullptr, Song("first"), false);
    MusicManager::Play(Answer("play"), 0, false, 0.25f);
    // Still within the 0.5 s before the track starts, so the pause catches a start that is only
    // planned.
    host.Run(0.2);
    MusicManager::Pause();
    host.Run(10);
    EXPECT_THAT(answers, IsEmpty());

    MusicManager::UnPause(1);
    host.RunUntil([&] { return !answers.empty(); });
    EXPECT_THAT(answers, ElementsAre("play yes"));
    // The track stands at the same 0.087 s as in an undisturbed start, so the ten seconds of pause
    // count for neither the track nor the answer.
    EXPECT_NEAR(MusicManager::AudioTime(), 0.087 + frame / 2, frame / 2);
}

TEST_F(MusicManagerTest, AStartThatWillNotBeHeardSaysSo) {
    // No clip has been set yet. The caller is told no instead of waiting for ever.
    MusicManager::Play(Answer("no clip"), 0, false, 0);
    host.Run(1);

    MusicManager::Init(nullptr, Song("first"), false);
    MusicManager::Play(Answer("stopped"), 0, false, 0);
    MusicManager::Stop(nullptr, false, 1);
    host.Run(1);
    EXPECT_FALSE(MusicManager::IsPlaying());

    // A minute of latency cannot pass in the time the manager is ready to wait: it gives up within
    // 5.1 s and logs it.
    MusicManager::SetLatency(60);
    MusicManager::Play(Answer("late"), 0, true, 0);
    host.Run(5.1);
    EXPECT_THAT(answers, ElementsAre("no clip no", "stopped no", "late no"));
    EXPECT_TRUE(host.HasLogged("Play Music -> wait latency failed!"));
    EXPECT_EQ(card.Peak(0, host.Now()), 0);
}

TEST_F(MusicManagerTest, JoinsAClockThatIsAlreadyRunning) {
    // Silent for two seconds, then loud: the edge marks one exact point of the clip in the
    // recording.
    MusicManager::Init(nullptr, AudioClip::FromPcm("step", MakeSound(4, [](double t) { return t < 2 ? 0 : 0.5; })),
                       false);
    // A negative position means the clock has yet to reach the clip's start. The edge is due 2 -
    // position after the call: 2.1 s for -0.1 and 0.6 s for 1.4.
    for (const double position : {-0.1, 1.4}) {
        card.StartCapture();
        const double asked = host.Now();
        MusicManager::PlayInStep(position, 0.25f);
        host.Run(2.5);
        // The first round ends 2.4 s into the clip, past the edge, so the search skips 0.1 s to
        // leave out what still sounded then.
        EXPECT_NEAR(card.FirstSound(asked + 0.1).value(), asked + 2 - position, 0.0001);
    }
}

TEST_F(MusicManagerTest, AStopSlowsTheSongAsItFadesEvenInTheMiddleOfAFadeIn) {
    PlayAtFullVolume();
    MusicManager::Pause();
    MusicManager::UnPause(1);
    host.Run(0.3);
    MusicManager::Stop(Note("stopped"), true, 0.4f);
    host.Run(0.2);
    EXPECT_LT(Source().Volume(), 0.2);
    EXPECT_EQ(Source().Pitch(), Source().Volume());

    const double halfway = host.Now();
    host.Run(1);
    EXPECT_THAT(answers, ElementsAre("stopped"));
    // Pitch and volume go back to normal once the song has stopped. Done any sooner, the tone
    // would be heard again at 0.375, far above this limit.
    EXPECT_LT(card.Peak(halfway, host.Now()), 0.1);
    EXPECT_FALSE(MusicManager::IsPlaying());
    EXPECT_EQ(Source().Pitch(), 1);
    EXPECT_EQ(Source().Volume(), 0.75f);
}

TEST_F(MusicManagerTest, WhoeverWaitsForAStopAlwaysHearsOfIt) {
    // What breaks into a stop halfway through its one second fade, and what the waiting caller
    // then hears. Only a new Play cancels the stop; the others complete it, and its callback comes
    // before that of the newer call. The last row leaves the switch off, so a row added after it
    // would start with the music off.
    const std::pair<Action, std::vector<std::string>> interruptions[] = {
        {[] { MusicManager::Play(0, true); }, {"cancelled"}},
        {[&] { MusicManager::Stop(Note("second"), false, 0); }, {"stopped", "second"}},
        {[&] { MusicManager::Init(Answer("init"), Song("second"), false); }, {"stopped", "init yes"}},
        {[] { MusicManager::UnPause(1); }, {"stopped"}},
        {[&] { toggle->SetOn(false); }, {"stopped"}}};
    for (const auto& [interrupt, expected] : interruptions) {
        PlayAtFullVolume();
        answers.clear();
        MusicManager::Stop(Note("stopped"), false, 1, Note("cancelled"));
        host.Run(0.5);
        interrupt();
        host.Run(2);
        EXPECT_EQ(answers, expected);
    }
}

TEST_F(MusicManagerTest, TheClipAskedForLastIsTheOneThatPlays) {
    PlayAtFullVolume();
    // Held weakly, so that the test itself does not keep the clip alive when it later checks that
    // the manager let go of it.
    const std::weak_ptr<AudioClip> first = MusicManager::Clip();
    // A new clip object of the same name and sound: the one in place is kept and the answer is
    // still yes.
    MusicManager::Init(Answer("same"), Song("first"), false);
    EXPECT_EQ(MusicManager::Clip(), first.lock());

    MusicManager::Init(Answer("second"), Song("second"), true);
    host.Run(0.1);
    // The second clip is replaced while it still waits for its turn, hence its no.
    MusicManager::Init(Answer("third"), Song("third"), true);
    host.Run(1.5);
    EXPECT_EQ(MusicManager::Clip()->Name(), "third");
    EXPECT_TRUE(first.expired());

    MusicManager::Init(Answer("fourth"), Song("fourth"), false);
    // Play right after Init must not start the old clip: the new one is in place at once.
    MusicManager::Play(0, true);
    EXPECT_EQ(MusicManager::Clip()->Name(), "fourth");
    host.Run(1.5);

    MusicManager::Init(Answer("fifth"), Song("fifth"), true);
    // The stop takes back the start that Init asked for, but not the change of clip.
    MusicManager::Stop(nullptr, false, 1);
    host.Run(2);
    EXPECT_EQ(MusicManager::Clip()->Name(), "fifth");
    EXPECT_FALSE(MusicManager::IsPlaying());
    EXPECT_THAT(answers, ElementsAre("same yes", "second no", "third yes", "fourth yes", "fifth yes"));
}

TEST_F(MusicManagerTest, SwitchedOffItKeepsTimeInSilenceAlsoAfterARelaunch) {
    toggle->SetOn(false);
    Launch();
    EXPECT_FALSE(MusicManager::IsOn());
    PlayAtFullVolume();
    MusicManager::Pause();
    MusicManager::UnPause(0.25f);
    host.Run(0.5);
    // Two seconds have run since Init, less the 0.5 s before the track starts, which leaves 1.5 s.
    // The clock moves on although nothing sounds.
    EXPECT_NEAR(MusicManager::AudioTime(), 1.5, 0.001);
    EXPECT_EQ(card.Peak(0, host.Now()), 0);

    toggle->SetOn(true);
    host.Run(0.3);
    EXPECT_GT(Loudness(), 0.3);
}

TEST_F(MusicManagerTest, TheSliderShowsTheStoredLatencyAndStoresWhatItShows) {
    EXPECT_EQ(label->text, "75");
    slider->SetValue(-40);
    // The first pass checks the value just set, the later ones what a new launch reads back. The
    // slider counts milliseconds and the manager seconds, so -40 is -0.04.
    for (int launch = 0; launch < 3; ++launch) {
        EXPECT_FLOAT_EQ(MusicManager::Latency(), -0.04f);
        EXPECT_FLOAT_EQ(slider->Value(), -40);
        EXPECT_EQ(label->text, "-40");
        Launch();
    }
}

}  // namespace
