/*
 * One shared Mersenne Twister serves all draws, so a seed fixes the whole sequence as long as the
 * calls keep their order.
 */
#include "engine/random.h"

#include <random>

#include "base/shared_state.h"

namespace Random {
namespace {

struct Generator {
    std::mt19937 bits{std::random_device{}()};
};

}  // namespace

void Seed(std::uint32_t seed) {
    Shared<Generator>().bits.seed(seed);
}

int Int(int min, int max) {
    // The distribution includes its upper bound, hence `max - 1`: Int(0, 3) gives 0, 1 or 2.
    return max <= min ? min : std::uniform_int_distribution(min, max - 1)(Shared<Generator>().bits);
}

float Float(float min, float max) {
    const double share = static_cast<double>(Shared<Generator>().bits()) / std::mt19937::max();
    return static_cast<float>(min + (max - min) * share);
}

}  // namespace Random
