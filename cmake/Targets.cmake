# The few kinds of target that the project is made of. Each takes every .cpp file at or below the calling folder.

set(TARNWICK_ASSETS ${CMAKE_BINARY_DIR}/assets)
add_custom_target(assets ALL)

# Adds those of the named folders that hold a CMakeLists.txt, in the order given. Names may be patterns.
function(tarnwick_add_folders)
    foreach(pattern IN LISTS ARGN)
        file(GLOB lists CONFIGURE_DEPENDS ${pattern}/CMakeLists.txt)
        foreach(list IN LISTS lists)
            cmake_path(GET list PARENT_PATH folder)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# The .cpp files at or below the calling folder, but for those below it that hold a CMakeLists.txt, at any depth.
function(tarnwick_own_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# tarnwick_library(NAME [PUBLIC lib...] [PRIVATE lib...])
function(tarnwick_library name)
    tarnwick_own_sources(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} ${ARGN})
endfunction()

# tarnwick_program(NAME lib...): an executable beside the assets folder.
function(tarnwick_program name)
    tarnwick_own_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} ${TARNWICK_PROGRAM_SUPPORT})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# tarnwick_tests(NAME lib...): a GoogleTest program; CTest runs each of its cases in a process of its own.
function(tarnwick_tests name)
    tarnwick_program(test_${name} test_support GTest::gmock_main ${ARGN})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    gtest_discover_tests(test_${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
