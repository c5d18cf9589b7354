/*
 * Points a truck's antenna and back fork at other objects, logs body contacts and gathers figures
 * about the model. LookAt pulls a weight toward a rest point in the physics step and turns the
 * antenna to the weight each frame, so the antenna lags and swings as the truck moves. The figures
 * are worked out afresh on each call; meshes, materials, textures and both sums start from the
 * same filtered list of renderers.
 */
#include "gameplay/truck/RigParts.h"

#include "framework/utilities/Utils.h"
#include "gameplay/truck/Vehicle2D.h"

namespace gameplay {

using namespace engine;

namespace {

// Degrees from the x axis, counter-clockwise: (1, 0) gives 0 and (0, 1) gives 90. A zero vector
// gives 0.
float AngleOf(Vec2 direction) { return Degrees(std::atan2(direction.y, direction.x)); }

// Keeps the order in which items are first seen and skips empty ones. The search is linear, which
// suits short lists.
template <class T>
void AddOnce(std::vector<T>& list, T item) {
    if (item && std::ranges::count(list, item) == 0) list.push_back(item);
}

}  // namespace

void LookAt::Describe(Fields& fields) {
    fields("findAntenna", findAntenna);
    fields("automaticHelpers", automaticHelpers);
    fields("standByTarget", standByTarget);
    fields("target", target);
    fields("antenna", antenna);
    fields("Drag", Drag);
    fields("SpringForce", SpringForce);
    fields("lookAtAxis", lookAtAxis);
}

void LookAt::Awake() {
    if (automaticHelpers) {
        standByTarget = Object::Create("StandByTarget", &Owner());
        target = Object::Create("Target", &Owner());
        standByTarget->SetLocalPosition(Vec2{0, 1});
        target->SetLocalPosition(Vec2{0, 1});
        // The weight leaves the owner while the rest point stays its child. If both stayed
        // children, moving the owner would never stretch the spring.
        target->SetParent(Owner().Parent(), true);
    }
    targetRB = target->Get<RigidBody>();
    if (!targetRB) {
        Log::Info("target missing rigidBody, default RB added");
        targetRB = target->Add<RigidBody>();
        // A body made here has no gravity, so the weight settles on the rest point instead of
        // hanging below it. A body that was already there keeps its own gravity, but takes the
        // drag set below.
        targetRB->SetGravityScale(0);
    }
    targetRB->SetDrag(Drag);

    // A renderer that is found replaces an antenna set by hand; if none is found, the one set by
    // hand stays.
    if (const auto* picture = findAntenna ? Owner().GetInChildren<Renderer>() : nullptr)
        antenna = picture->Owner();
    if (!antenna) Log::Info("antenna must be manually set or enable automatic antenna find");
}

void LookAt::FixedUpdate() {
    // The pull grows with the distance: 0.1 units away at a SpringForce of 80 gives 8 back toward
    // the rest point. The drag makes the swing die down.
    targetRB->AddForce(-SpringForce * Vec2(target->Position() - standByTarget->Position()));
}

void LookAt::Update() {
    // Taking off the axis's own angle suits pictures drawn in other directions. For a target
    // straight above, an axis of (1, 0) gives 90 and an axis of (0, 1) gives 0.
    if (antenna)
        antenna->SetRotation(AngleOf(target->Position() - antenna->Position()) - AngleOf(lookAtAxis));
}

void BikeFork::Describe(Fields& fields) {
    fields.Required("fork", fork);
    fields.Required("suspension", suspension);
}

void BikeBackFork::Describe(Fields& fields) {
    fields.Required("fork", fork);
    fields.Required("suspension", suspension);
}

void BikeBackFork::Update() { fork->SetRotation(AngleOf(suspension->Position() - fork->Position())); }

void BodyCar::OnCollisionEnter(const Collision& collision) {
    ZUB::Utils::DebugLog("The body touches " + collision.other.Owner().name);
}

std::vector<Collider*> Vehicle2DModelStats::colliders() const {
    return _vehicle.Owner().GetAllInChildren<Collider>();
}
std::vector<Animator*> Vehicle2DModelStats::animations() const {
    return _vehicle.Owner().GetAllInChildren<Animator>();
}

std::vector<Renderer*> Vehicle2DModelStats::renderers() const {
    auto found = _vehicle.Owner().GetAllInChildren<Renderer>();
    const Object* service = _vehicle.ServiceTransfrom();
    // Compares the immediate parent only, so a renderer deeper under the service node stays in.
    // Without a service node nothing is removed.
    std::erase_if(found,
                  [=](const Renderer* renderer) { return service && renderer->Owner().Parent() == service; });
    return found;
}

// A mesh appears once for each renderer that uses it, which the sums below rely on; meshes()
// removes the repeats.
std::vector<const Mesh*> Vehicle2DModelStats::EveryMesh() const {
    std::vector<const Mesh*> found;
    for (const Renderer* renderer : renderers()) {
        const auto* shape = dynamic_cast<const MeshRenderer*>(renderer);
        if (shape && shape->GetMesh()) found.push_back(shape->GetMesh().get());
    }
    return found;
}

std::vector<const Mesh*> Vehicle2DModelStats::meshes() const {
    std::vector<const Mesh*> found;
    for (const Mesh* mesh : EveryMesh()) AddOnce(found, mesh);
    return found;
}

std::vector<const Material*> Vehicle2DModelStats::materials() const {
    std::vector<const Material*> found;
    // Naming the type lets the material convert to the list's pointer type instead of taking part
    // in deduction.
    for (const Renderer* renderer : renderers()) AddOnce<const Material*>(found, renderer->material);
    return found;
}

std::vector<Sprite> Vehicle2DModelStats::textures() const {
    std::vector<Sprite> found;
    for (const Renderer* renderer : renderers()) {
        if (const auto* picture = dynamic_cast<const SpriteRenderer*>(renderer))
            AddOnce(found, picture->sprite);
        if (const auto* shape = dynamic_cast<const MeshRenderer*>(renderer)) AddOnce(found, shape->sprite);
    }
    return found;
}

std::size_t Vehicle2DModelStats::verts() const {
    std::size_t sum = 0;
    // Shared meshes count each time they are drawn: four wheels using one mesh of 100 vertices add
    // 400.
    for (const Mesh* mesh : EveryMesh()) sum += mesh->vertices.size();
    return sum;
}

std::size_t Vehicle2DModelStats::tris() const {
    std::size_t sum = 0;
    for (const Mesh* mesh : EveryMesh()) sum += mesh->indices.size();
    return sum;
}

}  // namespace gameplay
