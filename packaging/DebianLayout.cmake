# Run by cpack on the staged tree of the .deb, before it is packed: Debian keeps the programs of
# games in /usr/games (the program finds /usr/share/brinehook from there just as from
# /usr/bin), strips them as dh_strip does, and reads lintian's notes on the package.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(staged ${CPACK_TEMPORARY_INSTALL_DIRECTORY})
if(NOT EXISTS ${staged}/usr/bin/brinehook)
    message(FATAL_ERROR "no usr/bin/brinehook in ${staged}")
endif()
file(MAKE_DIRECTORY ${staged}/usr/games)
file(RENAME ${staged}/usr/bin/brinehook ${staged}/usr/games/brinehook)
file(REMOVE_RECURSE ${staged}/usr/bin)
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                        ${staged}/usr/games/brinehook RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
    message(FATAL_ERROR "strip failed on usr/games/brinehook")
endif()
file(MAKE_DIRECTORY ${staged}/usr/share/lintian/overrides)
file(COPY_FILE ${CPACK_BRINEHOOK_LINTIAN_OVERRIDES} ${staged}/usr/share/lintian/overrides/brinehook)
