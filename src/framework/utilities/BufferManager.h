#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "engine/core/Service.h"

namespace ZUB {

enum class Vars { SelectedTruck, GameAttempt, SuccessfullAttempt, LastLevelIndex, AfterGame };
enum class BufferVars { Scores, HighScore, Vehicle };

/// Typed values carried from one scene to the next. Keys are enums or integers, and compare by type and
/// value.
class BufferManager {
public:
    template <class Key, class T>
    static void SetVar(Key key, T value) {
        Buffer()[Slot(key)] = std::move(value);
    }

    /// `defVar` also when the value is of another type.
    template <class T, class Key>
    static T GetVar(Key key, T defVar = {}) {
        const auto found = Buffer().find(Slot(key));
        const T* value = found == Buffer().end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : defVar;
    }

    template <class Key>
    static void RemoveVar(Key key) {
        Buffer().erase(Slot(key));
    }

private:
    struct Table : std::map<std::pair<std::type_index, int>, std::any> {};

    static Table& Buffer() { return engine::Service<Table>(); }

    template <class Key>
    static Table::key_type Slot(Key key) {
        return {typeid(Key), static_cast<int>(key)};
    }
};

}  // namespace ZUB
