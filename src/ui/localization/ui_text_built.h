// A text made of the language table's texts and of values, which is made again whenever the language changes.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

class Text;

using TextMaker = std::function<std::string()>;

class UITextBuilt : public Component {
public:
    // Shows what `make` gives, now and after every change of language, until the text is shown again. `make` may
    // read only what lives as long as the text.
    static void Show(Text& text, TextMaker make);
    // A text of no language, which then stays.
    static void ShowFixed(Text& text, std::string value);

protected:
    void OnCreate() override;

private:
    void Apply();

    TextMaker make;
};
