#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {

/// Objects that are loaded and unloaded together.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    /// Its place in the build's scene list; -1 for a scene made at run time.
    int BuildIndex() const { return buildIndex; }
    const std::vector<Object*>& Roots() const { return top.children; }

private:
    friend class Object;
    friend class ObjectBuilder;
    friend class SceneList;

    std::string name;
    int buildIndex;
    Object top;
};

enum class LoadSceneMode { Single, Additive };

/// A load or unload under way.
struct SceneOperation {
    float progress = 0;
    bool isDone = false;
};

/// The loaded scenes. They change only at the start of a frame, never under a running component.
class SceneDirector {
public:
    static Scene& Active();
    static bool IsInBuild(std::string_view name);
    static bool IsLoading();
    /// Game time since the last single load.
    static double SecondsSinceLoad();

    /// Builds the scene now and brings it to life at the next frame; a single load then unloads all others
    /// first. Null when the scene is not in the build or is refused.
    static std::shared_ptr<const SceneOperation> Load(std::string_view name,
                                                      LoadSceneMode mode = LoadSceneMode::Single);
    /// Null when no such scene is loaded, or no other one. If it is the active scene, the newest other one
    /// becomes active at once, so that objects made from here on are kept.
    static std::shared_ptr<const SceneOperation> Unload(std::string_view name);
    static Scene& CreateEmpty(std::string name);

    /// With the names of the last and the new active scene, once the new one is awake.
    static Event<const std::string&, const std::string&>& OnActiveSceneChanged();

    /// The top objects of every loaded scene, and those kept across scenes.
    static std::vector<Object*> AllRoots();
    /// The first active object of that name, or component of that type on one. These search everything.
    static Object* FindByName(std::string_view name);

    template <class T>
    static T* FindComponent() {
        const Object* object =
            FindActive([](const Object& candidate) { return candidate.Get<T>() != nullptr; });
        return object ? object->Get<T>() : nullptr;
    }

private:
    static Object* FindActive(const std::function<bool(const Object&)>& matches);
};

}  // namespace engine
