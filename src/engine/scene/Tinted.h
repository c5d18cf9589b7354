#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A component with a colour that key frames can drive.
class Tinted {
public:
    virtual ~Tinted() = default;

    virtual Color GetColor() const = 0;
    virtual void SetColor(Color value) = 0;
};

}  // namespace engine
