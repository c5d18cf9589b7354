#include "gameplay/Components.h"

#include "gameplay/effects/PoolManager.h"
#include "gameplay/effects/ProgressVisualizing.h"

namespace gameplay {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Add<PoolManager>("PoolManager");
    registry.Add<MinigameProgressModule::RewardedEffect>("RewardedEffect");
    registry.Add<MinigameProgressModule::RewardedEffects>("RewardedEffects");
    registry.Add<MinigameProgressModule::ProgressItem>("ProgressItem");
    registry.Add<MinigameProgressModule::ProgressVisualizing>("ProgressVisualizing");
}

}  // namespace gameplay
