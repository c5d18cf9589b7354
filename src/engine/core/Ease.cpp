/*
 * Turns the progress of an animation into an eased value. `Quad`, `Cubic`, `Quint` and `Back`
 * start slowly, and `Out` and `InOut` mirror them into the other forms. `Bounce` is already an
 * ending curve, so `InBounce` reverses it before `InOut` can use it.
 */
#include "engine/core/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

/// A fall and three ever smaller hops, all parabolas of one steepness.
float Bounce(float t) {
    constexpr float Span = 2.75F;
    const auto hop = [t](float middle, float height) {
        const float away = t * Span - middle;
        return away * away + height;
    };
    // Neighbouring parabolas meet at 1. Where t * Span is 2, the second gives 0.5 * 0.5 + 0.75 and
    // the third 0.25 * 0.25 + 0.9375.
    if (t < 1 / Span) return hop(0, 0);
    if (t < 2 / Span) return hop(1.5F, 0.75F);
    if (t < 2.5F / Span) return hop(2.25F, 0.9375F);
    return hop(2.625F, 0.984375F);
}

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return t * t * t * t * t; }
float InBounce(float t) { return 1 - Bounce(1 - t); }

float Back(float t) {
    constexpr float Overshoot = 1.70158F;  // a tenth of the way
    // Negative until t is about 0.63, which `Out` turns into values above 1 before the end.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// With `Quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Evaluate(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InOutSine: return (1 - std::cos(Pi * time)) / 2;
        case Ease::InQuad: return Quad(time);
        case Ease::OutQuad: return Out(Quad, time);
        case Ease::InOutQuad: return InOut(Quad, time);
        case Ease::InCubic: return Cubic(time);
        case Ease::OutCubic: return Out(Cubic, time);
        case Ease::InOutCubic: return InOut(Cubic, time);
        case Ease::InOutQuint: return InOut(Quint, time);
        case Ease::OutBack: return Out(Back, time);
        case Ease::OutBounce: return Bounce(time);
        case Ease::InOutBounce: return InOut(InBounce, time);
    }
    return time;
}

}  // namespace engine
