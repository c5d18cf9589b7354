#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/Service.h"

namespace ZUB {

/// The gate that every start-up hook passes first.
class AwakeStatic {
public:
    class SkipAwakeStatic : public std::runtime_error {
    public:
        SkipAwakeStatic() : std::runtime_error("by ZUB Settings.") {}
    };

    /// Ends the calling hook when the project settings, once loaded, have switched start-up off.
    static void Done(std::string_view /*target*/) {
        if (!enabled()) throw SkipAwakeStatic();
    }

    static bool& enabled() { return engine::Service<Gate>().open; }

private:
    struct Gate {
        bool open = true;
    };
};

}  // namespace ZUB
