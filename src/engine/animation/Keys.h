#pragma once

#include <algorithm>
#include <vector>

#include "engine/assets/Fields.h"

namespace engine {

/// A member that is declared like any field, but read by hand once the others are known.
struct ReadLater {
    friend void Read(const Value& /*value*/, ReadLater& /*out*/) {}
};

/// A value at a moment of a clip, in seconds from its start.
template <class T>
struct Key {
    float time = 0;
    T value{};
};

/// Values that blend are keyed at both ends of a clip; those that jump take an equal share of it each.
enum class KeySpacing { EndToEnd, EqualShares };

/// Reads one constant, a list of values spread evenly over `length`, or a list of [time, value] pairs.
template <class T>
std::vector<Key<T>> ReadKeys(const Value& value, float length, KeySpacing spacing) {
    std::vector<Key<T>> keys(value.IsList() ? value.Size() : 1);
    if (keys.empty()) value.Fail("expected at least one key");
    if (!value.IsList()) {
        Read(value, keys[0].value);
        return keys;
    }
    const std::size_t gaps =
        std::max<std::size_t>(keys.size() - (spacing == KeySpacing::EndToEnd ? 1 : 0), 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const Value item = value.Item(i);
        if (item.IsList()) {
            if (item.Size() != 2) item.Fail("expected [time, value]");
            Read(item.Item(0), keys[i].time);
            Read(item.Item(1), keys[i].value);
        } else {
            keys[i].time = length * (static_cast<float>(i) / static_cast<float>(gaps));
            Read(item, keys[i].value);
        }
        if (i > 0 && keys[i].time <= keys[i - 1].time) item.Fail("key times must rise");
        if (keys[i].time > length) item.Fail("this key lies after the end");
    }
    return keys;
}

/// The last key that is not after `time`, or the first of all.
template <class T>
const Key<T>& KeyAt(const std::vector<Key<T>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
    return next == keys.begin() ? *next : *(next - 1);
}

/// A number moving through its keys.
class Curve {
public:
    /// A smooth curve never overshoots a key. It starts and ends at rest, unless it ends where it began and
    /// is passing through there, as a swing does.
    enum class Shape { Smooth, Linear };

    Curve() = default;
    explicit Curve(std::vector<Key<float>> keys, Shape shape = Shape::Smooth);

    float At(float time) const;

private:
    std::vector<Key<float>> keys{{}};
    /// Per second, at each key; empty for straight lines.
    std::vector<float> slopes;
};

}  // namespace engine
