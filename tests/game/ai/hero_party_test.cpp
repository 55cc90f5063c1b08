// Heroes in a real party of the parts observer: a hero that lost its guild
// leaves the party, a dissolved party lets its heroes go, and a leader
// shops where a member wants to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "game/extenders/extenders_codes.h"
#include "tests/game/ai/hero_world.h"

namespace {

using Game::AI::HeroBehaviour;
using Game::AI::PartsObserver;
using Game::AI::Party;
using Game::AI::PartyData;
using Game::AI::PartyMember;

const Game::KingdomDescriptor kNorth{eTag("north")};

// Two heroes of "north", each with a guild of its own, in one party: the
// first leads.
struct HeroPartyWorld : HeroScene {
    HeroPartyWorld()
    {
        SafetyScene::Kingdom("north");
        for (int i = 0; i < 2; ++i) {
            guilds.push_back(Building("north", {float(i) * 5, 0}));
            heroes.push_back(Hero("north", {float(i) * 5, 2}, guilds.back()));
        }
        PartsObserver* observer = PartsObserver::SE_Find();
        PartyData data;
        for (size_t i = 0; i < heroes.size(); ++i)
            data.Add(PartyMember(uint32_t(i), heroes[i]));
        partyId = observer->NextPartyId();
        observer->AddParty(kNorth, Party(partyId, data));
    }
    Party* TheParty() { return PartsObserver::SE_Find()->FindParty(partyId, kNorth); }

    std::vector<xEntity::eEntity*> guilds;
    std::vector<xEntity::eEntity*> heroes;
    int32_t partyId = -1;
};

TEST(HeroPartyTest, ALeaderWithoutGuildLeavesThePartyAndSheltersOrIsKilled)
{
    for (const bool shelter : {true, false}) {
        for (const bool work : {true, false}) {
            const std::string label = std::string(shelter ? "shelter " : "none ") + (work ? "work" : "relaxation");
            HeroPartyWorld world;
            xEntity::eEntity* leader = world.heroes[0];
            xEntity::eEntity* follower = world.heroes[1];
            ASSERT_NE(world.TheParty(), nullptr) << label;
            ASSERT_EQ(world.Behaviour(leader)->GetPartyId(), world.partyId) << label;
            Game::NC_Die().Send(world.guilds[0]);
            for (const char* id : {"PayDutyTask", "HealEntityTask", "PurchaseTask", "AttackQuest"})
                world.Answer(leader, id);
            if (shelter)
                world.Answer(leader, "GoSafetyBuildingTask");
            if (work)
                world.Behaviour(leader)->OnWorkMotive(nullptr);
            else
                world.Behaviour(leader)->OnRelaxationMotive(nullptr);
            // Nothing else is chosen: the shelter or nothing.
            EXPECT_EQ(world.Current(leader), shelter ? "GoSafetyBuildingTask" : "") << label;
            EXPECT_EQ(world.probes[0]->removes, shelter ? 0 : 1) << label;
            EXPECT_EQ(world.Behaviour(leader)->GetPartyId(), -1) << label;
            EXPECT_EQ(world.Behaviour(leader)->GetPartyRank(), -1) << label;
            // The party goes on with the other hero as its leader.
            Party* party = world.TheParty();
            ASSERT_NE(party, nullptr) << label;
            EXPECT_EQ(party->partyData.FilledCount(), 1) << label;
            ASSERT_NE(party->partyData.GetLeader(), nullptr) << label;
            EXPECT_EQ(party->partyData.GetLeader()->owner.Get(), follower) << label;
            EXPECT_EQ(world.Behaviour(follower)->GetPartyId(), world.partyId) << label;
            const std::vector<std::string> expected = shelter ? std::vector<std::string>{}
                                                              : std::vector<std::string>{HeroScene::kStandInStop};
            EXPECT_EQ(world.reports.lines, expected) << label;
        }
    }
}

TEST(HeroPartyTest, TheLastHeroLeavingDestroysThePartyAndADissolvedPartyLetsItsHeroesGo)
{
    {
        HeroPartyWorld world;
        // A hero that holds the party's id outside its slots (as a save may
        // leave it) hears of the dissolution all the same.
        xEntity::eEntity* outside = world.Hero("north", {20, 2}, world.guilds[0]);
        world.Behaviour(outside)->SetPartyId(world.partyId);
        world.Behaviour(outside)->SetPartyRank(2);
        world.heroes.push_back(outside);
        PartsObserver::SE_Find()->DestroyParty(world.partyId, kNorth);
        EXPECT_EQ(world.TheParty(), nullptr);
        for (xEntity::eEntity* hero : world.heroes) {
            EXPECT_EQ(world.Behaviour(hero)->GetPartyId(), -1);
            EXPECT_EQ(world.Behaviour(hero)->GetPartyRank(), -1);
        }
        EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
    }
    HeroPartyWorld world;
    for (size_t i = 0; i < world.heroes.size(); ++i) {
        Game::NC_Die().Send(world.guilds[i]);
        world.Answer(world.heroes[i], "GoSafetyBuildingTask");
        world.Behaviour(world.heroes[i])->OnWorkMotive(nullptr);
        EXPECT_EQ(world.Behaviour(world.heroes[i])->GetPartyId(), -1) << i;
    }
    EXPECT_EQ(world.TheParty(), nullptr);
    EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
}

}  // namespace

namespace {

// The candidates a fresh shopping trip of the hero collects.
Game::AI::CandidateList Shopping(xEntity::eEntity* hero)
{
    Game::AI::PurchaseTask task;
    task.Init(hero, HeroScene::Behaviour(hero)->GetPurchaser(), nullptr);
    Game::AI::CandidateList candidates;
    task.CollectCandidates(candidates, nullptr);
    return candidates;
}

TEST(HeroPartyTest, ALeaderWithAnEmptyPurseShopsWhereAMemberWantsToAMemberFollowsNoWish)
{
    HeroPartyWorld world;
    xEntity::eEntity* leader = world.heroes[0];
    xEntity::eEntity* member = world.heroes[1];
    ASSERT_EQ(Game::Unit::PersonalCardGold(leader), 0.0f);
    EXPECT_TRUE(Shopping(leader).empty());
    // The member's own trip finds the market: the leader takes the party
    // there; the member does not follow the leader's wish.
    xEntity::eEntity* market = world.Answer(member, "PurchaseTask");
    EXPECT_EQ(Shopping(leader), Game::AI::CandidateList{market});
    world.Answer(leader, "PurchaseTask", market);
    EXPECT_TRUE(Shopping(member).empty());
    // Out of the party, no wish leads it.
    world.TheParty()->RemoveMember(leader);
    EXPECT_TRUE(Shopping(leader).empty());
}

}  // namespace
