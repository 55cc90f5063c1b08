// The game tests that spawn entities run as the application does
// after start-up: the geometry's pairwise tables exist and the game's
// registration tables have run.
#include <gtest/gtest.h>

#include "base/global_module.h"
#include "game/engine_control/engine_control_registration.h"
#include "geometry/dispatch.h"

namespace {

struct eAppStart : testing::Environment {
    void SetUp() override
    {
        created = !xGeometry::virtual_intersector;
        if (created)
            GlobalCreate("app.start");
        Game::RegisterAll();
    }
    // As the application's end does.
    void TearDown() override
    {
        if (created)
            GlobalDestroy("app.start");
    }

    bool created = false;
};

const testing::Environment* const appStart = testing::AddGlobalTestEnvironment(new eAppStart);

}  // namespace
