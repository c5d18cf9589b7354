/*
 * Draws from one generator per application, seeded from the launch options at first use, so each
 * result depends on how many draws came before.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Application.h"

namespace engine {
namespace {

struct Generator {
    std::mt19937_64 bits{Application::Current().Options().seed};
};

}  // namespace

float Random::Value() {
    constexpr unsigned FloatBits = 24;
    // A float holds 24 bits exactly, so nothing rounds up to 1.
    return static_cast<float>(Service<Generator>().bits() >> (64 - FloatBits)) / (1U << FloatBits);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int end) {
    if (end <= min) return min;
    return min + static_cast<int>(Service<Generator>().bits() % static_cast<unsigned>(end - min));
}

}  // namespace engine
