# Pictures and the font. The picture sources are Python drawing modules in art/pictures/
# (one per group of pictures) on the shared style of tools/art/brinehook_style.py; one
# command per group writes its SVGs and renders the changed ones with rsvg-convert.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
include(${CMAKE_SOURCE_DIR}/art/PictureSets.cmake)
find_program(BRINEHOOK_RSVG_CONVERT rsvg-convert)
if(NOT BRINEHOOK_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing: run tools/setup (package librsvg2-bin)")
endif()

set(picture_tool ${CMAKE_SOURCE_DIR}/tools/art/render_pictures.py)
set(picture_style ${CMAKE_SOURCE_DIR}/tools/art/brinehook_style.py)
set(picture_work ${CMAKE_BINARY_DIR}/art/pictures)
file(GLOB picture_modules CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/pictures/*.py)
# Modules whose names start with "_" are drawing helpers shared by several groups.
file(GLOB picture_helpers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/art/pictures/_*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${picture_modules} ${picture_tool} ${picture_style})

# The font first: pictures with text are drawn in it.
set(font_file ${BRINEHOOK_ASSET_DIR}/fonts/PirataOne-Regular.ttf)
add_custom_command(OUTPUT ${font_file} ${BRINEHOOK_ASSET_DIR}/fonts/PirataOne-Regular.LICENSE.txt
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/fetch_font.py
            --npm-dir ${CMAKE_BINARY_DIR}/npm --assets ${BRINEHOOK_ASSET_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/art/fetch_font.py
    COMMENT "Font: Pirata One from npm" VERBATIM)
set_property(GLOBAL APPEND PROPERTY BRINEHOOK_ASSET_OUTPUTS
    ${font_file} ${BRINEHOOK_ASSET_DIR}/fonts/PirataOne-Regular.LICENSE.txt)

execute_process(COMMAND ${Python3_EXECUTABLE} ${picture_tool} --list
    OUTPUT_VARIABLE picture_listing RESULT_VARIABLE picture_list_result)
if(NOT picture_list_result EQUAL 0)
    message(FATAL_ERROR "art/pictures: listing the pictures failed")
endif()
string(REPLACE "\n" ";" picture_lines "${picture_listing}")
set(picture_groups)
foreach(line ${picture_lines})
    string(REPLACE "|" ";" fields "${line}")
    list(GET fields 0 group)
    list(GET fields 1 kind)
    list(GET fields 2 path)
    if(kind STREQUAL "picture")
        list(APPEND picture_outputs_${group} ${BRINEHOOK_ASSET_DIR}/${path})
        # The same picture in every other set: images/x.png is images@2x/x.png.
        string(REGEX REPLACE "^([^/]+)/(.*)$" "\\1;\\2" path_parts "${path}")
        list(GET path_parts 0 path_folder)
        list(GET path_parts 1 path_rest)
        foreach(extra ${BRINEHOOK_PICTURE_EXTRA_SETS})
            string(REGEX REPLACE "^[^=]*=" "" extra_suffix "${extra}")
            list(APPEND picture_outputs_${group}
                ${BRINEHOOK_ASSET_DIR}/${path_folder}${extra_suffix}/${path_rest})
        endforeach()
    elseif(kind STREQUAL "needs" AND path STREQUAL "enemy-kinds")
        list(APPEND picture_needs_kinds_${group} ${enemy_kinds_file})
    elseif(kind STREQUAL "needs" AND path STREQUAL "weapons")
        list(APPEND picture_needs_kinds_${group} ${weapons_file})
    elseif(kind STREQUAL "needs" AND path STREQUAL "languages")
        list(APPEND picture_needs_kinds_${group} ${languages_file} ${language_texts})
    else()
        list(APPEND picture_depends_${group} ${CMAKE_SOURCE_DIR}/${path})
    endif()
    list(APPEND picture_groups ${group})
endforeach()
list(REMOVE_DUPLICATES picture_groups)

set(all_pictures)
foreach(group ${picture_groups})
    set(extra_depends)
    foreach(dep IN LISTS picture_depends_${group})
        if(EXISTS ${dep})
            list(APPEND extra_depends ${dep})
        endif()
    endforeach()
    add_custom_command(OUTPUT ${picture_outputs_${group}}
        COMMAND ${Python3_EXECUTABLE} ${picture_tool} --group ${group}
                --assets ${BRINEHOOK_ASSET_DIR} --work ${picture_work}
                --enemy-kinds ${enemy_kinds_file} --weapons ${weapons_file}
                --languages ${languages_file} --scales ${BRINEHOOK_PICTURE_SCALES_ARG}
        DEPENDS ${CMAKE_SOURCE_DIR}/art/pictures/${group}.py ${picture_helpers} ${picture_tool}
                ${picture_style} ${extra_depends} ${font_file} ${picture_needs_kinds_${group}}
        COMMENT "Pictures: ${group}" VERBATIM)
    list(APPEND all_pictures ${picture_outputs_${group}})
endforeach()
set_property(GLOBAL APPEND PROPERTY BRINEHOOK_ASSET_OUTPUTS ${all_pictures})

# Review sheet of every picture with its path (not part of the default build).
add_custom_target(contact-sheet
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/contact_sheet.py
            --assets ${BRINEHOOK_ASSET_DIR} --out ${CMAKE_BINARY_DIR}/contact-sheet.png
    DEPENDS ${all_pictures}
    COMMENT "Contact sheet of every picture" VERBATIM)
add_custom_target(playfield-preview
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/art/playfield_preview.py
            --assets ${BRINEHOOK_ASSET_DIR} --out ${CMAKE_BINARY_DIR}
            --enemy-kinds ${enemy_kinds_file} --weapons ${weapons_file}
    DEPENDS ${all_pictures} ${enemy_kinds_file} ${weapons_file}
    COMMENT "Composed play field of each level" VERBATIM)
