/*
 * Opens a shared library and looks up its functions by name, turning each null result into an
 * exception.
 */
#include "engine/core/LoadedLibrary.h"

#include <stdexcept>
#include <utility>

#include <dlfcn.h>

namespace engine {

// RTLD_NOW resolves undefined functions here, so an unresolvable one fails this constructor, not a
// later call.
LoadedLibrary::LoadedLibrary(std::string name)
    : name(std::move(name)), handle(dlopen(this->name.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
    if (!handle) throw std::runtime_error("the library " + this->name + " is missing: " + dlerror());
}

void* LoadedLibrary::Address(const char* function) const {
    void* address = dlsym(handle, function);
    if (!address) throw std::runtime_error("the library " + name + " has no " + function);
    return address;
}

}  // namespace engine
