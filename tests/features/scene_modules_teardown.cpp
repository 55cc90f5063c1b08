// The scene's global modules (the path profiles a handle makes on first
// use) go when every test has run, as they go when a game ends.
#include <gtest/gtest.h>

#include "base/global_module.h"

namespace {

class eSceneModulesTeardown : public ::testing::Environment {
public:
    void TearDown() override { GlobalDestroy("scene"); }
};

const ::testing::Environment* const teardown = ::testing::AddGlobalTestEnvironment(new eSceneModulesTeardown);

}  // namespace
