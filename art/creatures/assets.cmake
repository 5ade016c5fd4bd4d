# Animated creatures: every armature the game plays, built by tools/rig from the rig
# descriptions in this folder into <assets>/animations/.
include(${CMAKE_SOURCE_DIR}/tools/rig/Rig.cmake)

# The sample rig the skeleton tests load, kept out of the game's asset tree.
brinehook_add_rig(${CMAKE_SOURCE_DIR}/tests/fixtures/skeleton/rig/Sample.json
    ${CMAKE_BINARY_DIR}/fixtures/skeleton/animations RigSample)
