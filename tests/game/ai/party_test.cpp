// Parties: the slots' order and leader, leadership when members go, the
// follow order, the catch-up rule and the stored form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_order.h"
#include "game/ai/ai_speed_property.h"
#include "game/ai/parts/parts_party.h"
#include "party_world.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using Game::AI::Party;
using Game::AI::PartyData;
using Game::AI::PartyMember;

// The slots' owners and leader flags, slot by slot: "<index of the hero or
// -> for none><* for the leader>".
std::string Layout(const PartyData& data, const std::vector<xEntity::eEntity*>& heroes)
{
    // Each slot adds its mark and a space, so a party of two in four slots reads "0* 1 - - ", with
    // the space at the end. An owner who is not among the heroes also shows as "-", since its
    // index stays -1.
    std::string text;
    for (const PartyMember& slot : data.slots) {
        int index = -1;
        for (size_t i = 0; i < heroes.size(); ++i)
            if (slot.IsFilled() && slot.owner.Get() == heroes[i])
                index = int(i);
        text += index < 0 ? std::string("-") : std::to_string(index);
        text += slot.isLeader ? "* " : " ";
    }
    return text;
}

TEST(PartyDataTest, SlotsFollowRankStablyAndTheLowestRankLeads)
{
    struct Case {
        std::vector<uint32_t> ranks;  // hero i joins with ranks[i], in order
        const char* layout;
    };
    // In the last case hero 0 joins with 5, hero 1 goes before it with 4, hero 2 with the same 4
    // goes behind hero 1, and hero 3 with 1 goes to the front: "3* 1 2 0 ". Equal ranks keep their
    // order of joining, and the lead moves whenever a lower rank arrives.
    const Case cases[] = {
        {{1, 1}, "0* 1 - - "},
        {{2, 0, 2}, "1* 0 2 - "},
        {{3, 3, 0, 3}, "2* 0 1 3 "},
        {{5, 4, 4, 1}, "3* 1 2 0 "},
    };
    for (const Case& c : cases) {
        PartyWorld world;
        std::vector<xEntity::eEntity*> heroes;
        PartyData data;
        for (uint32_t rank : c.ranks) {
            heroes.push_back(world.Hero());
            EXPECT_TRUE(data.Add(heroes.back(), rank));
        }
        EXPECT_EQ(Layout(data, heroes), c.layout);
    }
}

TEST(PartyDataTest, AFifthMemberAndAMemberTwiceAreRefusedAndChangeNothing)
{
    PartyWorld world;
    std::vector<xEntity::eEntity*> heroes;
    PartyData data;
    for (uint32_t rank = 0; rank < 4; ++rank) {
        heroes.push_back(world.Hero());
        // The ranks fall from 3 to 0, so the slots end up in reverse order of joining.
        ASSERT_TRUE(data.Add(heroes.back(), 3 - rank));
    }
    const std::string full = Layout(data, heroes);
    EXPECT_FALSE(data.HasVacancy());
    // Rank 0 would go near the front if it were let in, so an unchanged layout shows that nothing
    // was shifted before the refusal. Both forms of Add are held to this.
    EXPECT_FALSE(data.Add(world.Hero(), 0));
    EXPECT_FALSE(data.Add(PartyMember(0, world.Hero())));
    EXPECT_EQ(Layout(data, heroes), full);

    // This party has room, so the refusal can come only from the hero being in it already. The
    // lower rank offered does not replace the first one either.
    PartyData two;
    ASSERT_TRUE(two.Add(heroes[0], 1));
    EXPECT_FALSE(two.Add(heroes[0], 0));
    EXPECT_FALSE(two.Add(PartyMember(0, heroes[0])));
    EXPECT_EQ(Layout(two, heroes), "0* - - - ");
}

