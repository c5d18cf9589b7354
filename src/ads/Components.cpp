#include "ads/Components.h"

#include "ads/banner/BannerPannelCollider.h"

namespace ads {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<ZUB::ADS::BannerPannelCollider>("BannerPannelCollider");
}

}  // namespace ads
