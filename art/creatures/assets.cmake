# Animated creatures: every armature the game plays, built by tools/rig into
# <assets>/animations/NAME_ske.json, NAME_tex.json and NAME_tex.png from the rig NAME.py here
# (drawn with the picture style of tools/art; helpers in _rigkit.py).
include(${CMAKE_SOURCE_DIR}/tools/rig/Rig.cmake)
include(${CMAKE_SOURCE_DIR}/art/PictureSets.cmake)

file(GLOB creature_rigs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/[A-Z]*.py)
foreach(rig ${creature_rigs})
    get_filename_component(name ${rig} NAME_WE)
    brinehook_add_rig(${rig} ${BRINEHOOK_ASSET_DIR}/animations ${name}
        ENEMY_KINDS ${enemy_kinds_file} SETS ${BRINEHOOK_PICTURE_EXTRA_SETS})
endforeach()

# The sample rig the skeleton tests load, kept out of the game's asset tree.
brinehook_add_rig(${CMAKE_SOURCE_DIR}/tests/fixtures/skeleton/rig/Sample.json
    ${CMAKE_BINARY_DIR}/fixtures/skeleton/animations RigSample)
