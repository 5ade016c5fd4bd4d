#pragma once

// The game's version, from the build (the project's VERSION in CMakeLists.txt), e.g. "1.0.0".
const char* gameVersion();
