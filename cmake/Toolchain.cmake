# Compiler settings shared by every target.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-psabi -fno-math-errno)

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

option(TARNWICK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(TARNWICK_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    # Instrumented code sets off g++'s flow warnings falsely; the release build is the judge of warnings.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -w)
    add_link_options(${sanitizers} -rdynamic)
    add_library(sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_support.cpp)
    set(TARNWICK_PROGRAM_SUPPORT sanitizer_support)
endif()

option(TARNWICK_FUZZ "Build for libFuzzer, which needs clang" OFF)
if(TARNWICK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -w)
    add_link_options(-fsanitize=address,undefined)
endif()
