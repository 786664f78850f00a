// Buttons, switches, sliders and input fields. Their names are what tests find them by.
#pragma once

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "scenes/kit/graphics.h"

// Accent is for the one thing on a screen that the player most likely wants. Bare has no background.
enum class Emphasis { Bare, Quiet, Accent };

// Shows nothing itself: whatever is built inside it is the button.
Button& TapArea(SceneObject& parent, std::string name, const Place& place, Action onClick = {});

Button& RoundButton(SceneObject& parent, std::string name, const Place& place, const char* icon, Action onClick = {},
                    Emphasis emphasis = Emphasis::Quiet);
// With the empty key, its caption is left for code to fill in.
Button& PillButton(SceneObject& parent, std::string name, const Place& place, const std::string& key,
                   Action onClick = {}, Emphasis emphasis = Emphasis::Quiet);
// Makes a quiet pill button an accent one for as long as the condition holds.
void AccentWhile(Button& button, std::function<bool()> condition);
// A pill button's text, or a round button's icon.
Text& CaptionOf(Button& button);

// The whole place takes the click; the switch lies at its right side.
Toggle& Switch(SceneObject& parent, std::string name, const Place& place, bool isOn = false);
// From 0 to 1 unless its range is changed.
Slider& SliderBar(SceneObject& parent, std::string name, const Place& place);
// A slider that only shows its value.
Slider& ProgressBar(SceneObject& parent, std::string name, const Place& place);
InputField& TextField(SceneObject& parent, std::string name, const Place& place,
                      const std::string& placeholderKey = "");
