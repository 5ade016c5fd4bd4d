// Before any test runs: the menu scenes can be made by name, as the app makes them at start.
#include <gtest/gtest.h>

#include "app/ShellScenes.h"

namespace {

class ShellScenesAtStart : public testing::Environment {
public:
    void SetUp() override { registerShellScenes(); }
};

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new ShellScenesAtStart);

}  // namespace
