/*
 * Looks up gradient colours by a walk through the keys, holding the first and last colour beyond
 * the ends.
 */
#include "engine/color.h"

#include "engine/geometry.h"

Color Gradient::At(float time) const {
    if (keys.empty()) return Color::White();
    if (time <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // `time` is not before `from` here, so the divisor is above 0 even where other keys share
        // a time.
        if (time < to.time) return Lerp(from.color, to.color, (time - from.time) / (to.time - from.time));
    }
    return keys.back().color;
}
