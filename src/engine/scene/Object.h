#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// A named place in a scene's hierarchy, with a pose, that carries components.
class Object final : public Tracked {
public:
    static constexpr int LayerCount = 32;

    /// A new active object under `parent`, or at the top of the active scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    /// At the end of the frame, with its components and descendants.
    void Destroy();
    /// After that much game time.
    void Destroy(float delay);
    /// Handles read as empty at once; the memory stays until the frame ends.
    void DestroyNow();
    /// Moves the object, as a root, out of its scene and into the one that is never unloaded.
    void KeepAcrossScenes();

    std::string name;
    std::string tag;

    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy

    Scene& GetScene() const;
    Object* Parent() const { return parent; }
    /// Appends it to the parent's children; null makes it a root of its scene.
    void SetParent(Object* newParent, bool keepWorldPose = false);
    /// Copy the list before a loop that changes the hierarchy.
    const std::vector<Object*>& Children() const { return children; }
    /// Throws when there is no such child.
    Object& Child(std::size_t index) const { return *children.at(index); }
    /// Follows a path of names, such as "Panel/Title" or "../Sibling".
    Object* Find(std::string_view path);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    /// The names from the root down, for messages.
    std::string Path() const;

    /// This object and its descendants, parents first.
    template <class Visit>
    void ForEachInTree(Visit&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children.size(); ++i) children[i]->ForEachInTree(visit);
    }

    // Pose. Angles are degrees about z, counter-clockwise. z adds up along the hierarchy, unscaled.

    Vec3 LocalPosition() const { return localPosition; }
    float LocalRotation() const { return localRotation; }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3{position, localPosition.z}); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);

    Vec3 Position() const;
    float Rotation() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3{position, Position().z}); }
    void SetRotation(float degrees);
    /// As SetPosition, keeping z, and SetRotation, but without working out the world pose first.
    void SetWorldPose(Vec2 position, float degrees);
    const Affine& LocalToWorld() const {
        if (poseIsStale) WorkOutWorldPose();
        return world;
    }
    /// Changes whenever the world pose may have: a cheap way to see that something has moved.
    std::uint32_t PoseVersion() const {
        LocalToWorld();
        return poseVersion;
    }
    /// Changes with the local pose and the parent. With the parent's PoseVersion, it tells that the world
    /// pose may have changed without working that pose out.
    std::uint32_t LocalChanges() const { return localChanges; }

    // Components. `T` may be an interface that components implement.

    /// `Awake` and `OnEnable` have run on return, if the object is active.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = As<T>(*component)) return match;
        }
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    /// On this object or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent ? component : parent->GetInParents<T>();
    }

    /// The first on this object or below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* component = Get<T>();
        for (std::size_t i = 0; !component && i < children.size(); ++i) {
            component = children[i]->GetInChildren<T>();
        }
        return component;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> found;
        ForEachInTree([&](const Object& object) {
            for (const auto& component : object.components) {
                if (auto* match = As<T>(*component)) found.push_back(match);
            }
        });
        return found;
    }

    ~Object() override;

private:
    friend class Lifecycle;
    friend class ObjectBuilder;
    friend class Scene;
    friend class SceneList;
    friend Object& ResolveReference(const Value& value, std::string_view path);

    Object() = default;

    /// A component of a final class is that class exactly, which its type tells for much less than a
    /// dynamic_cast walks; components are looked up by type every frame.
    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    Component& Attach(std::unique_ptr<Component> component);
    void Link(Object* newHolder);
    void Unlink();
    void InvalidatePose();
    void WorkOutWorldPose() const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    /// Every object is owned by its parent, and roots by the hidden top object of their scene.
    Object* holder = nullptr;
    Object* parent = nullptr;
    Scene* topOf = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    float localRotation = 0;
    Vec2 localScale{1};
    mutable Affine world;
    mutable float worldZ = 0;
    mutable std::uint32_t poseVersion = 0;
    mutable bool poseIsStale = true;
    std::uint32_t localChanges = 0;

    int layer = 0;
    bool active = true;
    bool activeInHierarchy = false;
    bool dying = false;
};

/// The object that a reference in scene data names: see docs/scene-data.md.
Object& ResolveReference(const Value& value, std::string_view path);
[[noreturn]] void FailWithoutComponent(const Value& value, const std::type_info& type);

/// A reference to an object, or to a component by the object that carries it. Null is an empty one.
template <class T>
void Read(const Value& value, Ref<T>& out) {
    out = nullptr;
    if (value.IsNull()) return;
    Object& object = ResolveReference(value, value.String());
    if constexpr (std::same_as<T, Object>) {
        out = object;
    } else {
        out = object.Get<T>();
        if (!out) FailWithoutComponent(value, typeid(T));
    }
}

/// A binding: "Reference:Action" or "Reference:Action(argument)". Every object has `SetActive(bool)`.
void Read(const Value& value, Action& out);

/// One binding or a list of them. They do not receive the event's arguments.
template <class... Args>
void Read(const Value& value, Event<Args...>& out) {
    std::vector<Action> actions(1);
    if (value.IsList()) {
        Read(value, actions);
    } else {
        Read(value, actions[0]);
    }
    for (const Action& action : actions) out.Add([action](Args... /*args*/) { action(); });
}

}  // namespace engine
