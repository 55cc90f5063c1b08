// Every test program ends as the application does: the global modules of
// the group "mod" (the bitmap cache's bitmaps among them) are destroyed
// once all tests have run, so that what a case left in them is not taken
// for a leak. Cases that read a module's state afresh still destroy it
// themselves.
#include <gtest/gtest.h>

#include "base/global_module.h"

namespace {

class eModuleTeardown : public ::testing::Environment {
public:
    void TearDown() override { GlobalDestroy("mod"); }
};

const ::testing::Environment* const teardown = ::testing::AddGlobalTestEnvironment(new eModuleTeardown);

}  // namespace
