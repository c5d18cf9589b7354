/*
 * Implements the loadables that transitions wait for: LoadableObject, which runs a routine of its
 * own, and LoadableAsyncOperation, which watches an engine operation. A LoadableObject can start
 * at once, join the transition queue, or stand as a scene offer that queues itself when a suitable
 * transition asks. Its `loadPrepared` flag keeps these ways from loading twice, and `done` takes
 * it out of all of them. Disposing sets an object to done without stopping the work behind it.
 */
#include "framework/scenes/Loadables.h"

#include "engine/core/Time.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/CoroutineHandler.h"

namespace ZUB::SceneManagement {

using namespace engine;

std::string LoadableObject::GetProgressBytesString() const {
    if (content_length == 0) return {};
    return BytesToString(static_cast<std::int64_t>(progress() * static_cast<double>(content_length)),
                         content_length);
}

// The total picks the unit for both numbers: 1310720 of 2621440 passes 1024 twice and gives
// "1.25/2.5 Mb".
std::string LoadableObject::BytesToString(std::int64_t current, std::int64_t total) {
    constexpr std::array Units{"b", "Kb", "Mb", "Gb"};
    std::size_t power = 0;
    double unit = 1;
    for (; static_cast<double>(total) >= unit * 1024; unit *= 1024) ++power;
    const auto inUnits = [=](std::int64_t bytes) {
        return std::round(static_cast<double>(bytes) / unit * 100) / 100;
    };
    return fmt::format("{}/{} {}", inUnits(current), inUnits(total),
                       Units.at(power < Units.size() ? power : 0));
}

Routine LoadableObject::GetEnumerator() {
    // Once loading has begun elsewhere, a transition waits for it instead of starting it again.
    return loadPrepared ? WaitUntilDone(shared_from_this()) : DefaultLoader(shared_from_this());
}

// The routine holds `self` by value, so the object lives until loading ends even if all others let
// go of it.
Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
    self->loadPrepared = true;
    co_yield self->GetInstruction();
    self->done = true;
}

// Also ends when the object's own loader has stopped without finishing, so that a transition does
// not wait forever.
Routine LoadableObject::WaitUntilDone(std::shared_ptr<LoadableObject> self) {
    while (!self->done && self->ownLoader.IsRunning()) co_yield Wait::NextFrame();
}

bool LoadableObject::RefuseWhenDone(std::string_view call) const {
    if (done) Log::Error(fmt::format("LoadableObject already loaded, but you try call {}.", call));
    return done;
}

LoadableObject& LoadableObject::LoadForNextScene() {
    if (!RefuseWhenDone("LoadForNextScene()")) SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
    if (!done && !loadPrepared) ownLoader = CoroutineHandler::Start(DefaultLoader(shared_from_this()));
    return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
    if (RefuseWhenDone("LoadOnZeroScene()")) return *this;
    // Started before it is queued, so that the transition finds it prepared and just waits. In the
    // zero scene the transition does the loading itself.
    if (SceneLoaderBase::GetCurrentSceneName() != SceneLoaderBase::zero_scene) LoadAsync();
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneSet necessary_for_scenes) {
    if (done) return *this;
    const auto self = shared_from_this();
    // A running transition to a scene that needs the object takes it into its queue directly,
    // since offers may already have been asked. Otherwise it becomes an offer, once.
    if (SceneLoaderBase::IsLoadingLevel() &&
        (necessary_for_scenes.empty() ||
         necessary_for_scenes.contains(SceneLoaderBase::GetTargetSceneName()))) {
        SceneLoaderBase::AddLoadable(self);
        if (dependent_scenes) SceneLoaderBase::RemoveOffer(this);
    } else if (!dependent_scenes) {
        SceneLoaderBase::AddOffer(self);
    }
    // Assigned last, because the branches above need to know whether a set was there before.
    dependent_scenes = std::move(necessary_for_scenes);
    return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
    if (done) return *this;
    dependent_scenes.reset();
    SceneLoaderBase::RemoveOffer(this);
    // If it is queued, this disposes of it, so it then counts as done and can no longer be loaded.
    SceneLoaderBase::RemoveLoadable(*this);
    return *this;
}

bool LoadableObject::IsValidURL() const {
    constexpr std::string_view Scheme = "https://";
    // The size is checked first, which keeps the index in range and refuses a bare scheme.
    const bool hasHost = name.size() > Scheme.size() && name[Scheme.size()] != '/';
    return name.starts_with(Scheme) && hasHost && name.find_first_of(" \t\r\n\\<>\"") == std::string::npos;
}

// Takes part in the offers just to be asked: it queues itself, shows nothing, and the reply lets
// the asking go on. Reloading the same scene does not queue it.
OfferReply LoadableObject::TryShow(const std::string& current_scene, const std::string& target_scene) {
    const SceneSet scenes = ScenesList();
    if (current_scene != target_scene && (scenes.empty() || scenes.contains(target_scene))) {
        SceneLoaderBase::AddLoadable(shared_from_this());
    }
    return OfferReply::Skipped;
}

float LoadableObject::LoadableEnumerator::progress() const {
    constexpr double SweepsPerSecond = 0.3;
    // Follows the clock, not the loading: at 5 seconds 1.5 sweeps have passed, which gives 0.5.
    return static_cast<float>(std::fmod(SweepsPerSecond * Time::Now(), 1));
}

// Derived from the operation's pointer, so two wrappers of one operation share an identifier and
// are removed from the queue together.
std::string LoadableAsyncOperation::identifier() const {
    return operation ? std::to_string(std::hash<Operation>()(operation)) : "";
}

Routine LoadableAsyncOperation::Await(std::shared_ptr<LoadableAsyncOperation> self) {
    while (!self->isDone()) co_yield Wait::NextFrame();
}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(const Action& onComplete) {
    if (onComplete == nullptr) throw std::invalid_argument("onComplete");
    if (isDone()) {
        // The callback may therefore run before this call returns.
        onComplete();
    } else {
        // By a wrapper of its own, since disposing of this one does not stop the operation.
        CoroutineHandler::Start(Wait(Await(std::make_shared<LoadableAsyncOperation>(operation))), onComplete,
                                false);
    }
    return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
    SceneLoaderBase::AddLoadable(shared_from_this());
    return *this;
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(
    const LoadableAsyncOperation::Operation& operation, const Action& callback) {
    if (callback == nullptr) throw std::invalid_argument("callback");
    // A missing or finished operation becomes null, which makes the wrapper done from the start,
    // and the callback runs at once.
    auto wrapper =
        std::make_shared<LoadableAsyncOperation>(operation && !operation->isDone ? operation : nullptr);
    wrapper->OnComplete(callback);
    return wrapper;
}

}  // namespace ZUB::SceneManagement
