/*
 * Adds the banner panel collider and the dummy ad provider to the engine's registry, each under
 * its class name.
 */
#include "ads/Components.h"

#include "ads/banner/BannerPannelCollider.h"
#include "ads/waterfall/DummyProvider.h"

namespace ads {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<ZUB::ADS::BannerPannelCollider>("BannerPannelCollider");
    registry.Add<ZUB::ADS::DummyProvider>("DummyProvider");
}

}  // namespace ads
