# The picture sets the art is exported in: every picture and creature atlas at half, full and
# double the design size, the full set in images/ and animations/, the others beside them in
# images@0.5x/ and images@2x/ (animations@0.5x/, animations@2x/). The game takes the set nearest
# at or above its window's scale.
#
#   BRINEHOOK_PICTURE_SETS            the sets built (full is always among them); the web build
#                                     takes "full"
#   BRINEHOOK_INSTALLED_PICTURE_SETS  the sets `cmake --install` and the package carry (built
#                                     ones only); the double set, which is the bulk of it, only
#                                     when asked
include_guard(GLOBAL)
set(BRINEHOOK_PICTURE_SETS "half;full;double" CACHE STRING
    "Picture sets the art pipeline exports: half, full, double")
set(BRINEHOOK_INSTALLED_PICTURE_SETS "half;full" CACHE STRING
    "Picture sets installed and packaged: half, full, double")

# brinehook_picture_set_scale(<name> <out scale> <out folder suffix>)
function(brinehook_picture_set_scale name out_scale out_suffix)
    if(name STREQUAL "half")
        set(${out_scale} 0.5 PARENT_SCOPE)
        set(${out_suffix} "@0.5x" PARENT_SCOPE)
    elseif(name STREQUAL "full")
        set(${out_scale} 1 PARENT_SCOPE)
        set(${out_suffix} "" PARENT_SCOPE)
    elseif(name STREQUAL "double")
        set(${out_scale} 2 PARENT_SCOPE)
        set(${out_suffix} "@2x" PARENT_SCOPE)
    else()
        message(FATAL_ERROR "unknown picture set \"${name}\": half, full or double")
    endif()
endfunction()

set(BRINEHOOK_PICTURE_SCALES)
set(BRINEHOOK_PICTURE_EXTRA_SETS)  # scale=suffix of every built set but the full one
foreach(set_name ${BRINEHOOK_PICTURE_SETS})
    brinehook_picture_set_scale(${set_name} scale suffix)
    list(APPEND BRINEHOOK_PICTURE_SCALES ${scale})
    if(NOT scale EQUAL 1)
        list(APPEND BRINEHOOK_PICTURE_EXTRA_SETS "${scale}=${suffix}")
    endif()
endforeach()
if(NOT "full" IN_LIST BRINEHOOK_PICTURE_SETS)
    list(APPEND BRINEHOOK_PICTURE_SCALES 1)
endif()
list(REMOVE_DUPLICATES BRINEHOOK_PICTURE_SCALES)
list(JOIN BRINEHOOK_PICTURE_SCALES "," BRINEHOOK_PICTURE_SCALES_ARG)
