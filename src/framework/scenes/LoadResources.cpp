/*
 * Keeps the queue of loadables that a transition has to finish, and runs them one after another.
 * LoadResourcesAction picks the next undone one and hands it to LoadResources, which steps its
 * routines, moves the progress on and shows a download message. The queue lives in a service, so
 * loadables may be added or removed between steps while the action is running. At the end it is
 * emptied, including those that failed.
 */
#include "engine/core/Time.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/ui/ServiceMessage.h"

namespace ZUB::SceneManagement {

using namespace engine;

namespace {

using LoadableList = std::vector<std::shared_ptr<ILoadable>>;

struct LoadableQueue {
    LoadableList list;
};

/// What one transition shows of its loadables: the progress, and a line about a download.
class LoadResources {
public:
    /// Steps the loadable's nest of routines itself, to report after every step of any of them.
    Routine HandleLoadable(std::shared_ptr<ILoadable> loadable, std::size_t position) {
        // The top of the stack is the innermost routine. A nested one is pushed and stepped at
        // once, and its parent goes on after it is popped.
        SceneLoaderBase::LogMessage("Load resources for scene: " + loadable->identifier());
        std::vector<std::shared_ptr<Steps>> stack{loadable->GetEnumerator().GetSteps()};
        while (!stack.empty()) {
            bool waits = false;
            // If MoveNext throws, `waits` stays false, so the routine is dropped like a finished
            // one.
            Utils::Try(SceneLoaderBase::Tagged("Loadable"), [&] { waits = stack.back()->MoveNext(); });
            if (!waits) {
                stack.pop_back();
                continue;
            }
            // Position 1 with a progress of 0.5 makes 1.5 loadables done, which is 0.5 of a queue
            // of three.
            UpdateLoadPercent(static_cast<float>(position) + loadable->progress());
            const Wait wait = stack.back()->Current();
            if (wait.nested) {
                stack.push_back(wait.nested);
                continue;
            }
            co_yield wait;
            HandleMessage(loadable->GetProgressBytesString());
        }
        co_yield Wait::EndOfFrame();
    }

    void HandleMessage(const std::string& progressBytes) {
        if (progressBytes.empty()) {
            // Hides the message only if this loader has shown it, and forgets it so that a later
            // download shows a new one.
            if (std::exchange(service_mes, nullptr)) ServiceMessage::Hide();
            return;
        }
        if (!service_mes) {
            service_mes = ServiceMessage::Show(loading_message)
                              .SetPosition(TextAnchor::LowerCenter)
                              .SetAlligment(TextAnchor::UpperRight);
        }
        service_mes->SetMessage(progressBytes + loading_message);
    }

private:
    void UpdateLoadPercent(float loadablesDone) {
        // At least 1, since the queue may have been emptied during a wait and the count is a
        // divisor.
        const auto count = static_cast<float>(std::max<std::size_t>(Service<LoadableQueue>().list.size(), 1));
        // Each call moves the value by at most the frame time: with 0.02 seconds, a jump from 0 to
        // 0.5 begins with 0.02.
        load_percent = MoveTowards(load_percent, loadablesDone / count, Time::Delta());
        SceneLoaderBase::ChangeLoadProgress(load_percent);
    }

    float load_percent = 0;
    std::string loading_message = LocalizationManager::GetLanguage() == Languages::Language::Russian
                                      ? " Пожалуйста, подождите, скачивается обновление."
                                      : " Please wait, the update is downloading.";
    Ref<ServiceMessage> service_mes;
};

}  // namespace

LoadableList& SceneLoaderBase::loaddable_list() { return Service<LoadableQueue>().list; }

void SceneLoaderBase::AddLoadable(const std::shared_ptr<ILoadable>& loadable) {
    // Duplicates are not filtered here. The action runs the same object once, because it remembers
    // what it has tried.
    if (loadable && !loadable->isDone()) loaddable_list().push_back(loadable);
}

void SceneLoaderBase::RemoveLoadable(const ILoadable& loadable) {
    if (!loadable.isDone()) RemoveLoadable(loadable.identifier());
}

void SceneLoaderBase::RemoveLoadable(const std::string& identifier) {
    // Walks over a copy, because the loop erases from the queue itself. All loadables that share
    // the identifier go, and an empty identifier matches none.
    for (const auto& loadable : LoadableList(loaddable_list())) {
        if (identifier.empty() || loadable->identifier() != identifier) continue;
        Utils::Try(Tagged("Loadable"), [&] { loadable->Dispose(); });
        std::erase(loaddable_list(), loadable);
    }
}

bool SceneLoaderBase::IsResourcesAreWaiting() {
    // Asking also clears the queue once everything in it is done.
    if (std::ranges::all_of(loaddable_list(), &ILoadable::isDone)) loaddable_list().clear();
    return !loaddable_list().empty();
}

Routine SceneLoaderBase::LoadResourcesAction() {
    if (!IsResourcesAreWaiting()) {
        LogMessage("Not found waiting respurces for target scene");
        co_return;
    }
    LoadableList& queue = loaddable_list();
    LogMessage(fmt::format("Load resources for scene count: {}", queue.size()));

    LoadResources loader;
    LoadableList tried;  // one that has failed stays undone, and must not be picked again
    const auto isDue = [&](const auto& loadable) {
        return !loadable->isDone() && std::ranges::count(tried, loadable) == 0;
    };
    // Searches from the start after each loadable, because the queue may have changed during the
    // wait and old iterators would no longer hold.
    for (auto next = std::ranges::find_if(queue, isDue); next != queue.end();
         next = std::ranges::find_if(queue, isDue)) {
        tried.push_back(*next);
        co_yield loader.HandleLoadable(*next, static_cast<std::size_t>(next - queue.begin()));
    }
    loader.HandleMessage({});
    queue.clear();
    LogMessage("Load resources for scene done!");
}

}  // namespace ZUB::SceneManagement
