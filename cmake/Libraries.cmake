find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

# Only src/engine sees these.
find_package(box2d REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 libpng SDL2_ttf openal alsa vorbisfile pugixml)
# The engine loads the web and cryptography libraries when it first needs them, and builds with their
# headers alone.
pkg_check_modules(LoadedLibraries REQUIRED libcurl libcrypto)
