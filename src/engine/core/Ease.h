#pragma once

namespace engine {

enum class Ease {
    Linear,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuint,
    OutBack,
    OutBounce,
    InOutBounce,
};

/// How far a move has come when the fraction `time` of its duration has passed.
float Evaluate(Ease ease, float time);

}  // namespace engine
