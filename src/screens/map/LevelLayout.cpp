#include "screens/map/LevelLayout.h"

#include <algorithm>

#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"

namespace screens {

using progress::LevelConfiguration;

namespace {

void SendToBack(engine::Object& icon) {
    // The halo of the picked level is wider than the gap to its neighbours; drawn first of the icons, it
    // stays under their stars and padlocks. Icons come after the page's scenery, so scenery stays behind all
    // of them.
    const auto& siblings = icon.Parent()->Children();
    const auto first = std::ranges::find_if(
        siblings, [](const engine::Object* sibling) { return sibling->Get<LevelIcon>() != nullptr; });
    icon.SetSiblingIndex(static_cast<std::size_t>(first - siblings.begin()));
}

}  // namespace

void LevelLayout::Describe(engine::Fields& fields) {
    fields.Required("iconTemplate", iconTemplate);
    fields.Required("places", places);
}

void LevelLayout::Start() {
    for (int level = 0; level < LevelConfiguration::LevelCount; ++level) {
        iconTemplate.Instantiate(&Owner().Child(PageOf(level)), [&](engine::Object& icon) {
            icon.name = LevelConfiguration::NameOf(level);
            icon.SetLocalPosition(places[level % places.size()]);
            icon.Require<LevelIcon>().levelIndex = level;
        });
    }
    Owner().Require<Pager>().JumpTo(PageOf(progress::LevelProfile::LastUnlockedIndex()));
}

void LevelLayout::Activate(LevelIcon& icon) {
    if (focused && focused.Get() != &icon) focused->SetFocused(false);
    focused = icon;
    SendToBack(icon.Owner());
    icon.SetFocused(true);
    icon.LoadLevel();
}

}  // namespace screens
