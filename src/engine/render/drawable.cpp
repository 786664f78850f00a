/*
 * Keeps a shared set of the enabled drawables, from which the world is drawn.
 */
#include "engine/render/drawable.h"

#include "base/shared_state.h"
#include "engine/render/enabled_set.h"

void Drawable::OnEnable() {
    Shared<EnabledSet<Drawable>>().Add(*this);
}

void Drawable::OnDisable() {
    Shared<EnabledSet<Drawable>>().Remove(*this);
}
