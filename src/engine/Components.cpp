/*
 * Fills a registry that maps the names used in scene data to component types, covering drawing,
 * animation, sound, user interface and physics. The names are plain strings, independent of the
 * C++ identifiers, so a class can be renamed without touching the data. Changing a string,
 * however, breaks the scenes that use it. A new component in these areas needs a line here before
 * data can name it through this function.
 */
#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "engine/physics/WheelJoint.h"
#include "engine/sound/SoundSource.h"
#include "engine/timeline/TimelinePlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"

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

    // The one entry whose name differs from its type: data says "Rect" for UiRect.
    registry.Add<UiRect>("Rect");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Mask>("Mask");
    registry.Add<LayoutGroup>("LayoutGroup");
    registry.Add<Image>("Image");
    registry.Add<Text>("Text");
    registry.Add<PictureSheet>("PictureSheet");
    registry.Add<Selectable>("Selectable");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
    registry.Add<ScrollView>("ScrollView");

    registry.Add<RigidBody>("RigidBody");
    registry.Add<BoxCollider>("BoxCollider");
    registry.Add<CircleCollider>("CircleCollider");
    registry.Add<PolygonCollider>("PolygonCollider");
    registry.Add<ChainCollider>("ChainCollider");
    registry.Add<WheelJoint>("WheelJoint");
    registry.Add<TerrainPath>("TerrainPath");
}

}  // namespace engine
