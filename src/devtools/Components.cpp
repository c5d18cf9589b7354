/*
 * Ties the developer components to the strings they are registered under. Each string repeats the
 * class name without its namespace, so both must change together.
 */
#include "devtools/Components.h"

#include "devtools/DebugAids.h"
#include "devtools/HiddenInformation.h"
#include "devtools/LayoutCheck.h"

namespace devtools {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<HiddenInformation>("HiddenInformation");
    registry.Add<ZUB::Utility::ObsoletedTemplateComponent>("ObsoletedTemplateComponent");
    registry.Add<db>("db");
    registry.Add<resetProfile>("resetProfile");
    registry.Add<LayoutElement>("LayoutElement");
}

}  // namespace devtools
