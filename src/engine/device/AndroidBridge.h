#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class AndroidObject;

/// What crosses the bridge. The first alternative is null, and the result of a method that returns nothing.
using AndroidValue =
    std::variant<std::monostate, bool, int, float, std::string, std::shared_ptr<AndroidObject>>;
using AndroidArguments = std::vector<AndroidValue>;

/// A class, method or field that does not exist, or a call off Android.
class AndroidError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A class or object on the far side of the bridge, or a proxy of ours that the far side calls back: members
/// by name. Define them all before sharing it; calls may then come from any thread.
class AndroidObject {
public:
    using Method = std::function<AndroidValue(const AndroidArguments&)>;

    explicit AndroidObject(std::string className) : className(std::move(className)) {}

    void DefineMethod(std::string name, Method method) { methods[std::move(name)] = std::move(method); }
    void DefineField(std::string name, AndroidValue value) { fields[std::move(name)] = std::move(value); }

    const std::string& ClassName() const { return className; }
    AndroidValue Call(std::string_view method, const AndroidArguments& arguments = {}) const;
    const AndroidValue& Field(std::string_view field) const;

private:
    std::string className;
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, AndroidValue, std::less<>> fields;
};

/// The classes that a phone would offer. Here the launch installs stand-ins for them.
class AndroidBridge {
public:
    /// "android.os.Build$VERSION" is built in.
    static std::shared_ptr<AndroidObject> FindClass(std::string_view name);
    static void Install(std::shared_ptr<AndroidObject> androidClass);
};

}  // namespace engine
