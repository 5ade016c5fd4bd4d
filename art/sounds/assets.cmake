# Sound effects and music, rendered from the recipes in art/sounds/ into assets/sounds/.
# Each file is its own custom command, so that only the changed recipes are rendered
# again and Ninja renders the rest in parallel.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(tool sox lame espeak-ng)
    find_program(BRINEHOOK_${tool}_PROGRAM ${tool})
    if(NOT BRINEHOOK_${tool}_PROGRAM)
        message(FATAL_ERROR "The sound assets need '${tool}' (tools/setup installs it).")
    endif()
endforeach()

set(sound_tools ${CMAKE_SOURCE_DIR}/tools/sound)
set(sound_out ${BRINEHOOK_ASSET_DIR}/sounds)
set(sound_outputs)

file(GLOB effect_recipes CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/effects/*.sfx)
foreach(recipe ${effect_recipes})
    get_filename_component(name ${recipe} NAME_WE)
    add_custom_command(OUTPUT ${sound_out}/${name}.mp3
        COMMAND ${Python3_EXECUTABLE} ${sound_tools}/render_effect.py ${recipe} ${sound_out}/${name}.mp3
        DEPENDS ${recipe} ${sound_tools}/render_effect.py ${sound_tools}/soundlib.py
        COMMENT "Rendering sound ${name}.mp3" VERBATIM)
    list(APPEND sound_outputs ${sound_out}/${name}.mp3)
endforeach()

file(GLOB music_scores CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/music/*.song)
foreach(score ${music_scores})
    get_filename_component(name ${score} NAME_WE)
    add_custom_command(OUTPUT ${sound_out}/${name}.mp3
        COMMAND ${Python3_EXECUTABLE} ${sound_tools}/render_music.py ${score} ${sound_out}/${name}.mp3
        DEPENDS ${score} ${sound_tools}/render_music.py ${sound_tools}/soundlib.py
        COMMENT "Rendering music ${name}.mp3" VERBATIM)
    list(APPEND sound_outputs ${sound_out}/${name}.mp3)
endforeach()

set_property(GLOBAL APPEND PROPERTY BRINEHOOK_ASSET_OUTPUTS ${sound_outputs})
