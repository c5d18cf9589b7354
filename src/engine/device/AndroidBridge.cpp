/*
 * Classes, methods and fields are found by name in ordered maps, and a missing name throws
 * `AndroidError`. `Install` adds a class to the shared registry or replaces the one of that name;
 * `FindClass` reads it under the Android profile alone.
 */
#include "engine/device/AndroidBridge.h"

#include <fmt/core.h>

#include "engine/core/Service.h"
#include "engine/device/Device.h"

namespace engine {
namespace {

constexpr int ApiLevel = 29;

struct AndroidClasses {
    AndroidClasses() {
        const auto version = std::make_shared<AndroidObject>("android.os.Build$VERSION");
        version->DefineField("SDK_INT", ApiLevel);
        byName[version->ClassName()] = version;
    }

    std::map<std::string, std::shared_ptr<AndroidObject>, std::less<>> byName;
};

// The result refers into the map, so it lasts as long as that entry does.
template <class Map>
const auto& Lookup(const Map& members, std::string_view name, std::string_view owner) {
    const auto found = members.find(name);
    if (found == members.end()) throw AndroidError(fmt::format("{} has no \"{}\"", owner, name));
    return found->second;
}

}  // namespace

AndroidValue AndroidObject::Call(std::string_view method, const AndroidArguments& arguments) const {
    return Lookup(methods, method, className)(arguments);
}

const AndroidValue& AndroidObject::Field(std::string_view field) const {
    return Lookup(fields, field, className);
}

std::shared_ptr<AndroidObject> AndroidBridge::FindClass(std::string_view name) {
    if (Device::GetPlatform() != Platform::Android) throw AndroidError("this is not an Android device");
    return Lookup(Service<AndroidClasses>().byName, name, "the device");
}

void AndroidBridge::Install(std::shared_ptr<AndroidObject> androidClass) {
    // The slot is found first, because the key is read from the object that the next line moves
    // from.
    auto& slot = Service<AndroidClasses>().byName[androidClass->ClassName()];
    slot = std::move(androidClass);
}

}  // namespace engine
