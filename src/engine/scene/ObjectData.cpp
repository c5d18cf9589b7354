/*
 * Turns the JSON of scenes and templates into objects in two stages. ObjectData first flattens
 * each description: it copies the template's data, then lays the object's own keys, children and
 * overrides over it. ObjectBuilder then makes the tree of objects and components, and reads the
 * component fields in a second pass, because a field may refer to another object of the tree. That
 * pass pairs data with objects by index, so both must keep the same order.
 */
#include "engine/scene/ObjectData.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameDefinition.h"
#include "engine/core/Strings.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"

namespace engine {

ObjectData ObjectData::From(const Document& document, const Value& value) {
    ObjectData data;
    // The template is read first, wherever its key stands, so that the other keys land on top of
    // it.
    if (value.Has("template")) {
        Template base;
        Read(value.Member("template"), base);
        if (base) data = *base.data;
    }
    data.Apply(document, value);
    return data;
}

void ObjectData::Apply(const Document& document, const Value& value) {
    for (const std::string_view key : value.Keys()) {
        const Value member = value.Member(key);
        if (key == "name") {
            Read(member, name);
        } else if (key == "tag") {
            Read(member, tag);
        } else if (key == "layer") {
            layer = static_cast<int>(member.Integer(0, Object::LayerCount - 1));
        } else if (key == "active") {
            Read(member, active);
        } else if (key == "position") {
            Read(member, position);
        } else if (key == "rotation") {
            Read(member, rotation);
        } else if (key == "scale") {
            Read(member, scale);
        } else if (key == "components") {
            for (const std::string_view type : member.Keys())
                MergeComponent(document, type, member.Member(type));
        } else if (key == "children") {
            // These are added after the template's own children, even when a name is already
            // taken.
            for (std::size_t i = 0; i < member.Size(); ++i)
                children.push_back(From(document, member.Item(i)));
        } else if (key == "overrides") {
            for (const std::string_view path : member.Keys()) {
                const Value change = member.Member(path);
                // Apply skips a "template" key, so without this check the change would be dropped
                // without a word.
                if (change.Has("template")) change.Fail("an override cannot change the template");
                Descendant(path, change).Apply(document, change);
            }
        } else if (key != "template") {
            value.Fail(fmt::format("unknown key \"{}\"", key));
        }
    }
}

// Null removes a component placed earlier, a new key adds one at the end, and a known key changes
// the fields it names and leaves the rest.
void ObjectData::MergeComponent(const Document& document, std::string_view key, const Value& value) {
    auto component = std::ranges::find(components, key, &ComponentData::key);
    if (value.IsNull()) {
        if (component == components.end()) value.Fail("there is no such component to remove");
        components.erase(component);
        return;
    }

    const bool isNew = component == components.end();
    if (isNew) component = components.insert(component, {std::string(key), document.source, true, nullptr});
    if (!isNew) component->source += " as placed by " + document.source;

    if (isNew && !value.Has("enabled")) {
        // Shares ownership of the whole document while pointing at this part of it, so the JSON is
        // not copied. This is why `value` must lie in `document`.
        component->fields = {document.json, &value.Raw()};
        return;
    }
    if (value.Has("enabled")) Read(value.Member("enabled"), component->enabled);
    // Works on a copy, since the old fields may be shared with the template they came from. The
    // merge is shallow: {"size": {"x": 1, "y": 2}} updated with {"size": {"x": 5}} leaves {"size":
    // {"x": 5}}.
    Json merged = isNew ? Json::object() : *component->fields;
    merged.update(value.Raw());
    // This is kept in ComponentData, and would otherwise be read as one of the component's fields.
    merged.erase("enabled");
    component->fields = std::make_shared<const Json>(std::move(merged));
}

// Follows child names down: "Arm/Hand" is the first child "Hand" of the first child "Arm". The
// result points into a vector of children, so use it before that vector grows.
ObjectData& ObjectData::Descendant(std::string_view path, const Value& blame) {
    ObjectData* data = this;
    for (const std::string_view step : Split(path, '/')) {
        const auto child = std::ranges::find(data->children, step, &ObjectData::name);
        if (child == data->children.end())
            blame.Fail(fmt::format(R"("{}" has no child "{}")", data->name, step));
        data = &*child;
    }
    return *data;
}

std::unique_ptr<Object> ObjectBuilder::Create(const ObjectData& data) {
    std::unique_ptr<Object> object(new Object);
    object->name = data.name;
    object->tag = data.tag;
    object->layer = data.layer;
    object->active = data.active;
    object->localPosition = data.position;
    object->localRotation = data.rotation;
    object->localScale = data.scale;

    const ComponentRegistry& registry = Application::Current().Game().components;
    for (const auto& entry : data.components) {
        // "Light#2" gives "Light"; without a '#', `find` returns npos and the whole key is the
        // type.
        const std::string_view type = std::string_view(entry.key).substr(0, entry.key.find('#'));
        std::unique_ptr<Component> component = registry.Make(type);
        if (!component) {
            throw DataError(
                fmt::format(R"({}: "{}": unknown component "{}")", entry.source, data.name, type));
        }
        component->enabled = entry.enabled;
        object->Attach(std::move(component));
    }
    for (const ObjectData& child : data.children) Create(child).release()->Link(object.get());
    return object;
}

void ObjectBuilder::ReadFields(const ObjectData& data, Object& object) {
    for (std::size_t i = 0; i < data.components.size(); ++i) {
        const auto& entry = data.components[i];
        try {
            Read(Value(*entry.fields, entry.key, &object), *object.components[i]);
        } catch (const DataError& failure) {
            throw DataError(fmt::format("{}: \"{}\": {}", entry.source, object.Path(), failure.what()));
        }
    }
    for (std::size_t i = 0; i < data.children.size(); ++i) ReadFields(data.children[i], *object.children[i]);
}

void ObjectBuilder::Build(const Document& document, Scene& scene) {
    const Value root(document);
    for (const std::string_view key : root.Keys()) {
        if (key != "objects") root.Fail(fmt::format("unknown key \"{}\"", key));
    }
    const Value list = root.Member("objects");
    std::vector<ObjectData> objects;
    for (std::size_t i = 0; i < list.Size(); ++i) {
        objects.push_back(ObjectData::From(document, list.Item(i)));
        Create(objects.back()).release()->Link(&scene.top);
    }
    // The indices match only if `top` had no children at the start.
    for (std::size_t i = 0; i < objects.size(); ++i) ReadFields(objects[i], *scene.top.children[i]);
}

Object& ObjectBuilder::Instantiate(const ObjectData& data, Object* parent,
                                   const std::function<void(Object&)>& prepare) {
    std::unique_ptr<Object> built;
    try {
        built = Create(data);
        // The copy is not linked to a parent yet, so its references are looked up among its own
        // objects.
        ReadFields(data, *built);
    } catch (const DataError& failure) {
        throw BuildError(failure.what());
    }

    Object& copy = *built.release();
    copy.Link(parent ? parent : &SceneDirector::Active().top);
    // Runs before the copy is made active, so components wake to whatever `prepare` has set.
    if (prepare) prepare(copy);
    Lifecycle::RefreshActive({&copy});
    return copy;
}

}  // namespace engine
