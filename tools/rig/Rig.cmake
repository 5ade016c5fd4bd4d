# Skeleton files from rig descriptions (tools/rig/rig.py).
#
#   brinehook_add_rig(<rig file> <output folder> <name> [ENEMY_KINDS <file>]
#                     [SETS <scale>=<suffix>...])
#
# writes <output folder>/<name>_ske.json, <name>_tex.json and <name>_tex.png, rebuilt when the
# rig, the SVG parts it reads or the Python modules it imports change (through a depfile),
# and adds them to the asset build. ENEMY_KINDS names the enemy table the build exported, for
# rigs drawn on a creature's guide. SETS: picture sets at other scales, each one more
# NAME_tex.png of the same atlas in <output folder><suffix> (animations@2x/ for "2=@2x").
include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(BRINEHOOK_RSVG_CONVERT rsvg-convert)
if(NOT BRINEHOOK_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing: run tools/setup (package librsvg2-bin)")
endif()

set(BRINEHOOK_RIG_TOOL ${CMAKE_CURRENT_LIST_DIR}/rig.py)
set(BRINEHOOK_RIG_TOOL_FILES ${CMAKE_CURRENT_LIST_DIR}/rig.py ${CMAKE_CURRENT_LIST_DIR}/rig_atlas.py)

function(brinehook_add_rig rig out_dir name)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "ENEMY_KINDS" "SETS")
    set(outputs ${out_dir}/${name}_ske.json ${out_dir}/${name}_tex.json ${out_dir}/${name}_tex.png)
    set(set_args)
    foreach(extra ${arg_SETS})
        string(REGEX REPLACE "=.*$" "" set_scale "${extra}")
        string(REGEX REPLACE "^[^=]*=" "" set_suffix "${extra}")
        list(APPEND set_args --set ${set_scale}=${out_dir}${set_suffix})
        list(APPEND outputs ${out_dir}${set_suffix}/${name}_tex.png)
    endforeach()
    set(depfile ${CMAKE_BINARY_DIR}/rig/${name}.d)
    set(environment)
    if(arg_ENEMY_KINDS)
        set(environment ${CMAKE_COMMAND} -E env BRINEHOOK_ENEMY_KINDS=${arg_ENEMY_KINDS})
    endif()
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${environment} ${Python3_EXECUTABLE} ${BRINEHOOK_RIG_TOOL} ${rig} --out ${out_dir}
                --name ${name} --depfile ${depfile} --rsvg ${BRINEHOOK_RSVG_CONVERT} ${set_args}
        DEPENDS ${rig} ${BRINEHOOK_RIG_TOOL_FILES} ${arg_ENEMY_KINDS}
        DEPFILE ${depfile}
        COMMENT "Skeleton: ${name}" VERBATIM)
    # A target in this folder, so that the rule exists in the build for the top folder's
    # asset target, which names the files.
    add_custom_target(rig_${name} DEPENDS ${outputs})
    set_property(GLOBAL APPEND PROPERTY BRINEHOOK_ASSET_OUTPUTS ${outputs})
endfunction()
