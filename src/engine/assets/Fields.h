#pragma once

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Value.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Fields;

// `Read` is found by argument lookup: a type becomes a field by an overload in its own namespace, or by a
// member `void Describe(Fields&)`.

void Read(const Value& value, bool& out);
void Read(const Value& value, float& out);
void Read(const Value& value, double& out);
void Read(const Value& value, std::string& out);
/// [x, y], or one number for both.
void Read(const Value& value, Vec2& out);
/// [x, y] or [x, y, z].
void Read(const Value& value, Vec3& out);
/// "#rrggbb", "#rrggbbaa", or a list of three or four channels from 0 to 1.
void Read(const Value& value, Color& out);
/// [x, y, width, height].
void Read(const Value& value, Rect& out);

std::size_t ReadName(const Value& value, std::span<const std::string_view> names);

template <std::integral T>
void Read(const Value& value, T& out) {
    constexpr auto Largest =
        std::min<unsigned long long>(std::numeric_limits<T>::max(), std::numeric_limits<long long>::max());
    out = static_cast<T>(value.Integer(std::numeric_limits<T>::min(), static_cast<long long>(Largest)));
}

/// By the value's name.
template <class E>
requires std::is_enum_v<E>
void Read(const Value& value, E& out) { out = static_cast<E>(ReadName(value, EnumNames<E>)); }

template <class T>
void Read(const Value& value, std::vector<T>& out) {
    out.clear();
    out.resize(value.Size());
    for (std::size_t i = 0; i < out.size(); ++i) Read(value.Item(i), out[i]);
}

template <class T, std::size_t N>
void Read(const Value& value, std::array<T, N>& out) {
    if (value.Size() != N) value.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) Read(value.Item(i), out[i]);
}

template <class T, class Less>
void Read(const Value& value, std::map<std::string, T, Less>& out) {
    out.clear();
    for (const std::string_view key : value.Keys()) Read(value.Member(key), out[std::string(key)]);
}

template <class T>
void Read(const Value& value, std::optional<T>& out) {
    out.reset();
    if (!value.IsNull()) Read(value, out.emplace());
}

/// What a component or record declares of itself: the fields that data may set, and the actions that data
/// may bind to events.
class Fields {
public:
    /// Reads the declared fields from `record`.
    explicit Fields(const Value& record) : record(&record) {}
    /// Looks for one declared action; `argument` may be null.
    Fields(std::string_view action, const Value* argument) : wanted(action), argument(argument) {}

    /// A field that keeps its value where the data is silent.
    template <class T>
    void operator()(std::string_view name, T& field) {
        if (Take(name)) Read(record->Member(name), field);
    }

    template <class T>
    void Required(std::string_view name, T& field) {
        if (!record) return;
        Take(name);
        Read(record->Member(name), field);
    }

    /// `fields.Action("Open", [this] { Open(); })`
    template <class F>
    void Action(std::string_view name, F call) {
        if (name != wanted) return;
        if (argument) argument->Fail("this action takes no argument");
        found = call;
    }

    /// `fields.Action<int>("Select", [this](int index) { Select(index); })`
    template <class Argument, class F>
    void Action(std::string_view name, F call) {
        if (name != wanted || !argument) return;
        Argument value{};
        Read(*argument, value);
        found = [call, value] { call(value); };
    }

    /// Throws for a member of the record that nothing declared.
    void RejectUnknown() const;
    const std::function<void()>& FoundAction() const { return found; }

private:
    bool Take(std::string_view name);

    const Value* record = nullptr;
    std::vector<std::string_view> declared;
    std::string_view wanted;
    const Value* argument = nullptr;
    std::function<void()> found;
};

template <class T>
requires requires(T& record, Fields& fields) { record.Describe(fields); }
void Read(const Value& value, T& out) {
    Fields fields(value);
    out.Describe(fields);
    fields.RejectUnknown();
}

}  // namespace engine
