/*
 * Holds the loaded scenes, the persistent one and the queue of changes that SceneDirector fills
 * and ApplyChanges empties.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

/// Owns the scenes behind `SceneDirector`, and carries out its requests between frames.
class SceneList {
public:
    SceneList();

    Scene& Persistent() { return persistent; }
    void ApplyChanges();
    void DestroyEverything();

private:
    friend class SceneDirector;

    // Either `arriving` or `leaving` is set. The operation is shared with the caller, who can
    // watch it after the change is gone.
    struct Change {
        std::unique_ptr<Scene> arriving;
        LoadSceneMode mode = LoadSceneMode::Additive;
        const Scene* leaving = nullptr;
        std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
    };

    static void Open(Scene& scene);
    static void Empty(Scene& scene);
    void Arrive(std::unique_ptr<Scene> scene, LoadSceneMode mode);
    void Remove(const Scene* scene);

    Scene persistent{"Persistent", -1};
    // Held by pointer, so that `active` and `leaving` stay valid when the vector grows.
    std::vector<std::unique_ptr<Scene>> loaded;
    Scene* active = &persistent;
    std::vector<Change> changes;
    double loadTime = 0;
    Event<const std::string&, const std::string&> onActiveSceneChanged;
};

}  // namespace engine
