// The curves along which a tween moves.
#pragma once

enum class Ease { Linear, InQuad, OutQuad, InCubic, OutCubic, InOutSine, OutBack };

// Maps 0 to 0 and 1 to 1.
float Eased(Ease ease, float share);
