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
        if (!xGeometry::virtual_intersector)
            GlobalCreate("app.start");
        Game::RegisterAll();
    }
};

const testing::Environment* const appStart = testing::AddGlobalTestEnvironment(new eAppStart);

}  // namespace
