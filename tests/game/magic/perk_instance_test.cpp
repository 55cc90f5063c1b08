// Perk instances: their two timers over game time, the remove timer's
// restart, masks and inert instances, the state read from a due timer,
// and the perk list's stored form, comparison and copy.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/perk_table.h"
#include "game/magic/magic_perk_access.h"
#include "game/magic/magic_perk_instance.h"
#include "game/magic/magic_perk_instance_list.h"
#include "game/magic/magic_perks_storage.h"
#include "loombase/quant.h"
#include "support/sdl_text.h"

namespace {

using Game::PerkInstance;
using Game::PerkInstanceList;
using Game::PerkInstanceState;
using Game::PerkList;

// What the owner heard, by the millisecond of game time.
struct Owner : Game::PerkInstanceCallback {
    void OnPerkExpired(PerkInstance&) override { expired.push_back(Now()); }
    void OnPerkReactivate(PerkInstance&) override { reactivated.push_back(Now()); }
    // The scene's clock reads 1000 when the perks are made, so taking that off gives the
    // milliseconds since the start of the test.
    static uint32_t Now() { return eQuantImpl::current - 1000u; }
    std::vector<uint32_t> expired;
    std::vector<uint32_t> reactivated;
};

// The perk table is declared before the scene and so is destroyed after it: the descriptions
// outlive the storage and the instances that refer to them.
class PerkInstanceTest : public testing::Test {
protected:
    PerkInstanceTest()
        : perks(Perk("timed", "<f_liveTime>10</f_liveTime><f_period>2</f_period>",
                     {Effect("meleeskill", "<f_value>5</f_value>"), Effect("stun"), Effect("fx")}) +
                Perk("permanent", "", {Effect("fx"), Effect("tagname", "<s_tag>t</s_tag>")}) +
                Perk("short", "<f_liveTime>10</f_liveTime>", {Effect("kicked")}))
    {
        world->scene.GameMode(true);
    }
    Game::PerksStorage& Storage() { return *Game::PerksStorage::SE_Find(); }
    std::unique_ptr<PerkInstance> Make(const char* name) { return Storage().CreateInstance(eTag(name), owner); }
    // Quants of 500 ms for the seconds given.
    void Run(float seconds)
    {
        // Two quants to the second, with 0.5 added so the conversion rounds: 5.5 s gives 11
        // quants. The times used here are multiples of half a second, so a timer falls due exactly
        // on a quant.
        for (int i = 0; i < int(seconds * 2.0f + 0.5f); ++i)
            world->Step(500);
    }