TEST(PartyDataTest, ClearingASpedUpMemberTakesItsSpeedUpOff)
{
    PartyWorld world;
    xEntity::eEntity* hero = world.Hero();
    Game::SpeedProperty::Create(hero);
    PartyData data;
    ASSERT_TRUE(data.Add(hero, 0));
    // The speed-up is held by the slot but acts on the hero's property, which has to exist by now.
    // Emptying the slot without undoing it would leave the hero at 1.5 for good.
    data.slots[0].speedFactor.Apply(hero);
    ASSERT_FLOAT_EQ(Game::SpeedProperty::Get(hero)->SpeedFactor(), 1.5f);
    EXPECT_TRUE(data.Remove(hero));
    EXPECT_FLOAT_EQ(Game::SpeedProperty::Get(hero)->SpeedFactor(), 1.0f);
    EXPECT_TRUE(data.IsEmpty());
}

// A party of three made as a gathering makes it: 0 leads, 1 and 2 follow.
struct ThreeHeroes {
    ThreeHeroes()
    {
        for (int i = 0; i < 3; ++i)
            heroes.push_back(world.Hero("Norland", {float(i), 0.0f}));
        PartyData data;
        for (uint32_t i = 0; i < 3; ++i)
            data.Add(PartyMember(i, heroes[i]));
        // The id is 4 rather than 0 or -1, so the checks can tell it from a first party and from
        // no party.
        party = Party(4, data);
    }
    PartyBehaviour* Of(int i) const { return PartyWorld::Behaviour(heroes[size_t(i)]); }

    // Declared first, so it is built before the heroes and the party and destroyed after them;
    // both refer to entities that live in it.
    PartyWorld world;
    std::vector<xEntity::eEntity*> heroes;
    Party party;
};

TEST(PartyTest, BindingGivesIdsAndRanksAndSendsTheOthersAfterTheLeader)
{
    ThreeHeroes three;
    EXPECT_EQ(three.world.reports.lines, std::vector<std::string>{});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(three.Of(i)->partyId, 4);
        EXPECT_EQ(three.Of(i)->partyRank, i);
        // The safety mode is locked for the leader as well as the followers, unlike the order to
        // protect, which goes to the followers alone.
        EXPECT_TRUE(three.Of(i)->IsLockSafetyMode());
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(three.Of(i)->GetCurrentStrategy(), Game::AI::kGolem);
        ASSERT_STREQ(three.Of(i)->CurrentTaskName(), "ProtectEntityTask");
    }
    const auto& asked = Game::Sound::AskManager::Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].entity, three.heroes[0]);
    EXPECT_EQ(asked[0].reply, eTag("assign_leader"));
}

TEST(PartyTest, RemovingTheLeaderMakesTheNextRankLeadAndGoesBackToEveryday)
{
    ThreeHeroes three;
    // Drops the reply asked for when the party was bound, so the single one found below belongs to
    // the new leader.
    Game::Sound::AskManager::Clear();
    PartsEvents removed(Party::kMemberRemoved);
    EXPECT_TRUE(three.party.RemoveMember(three.heroes[0]));
    EXPECT_EQ(Layout(three.party.partyData, three.heroes), "1* 2 - - ");
    EXPECT_EQ(removed.values, std::vector<int>{4});
    const auto& asked = Game::Sound::AskManager::Asked();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].entity, three.heroes[1]);
    EXPECT_EQ(asked[0].reply, eTag("assign_leader"));
    // Hero 1 was a follower under "golem"; leading now, it has nobody to follow and returns to
    // "everyday". Hero 2 stays a follower.
    EXPECT_EQ(three.Of(1)->GetCurrentStrategy(), Game::AI::kEveryday);
    EXPECT_EQ(three.Of(2)->GetCurrentStrategy(), Game::AI::kGolem);
    EXPECT_FALSE(three.party.RemoveMember(three.heroes[0]));
}

