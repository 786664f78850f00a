#include "ui/localization/ui_text_localized.h"

#include "base/text.h"
#include "engine/controls/text.h"
#include "ui/localization/localization_helper.h"

void UITextLocalized::SetText(const std::string& value) {
    if (uiText) uiText->text = toLower ? ToLower(value) : toUpper ? ToUpper(value) : value;
}

void UITextLocalized::OnCreate() {
    uiText = Object().Get<Text>();
}

void UITextLocalized::OnEnable() {
    if (LocalizationHelper::Register(*this)) LocalizationHelper::UpdateText(*this);
}

// For a service that came after this text. Its next load, or UpdateView, fills the text in.
void UITextLocalized::OnStart() {
    LocalizationHelper::Register(*this);
}
