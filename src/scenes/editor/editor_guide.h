// Leads the eye through the track editor: it ticks off the steps, lights the next button and shows the analysis.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

class Image;
class Text;
class UIStageEdit;

// On the editor's object.
class EditorGuide : public Component {
public:
    struct Step {
        // Over the step's number, once it is done.
        Ref<SceneObject> tick;
        // The accent of its button, while it is the next to do.
        Ref<SceneObject> highlight;
    };

    Ref<UIStageEdit> editor;
    Ref<Text> heading;
    // The audio, the notes and the name.
    std::array<Step, 3> steps;
    // They light up from the left as the notes are made.
    std::vector<Ref<Image>> bars;

private:
    void OnCreate() override;
    void OnAfterUpdate() override;

    void ShowSteps();
    void ShowBars();

    // From 0 to 1: as the analysis last reported it, and as the bars show it.
    float analysed = 0;
    float shown = 0;
};
