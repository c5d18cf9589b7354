#pragma once

#include "engine/ui/Gui.h"

namespace gameplay {

/// A developer's buttons for changing the values of the truck on its object while driving.
class TuningOverlay final : public engine::Gui {
public:
    void Start() override;

private:
    void OnGui() override;
    /// A row of "<", a text and ">". Returns -1, 0 or 1 for what was pressed.
    int Stepper(int row, std::string_view text);

    bool isOpenEditor = false;
    int index = 0;
};

}  // namespace gameplay
