/*
 * Attaches a maker function to a text control and runs it at once and again on each
 * onSetLocalized. A control has one such component, so a later Show replaces the earlier maker.
 */
#include "ui/localization/ui_text_built.h"

#include "engine/controls/text.h"
#include "engine/scene/scene_object.h"
#include "ui/localization/localization_helper.h"

void UITextBuilt::Show(Text& text, TextMaker make) {
    auto& built = text.Object().GetOrAdd<UITextBuilt>();
    built.make = std::move(make);
    built.Apply();
}

void UITextBuilt::ShowFixed(Text& text, std::string value) {
    // Goes through Show so that an earlier maker is replaced; otherwise it would overwrite the
    // value at the next change of language.
    Show(text, [value = std::move(value)] { return value; });
}

void UITextBuilt::OnCreate() {
    LocalizationHelper::onSetLocalized().Subscribe(*this, [this](bool) { Apply(); });
}

void UITextBuilt::Apply() {
    Text* text = Object().Get<Text>();
    // The component subscribes on creation, before Show has given it a maker, so the maker may
    // still be empty.
    if (text && make) text->text = make();
}
