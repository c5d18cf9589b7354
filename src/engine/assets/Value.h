#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;

using Json = nlohmann::ordered_json;

/// Something is wrong with one of the game's own files. The message names the file and the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A scene or a template that cannot be built at all. The game cannot go on without it, so this ends the
/// launch wherever it is caught.
class BuildError : public DataError {
public:
    using DataError::DataError;
};

/// Parsed JSON, with the name that errors give it.
struct Document {
    std::string source;
    std::shared_ptr<const Json> json;

    /// Throws `DataError`.
    static Document Parse(std::string source, std::string_view text);
};

/// One place in a document. Asking it for what it is not throws a `DataError` that says where.
/// It points into the document and at the value it came from, so it must not outlive either.
class Value {
public:
    explicit Value(const Document& document) : Value(*document.json, document.source) {}
    /// References to scene objects are looked up from `owner`.
    Value(const Json& json, std::string_view place, Object* owner = nullptr);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    double Number() const;
    long long Integer(long long min, long long max) const;
    const std::string& String() const;

    /// The length and items of a list.
    std::size_t Size() const;
    Value Item(std::size_t index) const;

    /// The members of a record.
    std::vector<std::string_view> Keys() const;
    bool Has(std::string_view key) const;
    Value Member(std::string_view key) const;

    const Json& Raw() const { return *json; }
    Object& Owner() const;
    /// The file and the way to this value, for messages.
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    Value(const Json& json, const Value& parent, std::string_view key, std::size_t index);

    const Json* json;
    const Value* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;
    Object* owner = nullptr;
};

}  // namespace engine
