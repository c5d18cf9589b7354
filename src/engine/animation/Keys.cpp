#include "engine/animation/Keys.h"

namespace engine {
namespace {

float SlopeBetween(const Key<float>& from, const Key<float>& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean is never steep enough to overshoot, and a turning point is flat.
float SlopeThrough(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key<float>> points, Shape shape) : keys(std::move(points)) {
    if (shape == Shape::Linear || keys.size() < 2) return;
    const std::size_t last = keys.size() - 1;
    slopes.resize(keys.size());
    for (std::size_t i = 1; i < last; ++i) {
        slopes[i] = SlopeThrough(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    }
    if (keys[0].value == keys[last].value) {
        slopes[0] = SlopeThrough(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
        slopes[last] = slopes[0];
    }
}

float Curve::At(float time) const {
    const Key<float>& from = KeyAt(keys, time);
    if (time <= from.time || &from == &keys.back()) return from.value;

    const auto index = static_cast<std::size_t>(&from - keys.data());
    const Key<float>& to = keys[index + 1];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (slopes.empty()) return Lerp(from.value, to.value, t);

    // The cubic that leaves and reaches the two keys at their slopes.
    const float bend = span * t * (1 - t) * (slopes[index] * (1 - t) - slopes[index + 1] * t);
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

}  // namespace engine
