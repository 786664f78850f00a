// Finds the running components of a kind on an object and above it.
#pragma once

#include "engine/scene/scene_object.h"

template <class T>
T* FindRunning(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

// The object itself or its nearest ancestor with one; none for no object.
template <class T>
SceneObject* NearestWith(SceneObject* object) {
    while (object && !FindRunning<T>(*object)) object = object->Parent();
    return object;
}
