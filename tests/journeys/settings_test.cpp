// What the screens show after the player's settings change underneath them: a data reset, another language.
#include "base/files.h"
#include "base/text.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "engine/text/text_mesh.h"
#include "gameplay/road/map_child.h"
#include "journeys/journey.h"
#include "music/music_manager.h"
#include "support/screen_contents.h"
#include "ui/localization/language_table.h"
#include "ui/root/ui_manager.h"

namespace {

using testing::IsEmpty;

using Texts = std::map<std::string, std::string>;

// Every text in sight, by its object's path.
Texts TextsOnScreen() {
    Texts texts;
    for (SceneObject* object : ObjectsOnCanvases()) {
        const Text* text = object->Get<Text>();
        // Keyed by path so that the same spot can be compared before and after a change. Of two
        // objects sharing a path, the later one wins.
        if (text && !text->text.empty() && IsShown(*object)) texts[PathOf(*object)] = text->text;
    }
    return texts;
}

// The texts written on the road, on all its tiles.
std::multiset<std::string> RoadTexts() {
    // A multiset, because the same word can stand on several tiles and the tests count it.
    std::multiset<std::string> texts;
    // Held in a std::function so that the lambda can call itself by name for the children, at
    // whatever depth the text lies.
    const std::function<void(const SceneObject&)> read = [&](const SceneObject& object) {
        if (const auto* mesh = object.Get<TextMesh>(); mesh && !mesh->text.empty()) texts.insert(mesh->text);
        for (const SceneObject& child : object.Children()) read(child);
    };
    for (const Ref<MapChild>& tile : GameRig::Road().allMaps) {
        // Entries of allMaps can be null and are passed over.
        if (tile) read(tile->Object());
    }
    return texts;
}

LanguageTable TableOf(const std::string& code) {
    const Bytes json = ReadFile(SourceFolder() / "assets/languages" / (code + ".json"));
    // Calling value() makes a table that cannot be parsed stop the test here, rather than leave an
    // empty table in which no leftover could be found.
    return ParseLanguageTable(std::string(json.begin(), json.end())).value();
}

// Opens and closes the settings over whatever screen a test has reached, and offers two ways to
// compare: the texts in sight before and after a language change, and a list of the settings' own
// values.
class Settings : public Journey {
protected:
    void OpenSettings() {
        // Waits for stillness on both sides of the click, so that neither the gear nor the
        // controls behind it are used while the screens are still moving.
        game.WaitForStillness();
        game.WaitFor("SettingsButton").Click();
        game.WaitFor("SettingsBackButton");
        game.WaitForStillness();
    }
    void CloseSettings() {
        game.WaitFor("SettingsBackButton").Click();
        game.WaitForStillness();
    }
    // Takes a single step through the languages, so it reaches German only from the language just
    // before it. A second call in the same test would move on from German.
    void ChooseGerman() {
        OpenSettings();
        game.WaitFor("NextLanguageButton").Click();
        CloseSettings();
    }

    // The texts in sight that still hold, in any case, a text of the English table that German has otherwise.
    static std::vector<std::string> LeftInEnglish(const Texts& before, const Texts& after) {
        // Both tables and the texts on screen are lowered, so a label written in capitals still
        // matches its table entry.
        const auto lowered = [](const LanguageTable& table) {
            LanguageTable lower;
            for (const auto& [key, value] : table) lower.emplace(key, ToLower(value));
            return lower;
        };
        // Static, so the files are read and parsed on the first call only.
        static const LanguageTable english = lowered(TableOf("en-UK"));
        static const LanguageTable german = lowered(TableOf("de-DE"));
        // Shorter values turn up by chance inside other words and would report texts that are
        // already translated.
        constexpr std::size_t shortestTelling = 3;
        std::vector<std::string> stale;
        for (const auto& [path, text] : after) {
            const std::string lower = ToLower(text);
            for (const auto& [key, value] : english) {
                const auto translated = german.find(key);
                // A value can prove a leftover only if German has the key and its translation does
                // not contain the English words. An English "stop" beside a German "stopp" would
                // be skipped, since finding it on screen tells nothing.
                const bool isTelling = value.size() >= shortestTelling && translated != german.end() &&
                                       translated->second.find(value) == std::string::npos;
                // Only places that already had a text before the change count; a text at a new
                // path is not reported.
                if (isTelling && lower.find(value) != std::string::npos && before.contains(path)) {
                    stale.push_back(path + ": " + text);
                    // One matching value is enough, so each text is reported at most once.
                    break;
                }
            }
        }
        return stale;
    }