    PerkTable perks;
    std::optional<ExtenderScene> world{std::in_place};
    Owner owner;
};

TEST_F(PerkInstanceTest, ATenSecondPerkOfPeriodTwoComesBackEveryTwoSecondsThenExpires)
{
    auto timed = Make("timed");
    // Slot 0 is the highest bit of the mask, so three effects fill the top three bits.
    EXPECT_EQ(timed->Mask(), 0xE0000000u);
    Run(14.0f);
    // The last reactivation and the expiry fall in the same quant at 10000. The run goes on for 4
    // s more, and nothing comes at 12000 because the expiry stops both timers.
    EXPECT_EQ(owner.reactivated, (std::vector<uint32_t>{2000, 4000, 6000, 8000, 10000}));
    EXPECT_EQ(owner.expired, (std::vector<uint32_t>{10000}));
    EXPECT_FALSE(timed->RemoveTimerRunning());
    EXPECT_FALSE(timed->ReactivateTimerRunning());
    EXPECT_EQ(timed->Mask(), 0u);
}

TEST_F(PerkInstanceTest, RestartingTheRemoveTimerGivesAFullLiveTimeAndLeavesThePeriod)
{
    auto timed = Make("timed");
    auto permanent = Make("permanent");
    Run(7.0f);
    // After 7 s, 3 of the 10 are left. The period last came round at 6 s, so its next turn is 1 s
    // away, and the restart must not move it.
    EXPECT_FLOAT_EQ(timed->CurrentState().remove, 3.0f);
    timed->RestartRemoveTimer();
    permanent->RestartRemoveTimer();
    EXPECT_FLOAT_EQ(timed->CurrentState().remove, 10.0f);
    EXPECT_FLOAT_EQ(timed->CurrentState().reactivate, 1.0f);
    // A perk without a live time has nothing to restart: its timer stays stopped, and a stopped
    // timer reads as -1.
    EXPECT_FALSE(permanent->RemoveTimerRunning());
    EXPECT_EQ(permanent->CurrentState().remove, -1.0f);
    Run(10.0f);
    // 7 s plus a full live time of 10 s. The old due time at 10000 no longer counts.
    EXPECT_EQ(owner.expired, (std::vector<uint32_t>{17000}));
}

TEST_F(PerkInstanceTest, ADueTimerNotYetFiredHasNoTimeLeftRatherThanAWrappedClock)
{
    auto timed = Make("timed");
    // The clock passes the due time before the storage's walk.
    eQuantImpl::current += 10500;
    const PerkInstanceState state = timed->CurrentState();
    EXPECT_EQ(state.remove, 0.0f);
    EXPECT_EQ(state.reactivate, 0.0f);
}

TEST_F(PerkInstanceTest, MasksKeepToTheDescriptionAndOnlyFxAndTagNamesAreInert)
{
    auto timed = Make("timed");
    timed->ClearEffect(2);
    EXPECT_EQ(timed->Mask(), 0xC0000000u);
    // Bits for slots the description leaves empty are dropped, so all ones come back as the three
    // effects. This also brings back the fx cleared above.
    timed->SetMask(0xFFFFFFFFu);
    EXPECT_EQ(timed->Mask(), 0xE0000000u);
    EXPECT_FALSE(timed->IsInert());
    timed->ClearEffect(0);
    timed->ClearEffect(1);
    // Only the fx is left.
    EXPECT_TRUE(timed->IsEffectActive(2));
    EXPECT_TRUE(timed->IsInert());
    EXPECT_TRUE(Make("permanent")->IsInert());
    // The tenth slot holds the lowest bit of the mask.
    std::array<Game::PerkEffect, Game::PerkDescription::kEffects> effects;
    // Slot n has the bit 31 - n, so slot 9 has bit 22, which is 0x00400000. The nine slots before
    // it stay empty and set no bit.
    effects[9].kind = eTag("stun");
    const Game::PerkDescription tenth(eTag("tenth"), effects, false, false);
    PerkInstance instance(tenth, owner);
    EXPECT_EQ(instance.Mask(), 0x00400000u);
    EXPECT_TRUE(instance.IsEffectActive(9));
    EXPECT_FALSE(instance.IsEffectActive(0));
    EXPECT_FALSE(instance.IsInert());
}

TEST_F(PerkInstanceTest, ANameNotListedGivesTheDummyAndTheScratchInstanceNeverTimes)
{
    auto ghost = Make("ghost");
    EXPECT_EQ(ghost->Description().name, eTag("dummy"));
    EXPECT_EQ(ghost->Mask(), 0u);
    EXPECT_TRUE(ghost->IsInert());
    // The reference stays bound to the one shared instance, so the later request for "ghost"
    // changes what this name shows.
    PerkInstance& probe = *Game::GetSharedPerkInstance(eTag("timed"));
    EXPECT_EQ(probe.Description().name, eTag("timed"));
    EXPECT_EQ(probe.Mask(), 0xE0000000u);
    EXPECT_FALSE(probe.RemoveTimerRunning());
    EXPECT_FALSE(probe.ReactivateTimerRunning());
    EXPECT_EQ(Game::GetSharedPerkInstance(eTag("ghost")), &probe);
    EXPECT_EQ(probe.Description().name, eTag("dummy"));
}

TEST_F(PerkInstanceTest, DefaultAndPartRunInstancesAreStoredAndLoadedBack)
{
    PerkList list;
    list.push_back(Make("timed"));
    list.push_back(Make("permanent"));
    list.push_back(Make("short"));
    list.push_back(Make("ghost"));
    // This takes the mask from 0xC0000000 to 0x80000000, which the stored text shows as the signed
    // number -2147483648.
    list[1]->ClearEffect(1);
    Run(5.5f);
    const std::string text = xTest::Written([&](auto& w) { PerkInstanceList::Store(w, list); });
    // Only what differs from the default is written: a full mask and a stopped timer leave no
    // entry. At 5.5 s the live time has 4.5 s left and the next reactivation, at 6 s, is 0.5 s
    // away.
    EXPECT_EQ(text, "{perkinstance \"timed\" {remove 4.5}\r\n\t{reactivate 0.5}\r\n}\r\n"
                    "{perkinstance \"permanent\" {mask -2147483648}\r\n}\r\n"
                    "{perkinstance \"short\" {remove 4.5}\r\n}\r\n"
                    "{perkinstance \"dummy\"}\r\n");

    PerkList back;
    back.push_back(Make("short"));
    Owner other;
    xTest::eTextReader reader(text + "{unknown 1}\r\n");
    PerkInstanceList::Load(reader.reader, back, other);
    // The list held "short" before the load. The stored "short" is read into that instance and the
    // other three go behind it, while the unknown entry is skipped, so there are four and not
    // five.
    ASSERT_EQ(back.size(), 4u);
    EXPECT_EQ(back[0]->Description().name, eTag("short"));
    EXPECT_EQ(back[1]->Description().name, eTag("timed"));
    EXPECT_EQ(back[2]->Mask(), 0x80000000u);
    EXPECT_EQ(back[3]->Description().name, eTag("dummy"));
    EXPECT_EQ(xTest::Written([&](auto& w) { PerkInstanceList::Store(w, list); }), text);
    // The order has turned by one through the instance that was there first: back[0] matches
    // list[2], back[1] matches list[0] and back[2] matches list[1].
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(PerkInstanceState::Equals(back[i]->CurrentState(), list[(i + 2) % 3]->CurrentState()))
            << i;
    // The first expiry 4.5 s on; the live time is 10 again after it.
    Run(4.5f);
    // One expiry, that of "timed". The "short" that was already in the list keeps the callback it
    // was made with, so its expiry at the same moment goes to the fixture's owner.
    EXPECT_EQ(other.expired, (std::vector<uint32_t>{10000}));
    EXPECT_EQ(other.reactivated, (std::vector<uint32_t>{6000, 8000, 10000}));
    EXPECT_EQ(back[1]->CurrentState().remove, -1.0f);
}

TEST_F(PerkInstanceTest, AListDiffersByCountNamesOrAnInstanceOutOfItsDefaultState)
{
    PerkList none;
    PerkList prototype;
    prototype.push_back(Make("short"));
    EXPECT_FALSE(PerkInstanceList::Differ(none, PerkList()));
    PerkList same;
    same.push_back(Make("short"));
    EXPECT_FALSE(PerkInstanceList::Differ(same, prototype));
    EXPECT_TRUE(PerkInstanceList::Differ(none, prototype));
    PerkList other;
    other.push_back(Make("timed"));
    EXPECT_TRUE(PerkInstanceList::Differ(other, prototype));
    Run(5.0f);
    // The prototype's instance has run down by the same 5 s, yet the lists differ: what counts is
    // that an instance has left its default state, not how the two compare.
    EXPECT_TRUE(PerkInstanceList::Differ(same, prototype));

    PerkList copies;
    // Both calls add to the end of the list. With false the copy takes over the 5 s that are left,
    // with true it starts again with the full 10.
    PerkInstanceList::CopyFrom(same, owner, copies, false);
    PerkInstanceList::CopyFrom(same, owner, copies, true);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_FLOAT_EQ(copies[0]->CurrentState().remove, 5.0f);
    EXPECT_FLOAT_EQ(copies[1]->CurrentState().remove, 10.0f);
}

TEST_F(PerkInstanceTest, AStoredNegativeTimeStopsItsTimer)
{
    PerkList list;
    xTest::eTextReader reader("{perkinstance \"timed\" {remove -1}\r\n\t{reactivate -1}\r\n}\r\n");
    PerkInstanceList::Load(reader.reader, list, owner);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0]->RemoveTimerRunning());
    EXPECT_FALSE(list[0]->ReactivateTimerRunning());
    // Longer than the live time of 10 s, so a timer still running would have expired by now.
    Run(12.0f);
    EXPECT_TRUE(owner.expired.empty());
}

}  // namespace
