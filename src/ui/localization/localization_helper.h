// The localisation service: chooses a language, loads its table and answers the text of a key.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/single_instance.h"
#include "ui/localization/languages.h"

class Text;
class UITextLocalized;

// Creating the component loads the stored language, or else the system's. It outlives its scene.
class LocalizationHelper : public Component, public SingleInstance<LocalizationHelper> {
public:
    // "..." before a table is loaded. A missing key is reported, and comes back in quotes.
    static std::string Key(std::string_view key);
    static bool HasKey(std::string_view key);

    // Stores the choice. The empty code stands for the stored language, or else the system's.
    static void SetLocalized(const std::string& fileName);
    static void LoadLocalized(const std::string& fileName);
    static void NextLanguage(int next);

    static std::span<const LocalizationCode> languages() { return Languages::All(); }
    // None when the active code is not in the list.
    static const LocalizationCode* Current();
    static const std::string& stringCode();
    static bool isLoaded();
    // Says whether the table that was asked for was found. Raised before the texts are updated.
    static Event<bool>& onSetLocalized();

    // The label that shows the language's name.
    static void SetLocalizationText(Ref<Text> label);
    static void UpdateView() { UpdateAllText(); }
    static void UpdateAllText();
    static void UpdateText(UITextLocalized& ui);
    // False when there is no service yet, or it knows the text already.
    static bool Register(UITextLocalized& ui);

protected:
    void OnCreate() override;
};