TEST(PartyTest, AMissingLeaderIsWarnedAndNothingIsBound)
{
    PartyWorld world;
    xTest::eConsoleCapture console;
    Party party(1, PartyData());
    party.CheckLeader();
    EXPECT_TRUE(party.IsEmpty());
    EXPECT_NE(console.Text().find("Party leader not found"), std::string::npos) << console.Text();
}

// The leader stands at the origin, so a member's position gives its distance directly.
TEST(PartyTest, CatchUpStartsInTheFirstQuantAndHoldsBetweenTheRadii)
{
    ThreeHeroes three;
    xEntity::eEntity* member = three.heroes[1];
    Game::SpeedProperty::Create(member);
    const auto factor = [&] { return Game::SpeedProperty::Get(member)->SpeedFactor(); };
    // The first update answers at once.
    PartyWorld::Place(member, {15.0f, 0.0f});
    three.party.UpdateSpeeds();
    EXPECT_FLOAT_EQ(factor(), 1.5f);
    // Once armed, the timer spaces out the later updates, which is why each step below lets a
    // period pass first.
    EXPECT_TRUE(three.party.updateTimer.Armed());

    struct Step {
        Vec2 at;
        float factor;
    };
    // The rows depend on their order. At 12 the factor stays 1.5 because it was 1.5 at 15; at 10
    // it falls to 1; at 12 again it stays 1. The last row is 15 away, as 81 + 144 = 225, and
    // leaves the member sped up for the release below.
    const Step steps[] = {
        {{12.0f, 0.0f}, 1.5f}, {{10.0f, 0.0f}, 1.0f}, {{0.0f, 12.0f}, 1.0f},
        {{9.0f, 12.0f}, 1.5f},  // 15 in the plane
    };
    for (const Step& step : steps) {
        PartyWorld::Place(member, step.at);
        // A whole period: the update has come.
        three.world.Step(800);
        three.party.UpdateSpeeds();
        EXPECT_FLOAT_EQ(factor(), step.factor) << step.at.x << "," << step.at.y;
    }
    // Releasing the members leaves no speed-up behind.
    three.party.ReleaseMembers();
    EXPECT_FLOAT_EQ(factor(), 1.0f);
    EXPECT_EQ(three.Of(1)->partyId, -1);
    // The switch may still be waiting or already be made, so either one counts.
    EXPECT_EQ(three.Of(1)->GetNewStrategy() == Game::AI::kEveryday ||
                  three.Of(1)->GetCurrentStrategy() == Game::AI::kEveryday,
              true);
}

TEST(PartyTest, TheStoredFormComesBackAndSkipsWhatItCannotPlace)
{
    ThreeHeroes three;
    three.party.inBuilding = true;
    // The field needs an entity that can be found again by its id, and a hero serves for that.
    three.party.building = three.heroes[2];
    const std::string stored = xTest::Written([&](auto& w) { three.party.Store(w); }, 1024);
    Party loaded;
    xTest::eTextReader reader(stored);
    loaded.Load(reader.reader);
    EXPECT_EQ(xTest::Written([&](auto& w) { loaded.Store(w); }, 1024), stored);
    EXPECT_EQ(Layout(loaded.partyData, three.heroes), "0* 1 2 - ");

    // Index 7 lies outside the slots and an owner that names no entity
    // leaves a vacancy.
    xTest::eConsoleCapture console;
    Party broken;
    xTest::eTextReader bad("{id 2}{party_data {members {7 {rank 0}{owner 0x1}} {1 {rank 1}{owner 0xfff0}{is_leader 0}}}}");
    broken.Load(bad.reader);
    // The bad members are skipped one by one and don't stop the load, so the party's id still
    // arrives.
    EXPECT_EQ(broken.id, 2);
    EXPECT_TRUE(broken.IsEmpty());
    EXPECT_NE(console.Text().find("PartyData::Load() <slot index out of range, index 7>."), std::string::npos);
    EXPECT_NE(console.Text().find("PartyMember::Load() <owner not found, id 65520>."), std::string::npos)
        << console.Text();
}

}  // namespace
