#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

struct ObjectData;

/// An object kept as data in "templates/NAME.json", to make copies of. As a field, it is that name.
class Template {
public:
    Template() = default;

    /// An empty template when there is no such file. Throws `BuildError` for a malformed one.
    static Template Find(std::string_view name);

    explicit operator bool() const { return data != nullptr; }

    /// A copy under `parent`, or at the top of the active scene, with the template's local pose. `prepare`
    /// sees the copy before any of its components wakes: to place it, or to switch it off. Throws
    /// `BuildError` when the template's data cannot be made into objects.
    Object& Instantiate(Object* parent = nullptr,
                        const std::function<void(Object&)>& prepare = nullptr) const;
    /// A copy at a world position.
    Object& Instantiate(Vec3 position, Object* parent = nullptr) const;

private:
    friend struct ObjectData;

    std::shared_ptr<const ObjectData> data;
};

void Read(const Value& value, Template& out);

}  // namespace engine
