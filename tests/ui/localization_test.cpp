/*
 * Checks how the game picks a language, loads its table and carries a change on to texts and
 * fonts. Some tests run on the game's own tables, while others point the host at a temporary
 * folder and write the tables there before Launch. The choice is kept under the preference
 * "localize", whose absence means that the device decides.
 */
#include <fstream>

#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "engine/text/fonts.h"
#include "ui/localization/ui_text_built.h"
#include "ui/localization/ui_text_localized.h"
#include "ui/ui_fixture.h"

namespace {

using testing::ElementsAre;

class Localization : public UiFixture {
protected:
    // From now on the game has only the tables that the test writes.
    void WriteTable(const std::string& code, const std::string& content) {
        host.assetsFolder = tables.Path();
        // The stream is a temporary, so the file is closed and complete by the end of the
        // statement.
        std::ofstream(tables.Path() / (code + ".json")) << content;
    }

    TemporaryFolder tables;
};

TEST(Languages, TheSystemLocaleChoosesTheCode) {
    // The region is ignored for pt_PT but separates the two Chinese scripts, and a script that is
    // named outweighs the region, as in zh-Hans-HK. kok_IN makes sure that a language is compared
    // whole and not by its first two letters, which would give Korean.
    const std::pair<const char*, const char*> cases[] = {
        {"de_AT.UTF-8", "de-DE"}, {"pt_PT", "pt-BR"},   {"ja", "ja-JP"},      {"id_ID", "id-ID"},
        {"zh", "zh-Hans"},        {"zh_CN", "zh-Hans"}, {"zh_TW", "zh-Hant"}, {"zh-Hans-HK", "zh-Hans"},
        {"sv_SE", "en-UK"},       {"kok_IN", "en-UK"},  {"C", "en-UK"},       {"", "en-UK"},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(Languages::CodeForLocale(locale), code) << locale;
}

TEST_F(Localization, FollowsTheSystemUntilThePlayerChooses) {
    host.device.language = "de_DE";
    Launch();
    EXPECT_EQ(LocalizationHelper::Key("base_Quality_2"), "Hoch");
    // Following the device must not be stored as a choice, or a later change of the device's
    // language would go unnoticed.
    EXPECT_FALSE(Preferences::Has("localize"));

    LocalizationHelper::NextLanguage(1);
    Relaunch();
    // The device still says German, so Spanish can only come from the stored choice.
    EXPECT_EQ(LocalizationHelper::Current()->code, "es-ES");
}

TEST_F(Localization, TheSwitchWrapsAndCarriesTheLabelAndTheFontsAlong) {
    Launch();
    auto& label = Box("Language").Add<Text>();
    LocalizationHelper::SetLocalizationText(label);

    // One step back from the first language reaches the last. The label was handed over once and
    // is expected to follow by itself.
    LocalizationHelper::NextLanguage(-1);
    EXPECT_EQ(label.text, "中國");
    EXPECT_EQ(Fonts::Language(), "zh-tw");
    LocalizationHelper::NextLanguage(1);
    EXPECT_EQ(label.text, "English");
    EXPECT_EQ(Fonts::Language(), "en");
}

TEST_F(Localization, TextsFollowTheLanguageInTheirOwnCase) {
    Launch([this] {
        for (const char* name : {"Upper", "Both"}) {
            SceneObject& object = Box(name);
            object.Add<Text>();
            auto& localized = object.Add<UITextLocalized>("ConnetionWasLost");
            localized.toUpper = true;
            // "Both" has the two flags set, and the expected text shows that toLower wins.
            localized.toLower = object.name == "Both";
        }
    });
    const auto textOf = [this](const char* name) { return host.Find(name).Get<Text>()->text; };
    EXPECT_EQ(textOf("Upper"), "THE CONNECTION WAS LOST");

    // An inactive object has to follow too, as it would otherwise show the old language when it
    // returns.
    host.Find("Both").SetActive(false);
    LocalizationHelper::SetLocalized("vi-VN");
    EXPECT_EQ(textOf("Upper"), "ĐÃ MẤT KẾT NỐI");
    EXPECT_EQ(textOf("Both"), "đã mất kết nối");

    // Destroying one listener must not keep the change from reaching the other.
    host.Find("Both").Destroy();
    LocalizationHelper::SetLocalized("ru-RU");
    EXPECT_EQ(textOf("Upper"), "СОЕДИНЕНИЕ ПОТЕРЯНО");
}

TEST_F(Localization, ABuiltTextIsMadeAgainInEachLanguageUntilAnotherIsShown) {
    Launch();
    auto& text = Box("Accuracy").Add<Text>();
    int percent = 99;
    // The lambda holds `percent` by reference, so the 98 set below appears only when the text is
    // built again.
    UITextBuilt::Show(text, [&percent] { return std::to_string(percent) + "% " + LocalizationHelper::Key("perfect"); });
    EXPECT_EQ(text.text, "99% perfect");

    percent = 98;
    for (const char* code : {"ru-RU", "ja-JP"}) {
        LocalizationHelper::SetLocalized(code);
        EXPECT_EQ(text.text, "98% " + LocalizationHelper::Key("perfect")) << code;
        // Guards against a table that silently stayed English, for which the check above would
        // pass as well.
        EXPECT_NE(text.text, "98% perfect") << code;
    }
    // Showing a fixed text has to drop the builder; otherwise the next change of language would
    // bring the percentage back.
    UITextBuilt::ShowFixed(text, "7/12*");
    LocalizationHelper::SetLocalized("en-UK");
    EXPECT_EQ(text.text, "7/12*");
}

TEST_F(Localization, AWipeOfThePreferencesBringsBackTheDevicesLanguage) {
    host.device.language = "de_DE";
    Launch();
    auto& label = Box("Language").Add<Text>();
    LocalizationHelper::SetLocalizationText(label);
    LocalizationHelper::NextLanguage(2);
    EXPECT_EQ(label.text, "Français");

    // No relaunch follows: the wipe itself has to switch the language and refresh the label. It
    // must not store the device's language as a choice either.
    Preferences::DeleteAll();
    EXPECT_EQ(label.text, "Deutsch");
    EXPECT_EQ(LocalizationHelper::Key("base_Quality_2"), "Hoch");
    EXPECT_FALSE(Preferences::Has("localize"));
}

TEST_F(Localization, BadItemsAreSkippedAndMissingKeysMarked) {
    // The first "a" wins and the second is logged. The entry without a key and the bare number are
    // passed over without losing "b" behind them.
    WriteTable("en-UK", R"({"items": [{"key": "a", "value": "first"}, {"value": "no key"}, 7,
                                      {"key": "a", "value": "second"}, {"key": "b", "value": "last"}]})");
    Launch();
    EXPECT_EQ(LocalizationHelper::Key("a"), "first");
    EXPECT_EQ(LocalizationHelper::Key("b"), "last");
    EXPECT_TRUE(host.HasLogged("a is EXIT"));
    EXPECT_TRUE(host.HasLogged("[LocalizationHelper] SetLocalized: "));
    // A key that is not found comes back in quotes and without its "base_" prefix, so the gap is
    // visible on the screen.
    EXPECT_EQ(LocalizationHelper::Key("base_ComingSoon"), "\"ComingSoon\"");
    EXPECT_TRUE(host.HasLogged("[LocalizationHelper] \"ComingSoon\" not found en-UK"));
}

