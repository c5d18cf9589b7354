#pragma once

#include <string>

namespace engine {

/// A shared library that is opened when first needed rather than linked with the program: one whose code,
/// and that of the libraries it brings along, would stay resident through launches that never use it.
/// Once opened it stays to the end of the process, as a linked one does.
class LoadedLibrary {
public:
    /// Such as "libcurl.so.4". Throws `std::runtime_error`, naming the library, when it is missing.
    explicit LoadedLibrary(std::string name);

    /// Such as `Find<decltype(&curl_easy_init)>("curl_easy_init")`; throws when the library has no such
    /// function.
    template <typename Function>
    Function Find(const char* function) const {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        return reinterpret_cast<Function>(Address(function));
    }

private:
    void* Address(const char* function) const;

    std::string name;
    void* handle = nullptr;
};

}  // namespace engine
