/*
 * Resolves the strings by which a field names another object or one of its actions.
 * ResolveReference looks for the object from the value's owner outwards, and the nearest scope
 * with a match decides. Read for an Action splits the binding at the colon, resolves the left part
 * that way and looks up the right part with FindAction. Failures are reported through the value.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

/// Looks at `object` and below, but not in `searched`.
void Collect(Object& object, const Object* searched, std::string_view name, std::string_view rest,
             std::vector<Object*>& found) {
    if (&object == searched) return;
    if (object.name == name) {
        if (Object* target = object.Find(rest)) found.push_back(target);
    }
    for (Object* child : object.Children()) Collect(*child, searched, name, rest, found);
}

Action FindAction(Object& target, std::string_view name, const Value* argument) {
    for (const auto& component : target.Components()) {
        Fields fields(name, argument);
        component->Describe(fields);
        if (fields.FoundAction()) return {component.get(), fields.FoundAction()};
    }
    // Reached only when no component has an action of that name. The flag is read out now, because
    // the JSON argument does not outlive the binding.
    if (name == "SetActive" && argument) {
        return {&target, [&target, active = argument->Bool()] { target.SetActive(active); }};
    }
    return {};
}

}  // namespace

Object& ResolveReference(const Value& value, std::string_view path) {
    std::vector<Object*> found;
    if (path.starts_with('.')) {
        if (Object* target = value.Owner().Find(path)) found.push_back(target);
    } else if (!path.empty()) {
        const std::size_t slash = path.find('/');
        // "Door/Handle" searches for "Door" and then takes "Handle" from it; a plain "Door" takes
        // the object itself.
        const std::string_view rest = slash == std::string_view::npos ? "." : path.substr(slash + 1);
        const Object* searched = nullptr;
        // Widens one holder at a time and stops at the first scope with a match, so a near object
        // hides a far one of the same name. The part already searched is skipped.
        for (Object* scope = &value.Owner(); scope && found.empty(); scope = scope->holder) {
            Collect(*scope, searched, path.substr(0, slash), rest, found);
            searched = scope;
        }
    }
    if (found.empty()) value.Fail(fmt::format("there is no object \"{}\"", path));
    if (found.size() > 1) {
        value.Fail(fmt::format(R"("{}" could be "{}" or "{}")", path, found[0]->Path(), found[1]->Path()));
    }
    return *found[0];
}

void FailWithoutComponent(const Value& value, const std::type_info& type) {
    value.Fail(fmt::format("\"{}\" has no {}", value.String(), TypeName(type)));
}

void Read(const Value& value, Action& out) {
    const std::string_view binding = value.String();
    const std::size_t colon = binding.find(':');
    if (colon == std::string_view::npos) value.Fail("expected \"Object:Action\"");
    Object& target = ResolveReference(value, binding.substr(0, colon));

    const std::string_view call = binding.substr(colon + 1);
    const std::size_t open = call.find('(');
    if (open == std::string_view::npos) {
        out = FindAction(target, call, nullptr);
    } else {
        // For "Open(3)" the size is 7 and `open` is 4, so one character, "3", is parsed. "Open()"
        // and "Open(" both leave an empty text, which is discarded as invalid. "Open(34" parses as
        // "3", and is caught by the check for the closing bracket.
        const Json argument = Json::parse(call.substr(open + 1, call.size() - open - 2), nullptr, false);
        if (argument.is_discarded() || !call.ends_with(')')) value.Fail("the argument is not JSON");
        const std::string place = value.Place();
        const Value argumentValue(argument, place, &value.Owner());
        out = FindAction(target, call.substr(0, open), &argumentValue);
    }
    if (!out) value.Fail(fmt::format("\"{}\" has no action {}", target.Path(), call));
}

}  // namespace engine
