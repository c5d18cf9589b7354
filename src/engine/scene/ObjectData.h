#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {

/// An object as a scene or template describes it, with every template and override applied.
struct ObjectData {
    struct ComponentData {
        /// The type's name, and "#2" for a second one.
        std::string key;
        /// The files that had a say in it, for messages.
        std::string source;
        bool enabled = true;
        std::shared_ptr<const Json> fields;
    };

    /// Throws `DataError`. `value` lies in `document`.
    static ObjectData From(const Document& document, const Value& value);

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position{0};
    float rotation = 0;
    Vec2 scale{1};
    std::vector<ComponentData> components;
    std::vector<ObjectData> children;

private:
    void Apply(const Document& document, const Value& value);
    void MergeComponent(const Document& document, std::string_view key, const Value& value);
    ObjectData& Descendant(std::string_view path, const Value& blame);
};

/// Turns data into objects that have their fields and references but are not awake yet.
class ObjectBuilder {
public:
    /// Fills a scene that is not loaded yet. Throws `DataError`.
    static void Build(const Document& document, Scene& scene);
    /// Throws `BuildError`.
    static Object& Instantiate(const ObjectData& data, Object* parent,
                               const std::function<void(Object&)>& prepare);

private:
    static std::unique_ptr<Object> Create(const ObjectData& data);
    static void ReadFields(const ObjectData& data, Object& object);
};

}  // namespace engine
