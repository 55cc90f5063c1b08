// The destroyable-building sound group through a recording front (its
// damage states, destruction and stops, silenced or not), and the stored
// forms of sound groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/sound/sound_destroyable_group.h"
#include "game/sound/sound_generic_group.h"
#include "game/sound/sound_kinds.h"
#include "loombase/quant.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/recording_sound_front.h"
#include "tests/game/support/sound_group_text.h"

namespace {

using namespace Game::Sound;
using Strings = std::vector<std::string>;

class DestroyableGroupTest : public ::testing::Test {
protected:
    // The kind is written in its exact lower case, but the event "Building_Destroied" is found in
    // spite of its capitals. The entity is attached after loading, once the group exists.
    DestroyableGroupTest()
    {
        // Each event's sound is named by its number.
        LoadGroupText("{\"destroyable_building\" {Building_Destroied {desc {param {name \"6\"} {posi}}}} "
                      "{building_is_building {desc {param {name \"7\"} {posi} {looped}}}} "
                      "{building_75_live {desc {param {name \"14\"} {posi}}}} "
                      "{building_50_live {desc {param {name \"15\"} {posi}}}} "
                      "{building_25_live {desc {param {name \"16\"} {posi}}}} "
                      "{building_people_ambient {desc {param {name \"12\"} {posi}}}} "
                      "{unknown_event {desc {param {name \"x\"}}}}}",
                      slot, &muted);
        group().SetEntity(building);
    }
    DestroyableBGroup& group() { return static_cast<DestroyableBGroup&>(*slot); }

