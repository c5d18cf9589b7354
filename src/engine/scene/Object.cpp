/*
 * Keeps the tree of objects and their poses. Create and SetParent tie an object in through Link,
 * and like SetActive they end in Lifecycle::RefreshActive, which brings the callbacks in line with
 * the new state. Local poses are stored and the world pose is worked out on demand: a setter marks
 * the object and its descendants stale, and LocalToWorld later refreshes what is asked for,
 * ancestors first.
 */
#include "engine/scene/Object.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneList.h"

namespace engine {

Object& Object::Create(std::string name, Object* parent) {
    auto* object = new Object;
    object->name = std::move(name);
    object->Link(parent ? parent : &SceneDirector::Active().top);
    Lifecycle::RefreshActive({object});
    return *object;
}

Object::~Object() {
    components.clear();
    for (const Object* child : children) delete child;
}

void Object::Destroy() { Destroy(0); }
void Object::Destroy(float delay) { Service<Lifecycle>().DestroyAt(*this, Time::Now() + delay); }
void Object::DestroyNow() { Service<Lifecycle>().DestroyNow(*this); }

void Object::KeepAcrossScenes() { SetParent(&Service<SceneList>().Persistent().top, true); }

void Object::SetLayer(int value) {
    if (value < 0 || value >= LayerCount) throw std::out_of_range(fmt::format("there is no layer {}", value));
    if (value == layer) return;
    layer = value;
    for (const auto& component : components) component->OnLayerChanged();
}

void Object::SetActive(bool value) {
    if (value == active) return;
    active = value;
    Lifecycle::RefreshActive({this});
}

Scene& Object::GetScene() const {
    const Object* top = this;
    while (top->holder) top = top->holder;
    return top->topOf ? *top->topOf : SceneDirector::Active();
}

// The object must not be in another holder's list. A root gets the hidden top as holder but no
// parent, so poses and paths stop at it. localChanges goes up because a new parent can move the
// object though its local pose is the same.
void Object::Link(Object* newHolder) {
    holder = newHolder;
    parent = holder->topOf ? nullptr : holder;
    holder->children.push_back(this);
    ++localChanges;
    InvalidatePose();
}

void Object::Unlink() {
    if (holder) std::erase(holder->children, this);
    holder = parent = nullptr;
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (dying) return;
    for (const Object* above = newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error(fmt::format("\"{}\" cannot go under itself", Path()));
    }
    const Vec3 position = Position();
    const float rotation = Rotation();
    // Position has just refreshed world, so its axes can be read directly.
    const Vec2 size{Length(world.x), Length(world.y)};

    // Found before Unlink, after which there is no holder left to climb.
    Object* newHolder = newParent ? newParent : &GetScene().top;
    Unlink();
    Link(newHolder);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 newSize{Length(LocalToWorld().x), Length(LocalToWorld().y)};
        // An object of scale 1 moved from a root under a parent of scale 2 would measure 2, so its
        // local scale becomes 1 * 1 / 2 = 0.5. A size of zero leaves nothing to divide by.
        if (newSize.x > 0 && newSize.y > 0) SetLocalScale(localScale * size / newSize);
    }
    Lifecycle::RefreshActive({this});
}

Object* Object::Find(std::string_view path) {
    Object* object = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            // Through holder, so that "../Sibling" works for roots; a path that ends on the hidden
            // top gives null below.
            object = object->holder;
        } else if (step != ".") {
            const auto child = std::ranges::find(object->children, step, &Object::name);
            object = child == object->children.end() ? nullptr : *child;
        }
        if (!object) return nullptr;
    }
    return object->topOf ? nullptr : object;
}

std::size_t Object::SiblingIndex() const {
    if (!holder) return 0;
    return static_cast<std::size_t>(std::ranges::find(holder->children, this) - holder->children.begin());
}

void Object::SetSiblingIndex(std::size_t index) {
    if (!holder) return;
    auto& siblings = holder->children;
    std::erase(siblings, this);
    // Counted without the object itself, so A moved to 2 in A, B, C gives B, C, A; a larger index
    // means last.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), this);
}

std::string Object::Path() const { return parent ? parent->Path() + "/" + name : name; }

void Object::InvalidatePose() {
    if (poseIsStale) return;  // then so are all below
    poseIsStale = true;
    for (Object* child : children) child->InvalidatePose();
}

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) == position) return;
    ++localChanges;
    InvalidatePose();
}

void Object::SetLocalRotation(float degrees) {
    if (std::exchange(localRotation, degrees) == degrees) return;
    ++localChanges;
    InvalidatePose();
}

void Object::SetLocalScale(Vec2 scale) {
    if (std::exchange(localScale, scale) == scale) return;
    ++localChanges;
    InvalidatePose();
}

// The parent's LocalToWorld refreshes the ancestors first, which also makes its worldZ current. So
// no fresh object sits below a stale one, as InvalidatePose relies on.
void Object::WorkOutWorldPose() const {
    world = Affine::Pose(localPosition, localRotation, localScale);
    worldZ = localPosition.z;
    if (parent) {
        world = parent->LocalToWorld() * world;
        worldZ += parent->worldZ;
    }
    poseIsStale = false;
    ++poseVersion;
}

Vec3 Object::Position() const {
    const Vec2 origin = LocalToWorld().origin;
    return {origin, worldZ};
}

// Angles are summed and not wrapped: 20 under a parent at 350 gives 370.
float Object::Rotation() const { return parent ? parent->Rotation() + localRotation : localRotation; }

// The parent's inverse undoes its whole pose for x and y, while z is just subtracted: 5 under a
// parent at 2 becomes 3.
void Object::SetPosition(Vec3 position) {
    if (parent)
        position = {parent->LocalToWorld().Inverse().Point(position), position.z - parent->Position().z};
    SetLocalPosition(position);
}

void Object::SetRotation(float degrees) { SetLocalRotation(parent ? degrees - parent->Rotation() : degrees); }

void Object::SetWorldPose(Vec2 position, float degrees) {
    if (parent) {
        // The same sums as SetPosition's, with the world z that LocalToWorld would give.
        const Affine& above = parent->LocalToWorld();
        // Adding and taking off the parent's z cancels out but for rounding. Its worldZ is current
        // because LocalToWorld ran just above.
        const float z = localPosition.z + parent->worldZ;
        SetLocalPosition(Vec3{above.Inverse().Point(position), z - parent->worldZ});
    } else {
        SetLocalPosition(Vec3{position, localPosition.z});
    }
    SetRotation(degrees);
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.owner = this;
    // The owner must be set by now, as Refresh reads it. The returned reference survives a
    // callback that adds more components, since a growing vector moves the pointers and not the
    // components.
    Lifecycle::Refresh(added);
    return added;
}

void Object::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", Path(), TypeName(type)));
}

}  // namespace engine
