/*
 * Keeps the active language and its table in one shared state, through which the static methods
 * work. A change runs from SetLocalized, which settles the code, to LoadLocalized, which swaps the
 * table, raises onSetLocalized and then refills the registered texts. A table that cannot be
 * loaded sends the same path round once more for English. Texts can register only once the
 * component exists.
 */
#include "ui/localization/localization_helper.h"

#include <algorithm>

#include "base/text.h"
#include "data/debug_mode.h"
#include "engine/app.h"
#include "engine/controls/text.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/scenes.h"
#include "engine/text/fonts.h"
#include "ui/localization/language_table.h"
#include "ui/localization/ui_text_localized.h"

namespace {

constexpr const char* languageKey = "localize";

struct Localization {
    std::string stringCode;
    // Stays on a language whose table is missing, so that the switch can step past it.
    const LocalizationCode* current = nullptr;
    // Empty after a failed load, for which Key answers "...".
    LanguageTable localizedData;
    std::vector<Ref<UITextLocalized>> textLocalizedList;
    // Says that a load has ended, not that its table was found.
    bool isLoaded = false;
    Event<bool> onSetLocalized;
    Ref<Text> localizationText;
};

Localization& State() {
    return Shared<Localization>();
}

void StoreChoice(const std::string& code) {
    Preferences::SetString(languageKey, code);
    Preferences::Save();
}

// False when the table is missing or damaged, which leaves no texts at all.
bool LoadTable(const std::string& code) {
    const auto text = Resources::LoadText(code);
    auto table = text ? ParseLanguageTable(*text) : std::nullopt;
    State().localizedData = table ? std::move(*table) : LanguageTable();
    // The fonts change only with a table that was read, so a failed load leaves them on the
    // language before.
    if (table) Fonts::SetLanguage(Languages::FontTag(code));
    return table.has_value();
}

void FallBackToEnglish(const std::string& missingCode) {
    Console::Error("Cannot find file! " + missingCode);
    StoreChoice(Languages::english);
    // This runs a whole load inside the failed one: listeners hear true for English first, then
    // false from the outer call. The test ends the recursion when the English table itself is
    // missing.
    if (missingCode != Languages::english) LocalizationHelper::SetLocalized(Languages::english);
}

}  // namespace

void LocalizationHelper::OnCreate() {
    // Comes before the load, because without an instance Key answers "..." and the texts would be
    // filled with that.
    if (!instance()) BecomeInstance();
    Scenes::KeepAcrossScenes(Object());
    State().textLocalizedList.clear();
    SetLocalized(Preferences::GetString(languageKey));
    // With the choice gone, the device's language is the one that the next launch speaks.
    Preferences::OnDeleteAll().Subscribe(*this, [] {
        // Current() keeps what it has found, so it is cleared here to be looked up again from the
        // new code.
        State().current = nullptr;
        SetLocalized("");
    });
}

std::string LocalizationHelper::Key(std::string_view key) {
    const LanguageTable& table = State().localizedData;
    if (!instance() || table.empty()) return "...";
    if (const auto item = table.find(key); item != table.end()) return item->second;

    // A missing "base_play" comes back as "play" in quotes, which shows on the screen which text
    // is lacking.
    std::string marker = '"' + Replace(key, "base_", "") + '"';
    DebugMode::LogError("[LocalizationHelper] " + marker + " not found " + stringCode());
    return marker;
}

bool LocalizationHelper::HasKey(std::string_view key) {
    return State().localizedData.contains(key);
}

void LocalizationHelper::SetLocalized(const std::string& fileName) {
    std::string code = fileName;
    if (code.empty()) {
        // A code taken from the device is not stored, so a player who has never chosen keeps
        // following the device's language at each launch. Only the fallback to English stores one
        // unasked.
        code = Preferences::GetString(languageKey, Languages::CodeForLocale(App::Device().language));
    } else {
        StoreChoice(code);
    }
    State().isLoaded = false;
    State().stringCode = code;
    LoadLocalized(code);
}

void LocalizationHelper::LoadLocalized(const std::string& fileName) {
    std::string code = fileName;
    if (code.empty()) code = State().stringCode = Preferences::GetString(languageKey, Languages::english);

    const bool isFound = LoadTable(code);
    if (!isFound) FallBackToEnglish(code);
    // The new table is already in place, so listeners such as UITextBuilt can read their texts
    // from it at once.
    onSetLocalized().Raise(isFound);
    UpdateAllText();
    State().isLoaded = true;
}

void LocalizationHelper::NextLanguage(int next) {
    // Without a place in the list there is nothing to step from, and the call does nothing.
    if (!Current()) return;
    const auto all = languages();
    auto index = Current() - all.data() + next;
    // A step past either end lands on the opposite end, whatever its size: with 12 languages, 11 +
    // 1 and 10 + 3 both give 0, and 0 - 1 gives 11.
    if (index >= std::ssize(all)) index = 0;
    if (index < 0) index = std::ssize(all) - 1;
    State().current = &all[index];
    SetLocalized(std::string(all[index].code));
}

const LocalizationCode* LocalizationHelper::Current() {
    if (!State().current) {
        const auto all = languages();
        const auto active = std::ranges::find(all, stringCode(), &LocalizationCode::code);
        if (active != all.end()) State().current = &*active;
    }
    return State().current;
}

const std::string& LocalizationHelper::stringCode() {
    return State().stringCode;
}

bool LocalizationHelper::isLoaded() {
    return State().isLoaded;
}

Event<bool>& LocalizationHelper::onSetLocalized() {
    return State().onSetLocalized;
}

void LocalizationHelper::SetLocalizationText(Ref<Text> label) {
    State().localizationText = std::move(label);
}

void LocalizationHelper::UpdateAllText() {
    if (instance() && State().localizationText && Current()) State().localizationText->text = Current()->name;
    // References whose text is gone are dropped first, since the loop dereferences every one that
    // is left.
    std::erase_if(State().textLocalizedList, [](const auto& ui) { return !ui; });
    for (const Ref<UITextLocalized>& ui : State().textLocalizedList) UpdateText(*ui);
}

void LocalizationHelper::UpdateText(UITextLocalized& ui) {
    if (ui.key.empty()) return;
    // An empty translation leaves on the label what it showed before.
    if (const std::string text = Key(ui.key); !text.empty()) ui.SetText(text);
}

bool LocalizationHelper::Register(UITextLocalized& ui) {
    auto& texts = State().textLocalizedList;
    // Texts are compared by address. One that is enabled again gets false here and is not
    // refilled, which it does not need, since UpdateAllText reaches it even while it is disabled.
    if (!instance() || std::find(texts.begin(), texts.end(), &ui) != texts.end()) return false;
    texts.emplace_back(ui);
    return true;
}
