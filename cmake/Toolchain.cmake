set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(FERNFALL_WERROR "Treat warnings as errors" OFF)
set(FERNFALL_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize")

# Tables leave defaulted fields out on purpose, and GCC 12 misreads std::string under -Wrestrict.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-restrict)
if(FERNFALL_WERROR)
  add_compile_options(-Werror)
endif()
if(FERNFALL_SANITIZE)
  add_compile_options(-fsanitize=${FERNFALL_SANITIZE} -fno-sanitize-recover=all
    -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=${FERNFALL_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
