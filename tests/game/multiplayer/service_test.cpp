// The multiplayer services by type: none here, a placed one found until it
// goes, types outside the table refused.
#include <gtest/gtest.h>

#include "game/multiplayer/multiplayer_service.h"

namespace {

using Game::Multiplayer::Service;

TEST(MultiplayerServiceTest, APlacedServiceIsFoundUntilItGoes)
{
    EXPECT_EQ(Service::FindService(4), nullptr);
    {
        Service bot;
        EXPECT_TRUE(Service::SetService(4, &bot));
        EXPECT_EQ(Service::FindService(4), &bot);
        EXPECT_EQ(Service::FindService(3), nullptr);
    }
    // A service that went is no longer handed out.
    EXPECT_EQ(Service::FindService(4), nullptr);
    for (const Game::Multiplayer::ServiceType outside : {-1, Service::kTypes}) {
        EXPECT_FALSE(Service::SetService(outside, nullptr)) << outside;
        EXPECT_EQ(Service::FindService(outside), nullptr) << outside;
    }
}

}  // namespace
