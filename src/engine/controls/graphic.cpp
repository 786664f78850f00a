/*
 * Draws with a copy of the context, so that a control's looks do not leak into later drawing.
 */
#include "engine/controls/graphic.h"

#include "base/shared_state.h"
#include "engine/controls/control_looks.h"

void Graphic::Draw(DrawContext& context) {
    if (color.a <= 0) return;
    DrawContext own = context;
    const float glare = Shared<ControlLooks>().Apply(Object(), own);
    DrawIn(own, Object().LocalRect(), glare);
}
