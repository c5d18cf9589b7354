#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "screens/map/LevelIcon.h"
#include "screens/map/Pager.h"

namespace screens {

/// Puts an icon for every level on the pages of its object's pager, and keeps one of them in focus.
class LevelLayout final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// Opens on the page of the last unlocked level.
    void Start() override;

    /// Focuses the icon and picks its level.
    void Activate(LevelIcon& icon);
    /// Whether the player has tapped any icon.
    bool touched = false;

private:
    int PageOf(int level) const { return level / static_cast<int>(places.size()); }

    engine::Template iconTemplate;
    /// Of the icons of one page.
    std::vector<engine::Vec2> places;
    engine::Ref<LevelIcon> focused;
};

}  // namespace screens
