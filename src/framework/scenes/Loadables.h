#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "framework/scenes/SceneOffers.h"

namespace ZUB::SceneManagement {

/// Something that the next scene must not start without.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    /// Received and total bytes; empty when the size is not known.
    virtual std::string GetProgressBytesString() const { return {}; }
    /// What a transition runs to its end.
    virtual engine::Routine GetEnumerator() = 0;
    /// It then counts as done.
    virtual void Dispose() = 0;
};

/// Base of loadables. As a scene offer it joins only the transitions to the scenes that need it. It must be
/// owned by a `std::shared_ptr`.
class LoadableObject : public ILoadable,
                       public ISceneOffer,
                       public std::enable_shared_from_this<LoadableObject> {
public:
    class LoadableEnumerator;

    explicit LoadableObject(std::string identifier) : name(std::move(identifier)) {}

    std::string identifier() const override { return name; }
    bool isDone() const override { return done; }
    std::string GetProgressBytesString() const override;
    engine::Routine GetEnumerator() override;
    void Dispose() override { done = true; }

    LoadableObject& LoadForNextScene();
    LoadableObject& Preload() { return LoadForNextScene(); }
    LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
    /// Now, independently of any transition.
    LoadableObject& LoadAsync();
    /// Now, or in the first transition while the game is starting; the next transition waits for it either
    /// way.
    LoadableObject& LoadOnZeroScene();
    /// An empty set means every scene.
    LoadableObject& SetNecessaryFor(SceneSet necessary_for_scenes);
    LoadableObject& ClearNecessaryAll();

    bool IsValidURL() const;
    static std::string BytesToString(std::int64_t current, std::int64_t total);

    bool IsEmpty() const override { return false; }
    bool IsValid() const override { return !done && dependent_scenes; }
    int priority() const override { return 40; }
    OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
    SceneSet ScenesList() const override { return dependent_scenes.value_or(SceneSet{}); }

protected:
    /// The loading itself.
    virtual engine::Routine GetInstruction() = 0;

    /// 0 when the size is not known.
    std::int64_t content_length = 0;

private:
    static engine::Routine DefaultLoader(std::shared_ptr<LoadableObject> self);
    static engine::Routine WaitUntilDone(std::shared_ptr<LoadableObject> self);
    bool RefuseWhenDone(std::string_view call) const;

    std::string name;
    bool done = false;
    bool loadPrepared = false;
    engine::RoutineHandle ownLoader;
    std::optional<SceneSet> dependent_scenes;
};

/// Makes a loadable of any routine.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
public:
    LoadableEnumerator(engine::Routine instruction, std::string identifier)
        : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

    /// A repeating sweep: there is nothing to measure.
    float progress() const override;

private:
    engine::Routine GetInstruction() override { return instruction; }

    engine::Routine instruction;
};

/// Makes a loadable of one of the engine's operations.
class LoadableAsyncOperation final : public ILoadable,
                                     public std::enable_shared_from_this<LoadableAsyncOperation> {
public:
    using Operation = std::shared_ptr<const engine::SceneOperation>;

    explicit LoadableAsyncOperation(Operation operation)
        : operation(std::move(operation)), disposed(!this->operation) {}

    std::string identifier() const override;
    bool isDone() const override { return disposed || operation->isDone; }
    float progress() const override { return operation ? operation->progress : 1; }
    engine::Routine GetEnumerator() override { return Await(shared_from_this()); }
    void Dispose() override { disposed = true; }

    LoadableAsyncOperation& OnComplete(const engine::Action& onComplete);
    LoadableAsyncOperation& LoadForNextScene();

private:
    static engine::Routine Await(std::shared_ptr<LoadableAsyncOperation> self);

    Operation operation;
    bool disposed;
};

struct LoadableExtensions {
    static std::shared_ptr<LoadableAsyncOperation> OnComplete(
        const LoadableAsyncOperation::Operation& operation, const engine::Action& callback);
};

}  // namespace ZUB::SceneManagement
