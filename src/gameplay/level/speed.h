// A song's speed counts world units a frame, at 60 frames a second, whatever the real frame rate.
#pragma once

constexpr float UnitsPerSecond(float speed) {
    return speed * 60;
}

constexpr float SecondsToRun(float units, float speed) {
    return units / UnitsPerSecond(speed);
}
