/*
 * Parses JSON and hands out checked views into it. A value points at its JSON node and, below the
 * root, at the value it was taken from. When a check fails, the error follows those parents back
 * to the root to spell out the place. The links are raw pointers, so each parent has to stay
 * alive, at the same address, for as long as its children are used.
 */
#include "engine/assets/Value.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

/// Copying a value recurses, so text from outside could otherwise overflow the stack.
bool IsNestedTooDeeply(std::string_view text) {
    // 200 levels pass; the 201st open bracket ends the loop with a depth of 201, and the text is
    // refused.
    constexpr int DeepestNesting = 200;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= DeepestNesting; ++i) {
        const char c = text[i];
        // Steps over the escaped character, so an escaped quote does not end the string and the
        // brackets after it stay uncounted.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted && (c == '[' || c == '{')) ++depth;
        if (!quoted && (c == ']' || c == '}')) --depth;
    }
    return depth > DeepestNesting;
}

}  // namespace

Document Document::Parse(std::string source, std::string_view text) {
    if (IsNestedTooDeeply(text)) throw DataError(source + ": nested too deeply");
    try {
        auto json = std::make_shared<const Json>(Json::parse(text));
        return {std::move(source), std::move(json)};
    } catch (const Json::exception& failure) {
        // What follows the bracket begins with a space, so the format has none after its colon.
        // Without a bracket, npos + 1 wraps to 0 and the whole message is kept.
        const std::string_view reason = failure.what();  // starts with a code in brackets
        throw DataError(fmt::format("{}:{}", source, reason.substr(reason.find(']') + 1)));
    }
}

Value::Value(const Json& json, std::string_view place, Object* owner)
    : json(&json), key(place), owner(owner) {}

Value::Value(const Json& json, const Value& parent, std::string_view key, std::size_t index)
    : json(&json), parent(&parent), key(key), index(index), owner(parent.owner) {}

bool Value::IsNull() const { return json->is_null(); }
bool Value::IsNumber() const { return json->is_number(); }
bool Value::IsString() const { return json->is_string(); }
bool Value::IsList() const { return json->is_array(); }
bool Value::IsRecord() const { return json->is_object(); }

bool Value::Bool() const {
    if (!json->is_boolean()) Fail("expected true or false");
    return json->get<bool>();
}

double Value::Number() const {
    if (!IsNumber()) Fail("expected a number");
    return json->get<double>();
}

long long Value::Integer(long long min, long long max) const {
    // Goes by how the number is written: 3 passes, while 3.0 is parsed as floating point and
    // refused.
    if (!json->is_number_integer()) Fail("expected a whole number");
    const auto number = json->get<long long>();
    if (number < min || number > max) Fail(fmt::format("expected a number from {} to {}", min, max));
    return number;
}

const std::string& Value::String() const {
    if (!IsString()) Fail("expected a text");
    return json->get_ref<const std::string&>();
}

std::size_t Value::Size() const {
    if (!IsList()) Fail("expected a list");
    return json->size();
}

Value Value::Item(std::size_t at) const {
    if (at >= Size()) Fail(fmt::format("expected at least {} items", at + 1));
    return {(*json)[at], *this, {}, at};
}

std::vector<std::string_view> Value::Keys() const {
    if (!IsRecord()) Fail("expected a record");
    std::vector<std::string_view> keys;
    keys.reserve(json->size());
    // The views point at the document's own key strings, in file order because Json is an
    // ordered_json.
    for (const auto& member : json->get_ref<const Json::object_t&>()) keys.emplace_back(member.first);
    return keys;
}

bool Value::Has(std::string_view name) const {
    if (!IsRecord()) Fail("expected a record");
    return json->contains(name);
}

Value Value::Member(std::string_view name) const {
    if (!IsRecord()) Fail("expected a record");
    const auto member = json->find(name);
    if (member == json->end()) Fail(fmt::format("\"{}\" is missing", name));
    // Hands on the key stored in the document, not `name`, which may be a temporary that dies
    // before the new value does.
    return {*member, *this, member.key(), 0};
}

Object& Value::Owner() const {
    if (!owner) Fail("only scenes and templates can refer to objects");
    return *owner;
}

// Builds the path from the root down by recursion. Item 2 of "list" in a.json, then its member
// "id", gives "a.json: list[2].id": a colon follows the root's name, a dot any deeper record.
std::string Value::Place() const {
    if (!parent) return std::string(key);
    if (parent->IsList()) return fmt::format("{}[{}]", parent->Place(), index);
    return fmt::format("{}{}{}", parent->Place(), parent->parent ? "." : ": ", key);
}

void Value::Fail(std::string_view reason) const { throw DataError(fmt::format("{}: {}", Place(), reason)); }

}  // namespace engine
