// The game's one random generator. Only a host seeds it.
#pragma once

#include <cstdint>

namespace Random {

void Seed(std::uint32_t seed);

// Uniform over [min, max); `min` when the range is empty.
int Int(int min, int max);
// Uniform over [min, max].
float Float(float min, float max);

}  // namespace Random
