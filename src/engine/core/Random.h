#pragma once

namespace engine {

/// The launch's random numbers; the same seed gives the same series. Main thread only.
class Random {
public:
    /// From 0 up to, not including, 1.
    static float Value();
    static float Range(float min, float max);
    /// `end` is left out; an empty range gives `min`.
    static int Range(int min, int end);
};

}  // namespace engine
