// The roots of the user interface, and the components that fade or clip a branch of it.
#pragma once

#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

// Keeps its object as large as the screen, and draws all below it over the world: in canvas units, parents before
// children and earlier children before later ones. Canvases don't nest.
class Canvas : public Component {
public:
    // The enabled canvases from back to front.
    static std::vector<Canvas*> All();
    static void ListAll(std::vector<Canvas*>& list);
    // True for an object on or below a canvas, enabled or not.
    static bool Covers(const SceneObject& object);
    // From canvas units to window pixels.
    static Affine ToPixels();

    void FitToScreen();

    int sortingOrder = 0;

protected:
    void OnCreate() override;
    void OnUpdate() override { FitToScreen(); }
    void OnDestroy() override;
};

// Holds for its object and everything below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    // Off, the controls below don't react.
    bool interactable = true;
    // Off, the pointer passes through.
    bool blocksPointer = true;
};

// Its object and everything below it show only inside the object's rectangle.
class ClipRect : public Component {};
