set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# GCC 12 sees overlapping copies in plain std::string concatenation, hence no -Wrestrict.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -Werror)
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# Clang sees GCC 12's std::stable_sort call a function that its own library marks as deprecated.
add_compile_options($<$<CXX_COMPILER_ID:Clang>:-Wno-deprecated-declarations>)

set(BUMPY_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
if(BUMPY_SANITIZERS)
  add_compile_options(-fsanitize=${BUMPY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_link_options(-fsanitize=${BUMPY_SANITIZERS})
endif()

# Every library is built for libFuzzer's coverage; only the programs in tests/fuzz link its driver.
option(BUMPY_FUZZ "Build the fuzz targets of tests/fuzz (with clang)" OFF)
if(BUMPY_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # With paths relative to the checkout, all checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
