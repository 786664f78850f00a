// Where things go: places within a parent, and rows and columns that place their children themselves.
#pragma once

#include <string>

#include "engine/controls/layout_group.h"
#include "engine/scene/scene_object.h"

struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{0};

    void ApplyTo(SceneObject& object) const;
};

// The anchor is a share of the parent's size, from its bottom left.
Place AnchoredAt(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = Vec2(0.5f));
// For a child of a row or a column, or for the parent's very centre.
Place Sized(float width, float height);
Place Sized(float side);

// These put the object's centre at a distance from the parent's centre, edge or corner.
Place Center(Vec2 offset, Vec2 size);
Place Top(float down, Vec2 size, float x = 0);
Place Bottom(float up, Vec2 size, float x = 0);
Place TopLeft(Vec2 inwards, Vec2 size);
Place TopRight(Vec2 inwards, Vec2 size);

// These leave a gap between the object's side and the parent's.
Place Left(float gap, Vec2 size, float y = 0);
Place Right(float gap, Vec2 size, float y = 0);

// These stretch with the parent.
Place Fill(float inset = 0);
Place Fill(Padding insets);
Place TopBar(float height);
Place BottomBar(float height);

// An object that shows nothing itself.
SceneObject& Box(SceneObject& parent, std::string name, const Place& place = Fill());
// Extra room in a row or a column.
void Spacer(SceneObject& parent, float length);

// A side that the place leaves at zero, and does not stretch, fits the children.
struct Stack {
    Place place{};
    float spacing = 0;
    Padding padding{};
    // (0, 0) packs the children at the bottom left, (1, 1) at the top right.
    Vec2 alignment{0.5f};
    // Labels take the room that their texts need: the height in a column, and both sides in a row.
    bool sizesTexts = false;
    // Above zero, the most height that a label of a column takes; a longer text shrinks to fit it.
    float tallestText = 0;
};

SceneObject& Row(SceneObject& parent, std::string name, const Stack& stack);
SceneObject& Column(SceneObject& parent, std::string name, const Stack& stack);
// Takes a child of a row or a column out of its layout.
SceneObject& Floating(SceneObject& child);