    // What the settings show, and what the game does by them.
    std::vector<std::string> SettingsShown() {
        // Built in a fixed order with a name on each switch and number, so two lists can be
        // compared whole and a failure shows which setting differs.
        std::vector<std::string> shown;
        for (const char* name : {"MusicSwitch", "SoundsSwitch", "VibrationSwitch"}) {
            shown.push_back(name + std::string(game.Find(name).Get<Toggle>()->IsOn() ? " on" : " off"));
        }
        for (const char* row : {"LatencySliderRow", "QualitySliderRow", "LanguageRow"}) {
            shown.push_back(ControlHandle(game, game.Find(row)).Text());
        }
        // The lists above are what the controls say; these two come from the game itself, so a
        // slider that moves without effect is noticed. Rounding keeps 0.0239999 at 24 where
        // truncation would give 23.
        shown.push_back("latency " + std::to_string(std::lround(MusicManager::Latency() * 1000)));
        shown.push_back("quality " + std::to_string(UIManager::graphicQualityInt()));
        return shown;
    }
};

TEST_F(Settings, AfterADataResetTheyShowWhatIsStored) {
    game.StoreProgress();
    game.LaunchToSongList();
    OpenSettings();
    const std::vector<std::string> untouched = SettingsShown();
    for (const char* name : {"MusicSwitch", "SoundsSwitch", "VibrationSwitch", "NextLanguageButton"}) {
        game.WaitFor(name).Click();
    }
    game.Find("LatencySlider").Get<Slider>()->SetValue(24);
    game.Find("QualitySlider").Get<Slider>()->SetValue(1);
    // Lets the game take one step with the new slider values before they are read back.
    game.Step();
    const std::vector<std::string> changed = SettingsShown();
    // If nothing had changed, finding the untouched values after the reset would prove nothing.
    ASSERT_NE(changed, untouched);

    game.WaitFor("ResetButton").Click();
    game.WaitFor("OkButton").Click();
    game.WaitFor("LeaveButton").Click();
    game.WaitForSongList();
    OpenSettings();
    const std::vector<std::string> afterReset = SettingsShown();
    EXPECT_EQ(afterReset, untouched);

    // A new launch has to load the settings again, so values that were reset only on screen would
    // show up here.
    game.Relaunch();
    OpenSettings();
    EXPECT_EQ(SettingsShown(), afterReset);
}

TEST_F(Settings, ALanguageChosenFromTheResultsGearReachesEveryTextOfTheResultAtOnce) {
    game.StoreProgress();
    game.LaunchToSongList();
    game.OpenSong(0);
    game.Play();
    game.WaitFor("SuggestionButton");
    game.WaitForStillness();
    // Taken before the settings open, so the comparison covers the result's own texts. Nothing is
    // reopened afterwards: the result must change where it stands.
    const Texts english = TextsOnScreen();
    ChooseGerman();
    EXPECT_THAT(LeftInEnglish(english, TextsOnScreen()), IsEmpty());
}

TEST_F(Settings, ALanguageChosenFromTheListReachesItAndTheScreensBehindIt) {
    // Row 1 is the first song, so the list has a song with three stars among its texts.
    game.StoreProgress([](UserData& record) { record.stages[1]->rank = 3; });
    game.LaunchToSongList();
    // The greeting is a toast of the moment, gone before a player has reached the settings.
    game.RunUntil([] { return GameRig::Toast().empty(); });
    // Reads a screen between opening and leaving it. The texts are collected before the back
    // button is clicked, and the next call waits for stillness first, so calls can follow one
    // another directly.
    const auto look = [this](const char* button, const char* back) {
        game.WaitForStillness();
        game.WaitFor(button).Click();
        game.WaitFor(back);
        game.WaitForStillness();
        const Texts texts = TextsOnScreen();
        game.WaitFor(back).Click();
        return texts;
    };
    game.WaitForStillness();
    const Texts list = TextsOnScreen();
    const Texts avatars = look("AvatarsButton", "AvatarBackButton");
    const Texts themes = look("ThemesButton", "ThemeBackButton");

    ChooseGerman();
    EXPECT_THAT(LeftInEnglish(list, TextsOnScreen()), IsEmpty());
    // These two screens are closed while the language changes, so they have to show it the next
    // time they open.
    EXPECT_THAT(LeftInEnglish(avatars, look("AvatarsButton", "AvatarBackButton")), IsEmpty());
    EXPECT_THAT(LeftInEnglish(themes, look("ThemesButton", "ThemeBackButton")), IsEmpty());
}

TEST_F(Settings, ALanguageChosenInAPauseReachesTheRoad) {
    game.StoreProgress();
    game.LaunchToSongList();
    game.OpenSong(0);
    game.StartRun().PlayUntil(2);
    game.WaitFor("PauseButton").Click();
    game.WaitFor("ResumeButton");
    game.WaitForStillness();
    const Texts english = TextsOnScreen();
    // Makes sure the English word is on the road to begin with; otherwise its absence later would
    // say nothing.
    ASSERT_GT(RoadTexts().count("TAP"), 0);
    ChooseGerman();
    EXPECT_THAT(LeftInEnglish(english, TextsOnScreen()), IsEmpty());
    EXPECT_EQ(RoadTexts().count("TAP"), 0);
    // The count of 0 above would also hold if the tiles had lost their texts, so the German word
    // must be there in its place.
    EXPECT_GT(RoadTexts().count("TIPPEN"), 0);
}

}  // namespace