TEST_F(Localization, AMissingOrDamagedTableFallsBackToEnglish) {
    WriteTable("en-UK", R"({"items": [{"key": "a", "value": "English"}]})");
    // The text breaks off inside a value, so the file exists but cannot be parsed.
    WriteTable("fr-FR", R"({"items": [{"key": "a", "val)");
    Launch();
    LocalizationHelper::onSetLocalized().Subscribe([this](bool found) { notes.emplace_back(found ? "found" : "not"); });

    for (const std::string code : {"de-DE", "fr-FR"}) {
        notes.clear();
        LocalizationHelper::SetLocalized(code);
        // English is loaded and reported before the failed request reports itself, hence "found"
        // comes first.
        EXPECT_THAT(notes, ElementsAre("found", "not"));
        EXPECT_TRUE(host.HasLogged("Cannot find file! " + code));
        EXPECT_EQ(LocalizationHelper::Key("a"), "English");
        EXPECT_EQ(Preferences::GetString("localize"), "en-UK");
    }
}

TEST_F(Localization, WithoutAnyTableTheLoadStillEnds) {
    host.assetsFolder = tables.Path();
    Launch();
    // Code that waits for the load must get on even when English is missing too. A lookup then
    // gives dots, not the quoted key.
    EXPECT_TRUE(LocalizationHelper::isLoaded());
    EXPECT_EQ(LocalizationHelper::Key("a"), "...");
}

}  // namespace
