// The geometry tests run as the application does after start-up: the
// pairwise tables are built by creating "app.start" once.
#include <gtest/gtest.h>

#include "base/global_module.h"

namespace {

struct eAppStart : testing::Environment {
    void SetUp() override { GlobalCreate("app.start"); }
};

const testing::Environment* const appStart = testing::AddGlobalTestEnvironment(new eAppStart);

}  // namespace
