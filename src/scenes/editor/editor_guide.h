// Follows the player through the track editor: which steps are done, and how far the notes have come.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Text;
class UIStageEdit;

// On the editor's object.
class EditorGuide : public Component {
public:
    bool HasAudio() const;
    bool HasNotes() const;
    bool HasName() const;

    Ref<UIStageEdit> editor;
    Ref<Text> heading;
    // They light up from the left as the notes are made.
    std::vector<Ref<Image>> bars;

private:
    void OnCreate() override;
    void OnAfterUpdate() override;

    // From 0 to 1: as the analysis last reported it, and as the bars show it.
    float analysed = 0;
    float shown = 0;
};
