// The rows that the settings and the diagnostic screen are lists of.
#pragma once

#include "scenes/kit/panels.h"

// A row's icon, and its caption: a key of the language table, or for developers' eyes the text itself.
struct RowTitle {
    const char* icon;
    std::string caption;
    bool isKey = true;
};

struct SliderRow {
    Slider& slider;
    // At the row's right, for its value.
    Text& value;
};

// A screen that the back key closes. Its name is also the key of its title.
struct ListScreen {
    UIAnimation& panel;
    SceneObject& list;
};

ListScreen BuildListScreen(SceneObject& ui, const std::string& name);
// A card that is as tall as its rows.
SceneObject& Section(SceneObject& list, std::string name);

// Empty, for `AddTitle` and controls of its own.
SceneObject& PlainRow(SceneObject& section, std::string name);
Toggle& SwitchRow(SceneObject& section, std::string name, const RowTitle& title, bool isOn = false);
Button& ActionRow(SceneObject& section, std::string name, const RowTitle& title, Action onClick);
SliderRow RangeRow(SceneObject& section, std::string name, const RowTitle& title);
// Left of an action row's arrow.
Text& ValueOf(Button& row);
void AddTitle(SceneObject& row, const RowTitle& title, float roomAtTheRight);
