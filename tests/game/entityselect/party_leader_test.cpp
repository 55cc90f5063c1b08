// Party leadership as the interface asks it: only the leader of a party the
// parts observer knows for the unit's kingdom.
#include <gtest/gtest.h>

#include "../ai/party_world.h"
#include "game/ai/parts/parts_observer.h"
#include "game/entityselect/entityselect_party_leader.h"

namespace {

using Game::AI::IsPartyLeader;
using Game::AI::PartyData;
using Game::AI::PartyMember;

TEST(PartyLeaderTest, OnlyTheLeaderOfAKnownPartyLeads)
{
    PartyWorld world;
    xEntity::eEntity* leader = world.Hero();
    xEntity::eEntity* follower = world.Hero();
    xEntity::eEntity* loner = world.Hero();
    const Game::KingdomDescriptor norland{eTag("Norland")};
    Game::AI::PartsObserver* observer = PartyWorld::Observer();
    PartyData data;
    data.Add(PartyMember(0, leader));
    data.Add(PartyMember(1, follower));
    const int32_t id = observer->NextPartyId();
    observer->AddParty(norland, Game::AI::Party(id, data));
    PartyWorld::Behaviour(leader)->SetPartyId(id);
    PartyWorld::Behaviour(follower)->SetPartyId(id);
    ASSERT_NE(observer->FindParty(id, norland)->partyData.GetLeader(), nullptr);
    ASSERT_EQ(observer->FindParty(id, norland)->partyData.GetLeader()->owner.Get(), leader);

    EXPECT_TRUE(IsPartyLeader(leader));
    EXPECT_FALSE(IsPartyLeader(follower));
    EXPECT_FALSE(IsPartyLeader(loner));
    EXPECT_FALSE(IsPartyLeader(nullptr));
    // A party id the observer does not know for the kingdom.
    PartyWorld::Behaviour(loner)->SetPartyId(id + 1);
    EXPECT_FALSE(IsPartyLeader(loner));
    // The leader of another kingdom's party of the same id is no leader here.
    Game::Extender<Game::EntityNationality>(leader)->SetKingdom(Game::KingdomDescriptor(eTag("Sudmark")));
    EXPECT_FALSE(IsPartyLeader(leader));
}

}  // namespace
