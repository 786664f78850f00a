// Keeps the text control on its object in the active language.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

class UITextLocalized : public Component {
public:
    UITextLocalized() = default;
    explicit UITextLocalized(std::string key) : key(std::move(key)) {}

    // Applies the case rule, in which `toLower` wins.
    void SetText(const std::string& value);

    Ref<Text> uiText;
    bool toLower = false;
    bool toUpper = false;
    std::string key;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};
