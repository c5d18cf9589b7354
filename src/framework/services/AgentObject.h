#pragma once

#include <string_view>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "framework/services/ServiceContainer.h"

namespace ZUB {

/// Base of a service component of which there is one, made at first use. A second one removes itself.
template <class T>
class AgentObject : public engine::Component {
public:
    /// Null until something has needed it.
    static T* agent() { return Current().Get(); }

    void Awake() final {
        if (agent()) return DestroyNow();
        Current() = static_cast<T*>(this);
        AwakeAgent();
    }

    using engine::Component::Destroy;

    /// Services destroy objects through this, which spares the container.
    static void Destroy(engine::Object& obj, float delay = 0) {
        if (&obj == &ServiceContainer::gameObject()) {
            engine::Log::Error("It is impossible to destroy a service container!");
        } else {
            obj.Destroy(delay);
        }
    }

    static T& CheckAgent() { return agent() ? *agent() : ServiceContainer::AddComponent<T>(); }

    /// These two copy the service from a template. False, with a warning, when there is none.
    static bool CheckAgent(std::string_view path) {
        return CheckTemplate(path, &ServiceContainer::Instantiate);
    }
    static bool CheckUIAgent(std::string_view path, bool add_beginning) {
        return CheckTemplate(
            path, [=](const auto& source) { ServiceContainer::InstantiateUI(source, add_beginning); });
    }

protected:
    /// In place of `Awake`, for the instance that stays.
    virtual void AwakeAgent() {}

    static engine::Ref<T>& Current() { return engine::Service<Slot>().instance; }

private:
    struct Slot {
        engine::Ref<T> instance;
    };

    template <class Copy>
    static bool CheckTemplate(std::string_view path, Copy copy) {
        if (agent()) return true;
        if (const auto source = engine::Template::Find(path)) {
            copy(source);
        } else {
            engine::Log::Warning(
                fmt::format("{}: no template was found at {}", engine::FullTypeName(typeid(T)), path));
        }
        return agent() != nullptr;
    }
};

}  // namespace ZUB
