#pragma once

#include <cstdio>
#include <cstdlib>

// BRINEHOOK_ASSERT(condition, what): a state the code relies on and that no input can break.
// Broken, it names itself and the place on stderr and stops the program, so that a faulty set-up
// is caught where it happens instead of degrading quietly. On in the debug and sanitizer builds
// (which run the tests under them too), off in release, where the condition is not evaluated.
// Bad input (a broken table, a missing picture) is not an invariant: that is reported with
// engine::reportProblem and the game carries on.
#ifdef NDEBUG
#define BRINEHOOK_ASSERT(condition, what) ((void)0)
#else
#define BRINEHOOK_ASSERT(condition, what)                                                         \
    ((condition) ? (void)0                                                                        \
                 : (std::fprintf(stderr, "brinehook: invariant broken: %s (%s) at %s:%d\n", what, \
                                 #condition, __FILE__, __LINE__),                                 \
                    std::abort()))
#endif
