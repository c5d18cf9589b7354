#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderers.h"
#include "engine/sound/SoundSource.h"
#include "engine/timeline/TimelinePlayer.h"

namespace engine {

void RegisterComponents(ComponentRegistry& registry) {
    registry.Add<Camera>("Camera");
    registry.Add<Light>("Light");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<FillRenderer>("FillRenderer");
    registry.Add<LineRenderer>("LineRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");

    registry.Add<Animator>("Animator");
    registry.Add<Skeleton>("Skeleton");
    registry.Add<TimelinePlayer>("TimelinePlayer");
    registry.Add<SoundSource>("SoundSource");
}

}  // namespace engine