    ExtenderScene scene;
    xEntity::eEntity* building = scene.Entity({});
    // The group holds this flag's address, so a test can silence it at any time after loading.
    uint8_t muted = 0;
    // Declared before the slot and so destroyed after it: the group's descriptors may still hand
    // playing sounds to the front when they go.
    gameSound::RecordingFront front;
    std::unique_ptr<SoundGroup> slot;
};

TEST_F(DestroyableGroupTest, TheEightEntriesComeInOrderAndAnUnknownEventIsSkipped)
{
    std::vector<int> events;
    for (const DestroyableBGroup::Entry& entry : group().entries)
        events.push_back(entry.event);
    // The order is the group's own and neither that of the text nor ascending. Events 9 and 10
    // have entries although the text doesn't name them; their descriptors stay empty.
    EXPECT_EQ(events, (std::vector<int>{6, 7, 9, 10, 12, 16, 15, 14}));
    EXPECT_TRUE(group().Handles(kBuildingPeopleAmbient));
    EXPECT_FALSE(group().Handles(kChestOpening));
    EXPECT_EQ(group().Find(kBuildingDestroied)->desc.param.name, "6");
    EXPECT_TRUE(group().Find(kBuildingReadyIsSelected)->desc.param.name.empty());
}

TEST_F(DestroyableGroupTest, ADamageStateStopsTheOthersAndPlaysOnlyWhenItDoesNot)
{
    // The 75 state starts as 1. The 50 state frees it and starts as 2, and asking for the 50 state
    // again changes nothing while 2 plays.
    group().Play(kBuilding75Live, false);
    group().Play(kBuilding50Live, false);
    group().Play(kBuilding50Live, false);
    EXPECT_EQ(front.calls, (Strings{"3D 14 -> 1", "free 1", "3D 15 -> 2"}));
    // An instant play sounds whatever plays.
    group().Play(kBuilding50Live, true);
    EXPECT_EQ(front.calls.back(), "3D 15 -> 3");
}

TEST_F(DestroyableGroupTest, TheDestructionStopsEverySoundUnlessItAlreadyPlays)
{
    group().Play(kBuildingIsBuilding, false);
    group().Play(kBuildingPeopleAmbient, false);
    // Both running sounds are freed in the order of the entries before the destruction starts as
    // 3.
    group().Play(kBuildingDestroied, false);
    EXPECT_EQ(front.calls, (Strings{"3D 7 looped -> 1", "3D 12 -> 2", "free 1", "free 2", "3D 6 -> 3"}));
    group().Play(kBuildingPeopleAmbient, false);
    // Sound 3 still plays, so this second destruction does nothing at all: the ambient sound 4,
    // started after the first one, is not stopped.
    group().Play(kBuildingDestroied, false);
    EXPECT_EQ(front.calls.back(), "3D 12 -> 4");
}

TEST_F(DestroyableGroupTest, StoppingTheConstructionStopsTheDamageStatesEvenWhenSilenced)
{
    group().Play(kBuildingIsBuilding, false);
    // A damage state leaves the construction loop alone, so 1 and 2 play together.
    group().Play(kBuilding25Live, false);
    muted = 1;
    group().Play(kBuilding75Live, false);
    // While silenced, the group starts nothing and dumps nothing. The damage state 2 is freed even
    // so, but the construction loop 1 is not: it takes another Stop with the flag back at 0.
    group().Stop(kBuildingIsBuilding);
    EXPECT_EQ(front.calls, (Strings{"3D 7 looped -> 1", "3D 16 -> 2", "free 2"}));
    string dump = "x";
    group().Dump(dump);
    EXPECT_EQ(dump, "x");
    muted = 0;
    group().Stop(kBuildingIsBuilding);
    EXPECT_EQ(front.calls.back(), "free 1");
}

TEST_F(DestroyableGroupTest, ASoundPlayingBeforeTheFirstAttachmentRestartsAtTheEntity)
{
    std::unique_ptr<SoundGroup> copy;
    // The fixture's group already has its entity, so a clone without one is needed to see a first
    // attachment.
    CloneGroup(slot.get(), &muted, nullptr, copy);
    auto& cloned = static_cast<DestroyableBGroup&>(*copy);
    // This sound starts at the origin. Attaching the entity frees it and starts it anew as 2,
    // which leaves the entry active in the dump.
    cloned.Find(kBuildingPeopleAmbient)->desc.Play(false, Vec3());
    cloned.SetEntity(building);
    EXPECT_EQ(front.calls, (Strings{"3D 12 -> 1", "free 1", "3D 12 -> 2"}));
    string dump;
    cloned.Dump(dump);
    // Each entry takes a line in the group's order; the two blank ones are events 9 and 10, which
    // have no sound to name.
    EXPECT_EQ(dump,
              "\n [destroyable_building] \n  []6 [3D ]\n  []7 [looped 3D ]\n  \n  \n  []12 [3D active]\n  "
              "[]16 [3D ]\n  []15 [3D ]\n  []14 [3D ]\n  ");
}

TEST_F(DestroyableGroupTest, StoredFormsKeepTheTimerOnlyWhenItRunsAndNeverADestroyableGroup)
{
    EXPECT_EQ(StoredGroupText(slot.get()), "");
    EXPECT_EQ(StoredGroupText(nullptr), "");

    std::unique_ptr<SoundGroup> generic;
    // The second block is read as the timer whatever its name is, and is stored under "timer". The
    // range of 3 survives the round trip, while the rand of -2 comes back as -1.
    LoadGroupText("{\"generic\" {desc {template \"bell\"}} {whatever {range 3} {rand -2} {other 1}}}", generic,
                  &muted);
    const std::string timed = StoredGroupText(generic.get());
    EXPECT_NE(timed.find("timer"), std::string::npos) << timed;
    std::unique_ptr<SoundGroup> back;
    LoadGroupText(timed, back, &muted);
    auto& reloaded = static_cast<GenericGroup&>(*back);
    EXPECT_EQ(reloaded.desc.templateName, "bell");
    EXPECT_FLOAT_EQ(reloaded.period, 3.0f);
    EXPECT_FLOAT_EQ(reloaded.rand, -1.0f);

    // A negative period means that no timer runs, so the stored form leaves it out.
    reloaded.period = -1.0f;
    EXPECT_EQ(StoredGroupText(&reloaded).find("timer"), std::string::npos);
}

TEST_F(DestroyableGroupTest, KindNamesAreExactAndKindsWithoutGroupsSkipTheirBlock)
{
    struct Case {
        const char* text;
        int kind;  // -1: no group
    };
    // "behavior" and "attack_hit_material" are known kinds without a group, so their blocks are
    // passed over and the slot stays empty. Unknown names, "BEHAVIOR" among them, fall back to the
    // generic kind, even with no block behind them. An empty text makes no group.
    for (const Case& c : {Case{"{\"behavior\" {desc {template \"a\"}}}", -1},
                          Case{"{\"BEHAVIOR\" {desc {template \"a\"}}}", kGroupGeneric},
                          Case{"{\"attack_hit_material\" {x {y}}}", -1}, Case{"{\"nothing\"}", kGroupGeneric},
                          Case{"", -1}}) {
        std::unique_ptr<SoundGroup> group;
        LoadGroupText(c.text, group, &muted);
        EXPECT_EQ(group ? group->kind : -1, c.kind) << c.text;
    }
}

TEST_F(DestroyableGroupTest, AStoredPeriodBeyondTheClockIsHeldAtTheLongestDeadline)
{
    std::unique_ptr<SoundGroup> group;
    LoadGroupText("{\"generic\" {desc {template \"a\"}} {timer {range 1e12}}}", group, &muted);
    // The range of 1e12 is far above 2^32, while 4000000000 still fits in 32 unsigned bits.
    // Measuring from the current time keeps the result independent of where the clock stands.
    EXPECT_EQ(static_cast<GenericGroup&>(*group).timer.deadline - eQuantImpl::current, 4000000000u);
}

}  // namespace
