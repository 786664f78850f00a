/*
 * Clones by creating an object, setting its activity and then running the shared definition's
 * builder on it through the scene graph.
 */
#include "engine/scene/template.h"

#include "base/shared_state.h"
#include "engine/scene/scene_graph.h"

Template::Template(std::string name, Builder build)
    : definition(std::make_shared<Definition>(Definition{std::move(name), std::move(build)})) {}

const std::string& Template::Name() const {
    // Static, because the caller gets a reference that must outlive the call.
    static const std::string none;
    return definition ? definition->name : none;
}

SceneObject& Template::Clone(SceneObject* parent, bool active) const {
    if (!definition) ThrowAbsentObject();
    SceneObject& clone = SceneObject::Create(definition->name, parent);
    clone.SetActive(active);
    Shared<SceneGraph>().Build([&] { definition->build(clone); });
    return clone;
}
