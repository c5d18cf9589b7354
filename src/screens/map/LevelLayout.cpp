#include "screens/map/LevelLayout.h"

#include "progress/LevelConfiguration.h"
#include "progress/LevelProfile.h"

namespace screens {

using progress::LevelConfiguration;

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
    icon.SetFocused(true);
    icon.LoadLevel();
}

}  // namespace screens
