/*
 * Returns the version string that the build compiles in.
 */
#include "app/Version.h"

#ifndef BRINEHOOK_VERSION
#error "the build passes BRINEHOOK_VERSION"
#endif

const char* gameVersion() {
    return BRINEHOOK_VERSION;
}
