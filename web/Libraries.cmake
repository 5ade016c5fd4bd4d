# The libraries of the browser build, built by tools/web-libraries into BRINEHOOK_WEB_LIBS from
# Debian's source packages. They are named as the desktop build's find modules name them, so
# that the targets link the same way. Never emscripten's own ports: those download.
set(BRINEHOOK_WEB_LIBS "" CACHE PATH "Prefix of the libraries built for the browser")
if(NOT EXISTS "${BRINEHOOK_WEB_LIBS}/lib/libSDL2.a")
    message(FATAL_ERROR "BRINEHOOK_WEB_LIBS must name the folder tools/web-libraries filled")
endif()

function(brinehook_web_library name)
    set(files)
    foreach(archive ${ARGN})
        set(path "${BRINEHOOK_WEB_LIBS}/lib/${archive}")
        if(NOT EXISTS "${path}")
            message(FATAL_ERROR "missing ${path}; run tools/web-libraries again")
        endif()
        list(APPEND files "${path}")
    endforeach()
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES
            "${BRINEHOOK_WEB_LIBS}/include;${BRINEHOOK_WEB_LIBS}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${files}")
endfunction()

brinehook_web_library(SDL2::SDL2 libSDL2.a)
brinehook_web_library(PkgConfig::SDL2_IMAGE libSDL2_image.a)
brinehook_web_library(PkgConfig::SDL2_TTF libSDL2_ttf.a libfreetype.a libz.a)
brinehook_web_library(PkgConfig::SDL2_MIXER libSDL2_mixer.a)
brinehook_web_library(box2d::box2d libbox2d.a)
brinehook_web_library(SQLite::SQLite3 libsqlite3.a)

# nlohmann-json is headers only: the host's copy, without the rest of the host's headers.
find_path(BRINEHOOK_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH)
if(NOT BRINEHOOK_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found (tools/setup installs nlohmann-json3-dev)")
endif()
set(json_copy ${CMAKE_BINARY_DIR}/json-include)
file(COPY ${BRINEHOOK_JSON_INCLUDE}/nlohmann DESTINATION ${json_copy})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${json_copy})
