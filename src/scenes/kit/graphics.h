// Labels, shapes and pictures. None of them stops the pointer.
#pragma once

#include <array>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/text/icons.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/theme.h"

Text& Label(SceneObject& parent, std::string name, const Place& place, const Type& type, std::string text = "");
// Follows the language. Its object is named after the key.
Text& LocalizedLabel(SceneObject& parent, const std::string& key, const Place& place, const Type& type);
// Centred on its place.
Text& Glyph(SceneObject& parent, const char* icon, const Place& place, float size, Color color = Theme::ink);

Image& Shape(SceneObject& parent, std::string name, const Place& place, Color color, float cornerRadius = 0);
// A pill where the place is not square.
Image& Disc(SceneObject& parent, std::string name, const Place& place, Color color);
Image& Ring(SceneObject& parent, std::string name, const Place& place, Color color, float width);
Image& Glow(SceneObject& parent, const Place& place, Color color);
Image& Card(SceneObject& parent, std::string name, const Place& place);
// Keeps its proportions.
Image& Illustration(SceneObject& parent, std::string name, const Place& place, Sprite sprite, Color tint = Theme::ink);
Image& StarShape(SceneObject& parent, std::string name, const Place& place, Color color = Theme::amber);
// The sprites whose names end in 0 to 3.
std::array<Sprite, 4> SpritesByStars(const std::string& stem);
// An icon on a disc of the accent gradient. Gives the icon.
Text& Badge(SceneObject& parent, const char* icon, const Place& place);

// Paints the image from coral to amber: down to the right unless told otherwise.
Image& WithAccent(Image& image, float angle = -45);
