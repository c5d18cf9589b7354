#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// The component types that scene data may name.
class ComponentRegistry {
public:
    template <class T>
    void Add(std::string name) {
        Add(std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

    /// Null for an unknown name.
    std::unique_ptr<Component> Make(std::string_view name) const;

private:
    using Factory = std::unique_ptr<Component> (*)();

    void Add(std::string name, Factory factory);

    std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace engine
