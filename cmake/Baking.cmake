# How the assets folder is filled: by copies of data/ and the fonts, and by one baker program for each subject.

find_file(TARNWICK_TEXT_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(TARNWICK_ICON_FONT materialdesignicons-webfont.ttf PATHS /usr/share/fonts/truetype/materialdesignicons-webfont
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(TARNWICK_ICON_NAMES materialdesignicons.css PATHS /usr/share/fonts-materialdesignicons-webfont/css
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# tarnwick_bake(SUBJECT lib... [DATA pattern...])
# Builds the calling folder's .cpp files into bake_SUBJECT, and runs it as the target baked_SUBJECT: again whenever the
# program changes, or one of the files below data/ that the patterns name.
function(tarnwick_bake subject)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" DATA)
    if(TARNWICK_PREBAKED_ASSETS)
        add_custom_target(baked_${subject})
        return()
    endif()

    tarnwick_program(bake_${subject} art_baker ${arg_UNPARSED_ARGUMENTS})
    set_target_properties(bake_${subject} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

    set(inputs)
    foreach(pattern IN LISTS arg_DATA)
        file(GLOB_RECURSE matches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/${pattern})
        list(APPEND inputs ${matches})
    endforeach()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${subject}.baked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND bake_${subject} ${TARNWICK_ASSETS} ${PROJECT_SOURCE_DIR}/data
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS bake_${subject} ${inputs}
        COMMENT "Baking ${subject}")
    add_custom_target(baked_${subject} DEPENDS ${stamp})
    add_dependencies(baked_${subject} copied_data)
    add_dependencies(assets baked_${subject})
endfunction()

# Copies `source` to `name` in the assets folder, and adds the copy to the caller's list `copies`.
function(tarnwick_copy_asset source name)
    add_custom_command(
        OUTPUT ${TARNWICK_ASSETS}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${TARNWICK_ASSETS}/${name}
        DEPENDS ${source}
        COMMENT "Copying ${name}")
    set(copies ${copies} ${TARNWICK_ASSETS}/${name} PARENT_SCOPE)
endfunction()

# The target copied_data: data/ as it is, and the fonts. With assets baked elsewhere, just a link to those.
function(tarnwick_copy_data)
    set(copies)
    if(TARNWICK_PREBAKED_ASSETS)
        file(CREATE_LINK ${TARNWICK_PREBAKED_ASSETS} ${TARNWICK_ASSETS} SYMBOLIC)
    else()
        file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
        foreach(name IN LISTS names)
            tarnwick_copy_asset(${PROJECT_SOURCE_DIR}/data/${name} ${name})
        endforeach()
        tarnwick_copy_asset(${TARNWICK_TEXT_FONT} fonts/Text.ttf)
        tarnwick_copy_asset(${TARNWICK_ICON_FONT} fonts/Icons.ttf)
    endif()
    add_custom_target(copied_data DEPENDS ${copies})
    add_dependencies(assets copied_data)
endfunction()
