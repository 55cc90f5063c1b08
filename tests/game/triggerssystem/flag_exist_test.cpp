// "Flag exist": the three variants' texts and summaries, and the flag test
// over a kingdom's rewards by tag, by prototype and by zone.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/terms/terms_flag_exist.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;
using Game::KingdomDescriptor;

// Tests a condition that holds when a kingdom has a flag of a given kind worth at least a given
// cost. The first test loads one condition object several times from property text and compares
// the keyword, summary and stored form it produces. The other tests share a fixture that builds
// two kingdoms, a zone and three flagged entities. One of them calls the static checks directly
// with a table of cases, and the last sends the same questions through script keywords, where
// argument types are checked too.
TEST(FlagExist, ANewConditionAndTheTextsAndSummariesOfItsVariants)
{
    // The condition is created by its display name, as a script would get it, and the unique_ptr
    // owns it. The cast proves the concrete type and gives access to Type(), while the text
    // helpers take the base reference.
    std::unique_ptr<xHelper::eScriptTerm> made(xHelper::eScriptTerm::IR_Create("Flag exist"));
    auto* flag = dynamic_cast<SC_FlagExist*>(made.get());
    ASSERT_NE(flag, nullptr);
    xHelper::eScriptTerm& term = *flag;
    // Type 1 is the tag variant, as the keyword below shows, and an unset kind is 0, which the
    // summary spells "attack".
    EXPECT_EQ(flag->Type(), 1);
    EXPECT_EQ(CommandCode(term), "{sc_flag_exist_tag 0 \"\" \"\" 0 \"\"}");
    EXPECT_EQ(CommandSummary(term), "F: attack; T: ; Z: ");

    // The keyword carries the kind as a number, 3 for fear, while the summary and the stored
    // properties keep the word. Cost and kingdom appear in the keyword but are left out of the
    // summary.
    LoadFrom(term, "{properties {type raw} {Flag_type fear} {Entities \"tower wall\"} {Zone gate} {Cost 12.5} "
                   "{Kingdom south}}");
    EXPECT_EQ(CommandCode(term), "{sc_flag_exist_raw 3 \"tower wall\" \"gate\" 12.5 \"south\"}");
    EXPECT_EQ(CommandSummary(term), "F: fear; R: tower wall; Z: gate");
    EXPECT_NE(Stored(term).find("{Flag_type fear}"), std::string::npos) << Stored(term);

    // No cost is given here and the keyword prints 0, so the 12.5 loaded for the raw variant does
    // not leak into this one.
    LoadFrom(term, "{properties {type zone} {Flag_type explore} {Zone gate} {Kingdom north}}");
    EXPECT_EQ(CommandCode(term), "{sc_flag_exist_zone 1 \"gate\" 0 \"north\"}");
    EXPECT_EQ(CommandSummary(term), "F: explore; Z: gate");

    // The zone prints empty although both earlier loads named "gate": values of the other variants
    // stay out of this text.
    LoadFrom(term, "{properties {type tag} {Flag_type protect} {Tag bridge}}");
    EXPECT_EQ(CommandCode(term), "{sc_flag_exist_tag 2 \"bridge\" \"\" 0 \"\"}");
    EXPECT_EQ(CommandSummary(term), "F: protect; T: bridge; Z: ");
}

// The north at war with the south. South's bridge, inside the gate zone,
// carries the order flag on which the north placed an attack order of 0;
// the north's fear flag of 20 stands outside the zone, the south's explore
// flag of 30 inside.
class FlagExistRun : public testing::Test {
protected:
    FlagExistRun()
    {
        // The kingdoms must exist before the rest of the setup, because the result of FindByName
        // below is dereferenced without a check.
        for (const char* name : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag(name)))->SetGold(100.0f);
        Game::Diplomacy::Get()->SetRelation(KingdomDescriptor(eTag("north")), KingdomDescriptor(eTag("south")),
                                            Game::Diplomacy::enemy);
        Game::Flags::FlagsObserver::Get()->Init();
        // The zone reaches 5 from the origin, so the entities at 0 and 2 are inside and the camp
        // at 50 is outside.
        MissionZone("gate", 0, 0, 5);

        xEntity::eEntity* bridge = At({"orderflag", "entitynationality"}, 0, "bridge");
        Homeland(bridge, "south");
        bool first = false;
        Game::Kingdom& north = *Game::Kingdoms::Get()->FindByName("north");
        // A prize of 0 lets the cases tell an order worth nothing, which meets a cost of 0, from
        // no order at all, which counts as -1.
        EXPECT_TRUE(Game::Extender<Game::Flags::OrderFlagHolder>(bridge)->SetOrder(
            north, Game::Flags::OrderInfo(0.0f, bridge->Id(), north.Descriptor(), 2), first));
        Point(At({"fearflag"}, 50, "camp"), "north", 20.0f);
        Point(At({"exploreflag"}, 2, "scouts"), "south", 30.0f);
    }
    xEntity::eEntity* At(std::initializer_list<const char*> extenders, float x, const char* tag)
    {
        // Spawning is held back with false so that the entity already has its place when Spawn
        // runs. The tag and the observer's entry follow by hand, and the tests rely on both to
        // find the flag.
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(x, 0, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        xEntity::Tagged(entity, eTag(tag), true);
        Game::Flags::FlagsObserver::Get()->AddFlagged(entity);
        return entity;
    }
    // This has to return void, because ASSERT_NE leaves the function with a plain return when it
    // fails.
    static void Point(xEntity::eEntity* entity, const char* kingdom, float prize)
    {
        // An entity without the fear extender is taken to carry the explore one, so a new kind of
        // point flag needs its own branch here.
        auto* holder = dynamic_cast<Game::Flags::PointFlagHolder*>(entity->ExtenderFind(
            Game::Extender<Game::Flags::FearFlagHolder>(entity) ? "fearflag" : "exploreflag"));
        ASSERT_NE(holder, nullptr);
        // The kingdom is set first because the order below is built from the holder's own
        // descriptor.
        holder->kingdom = KingdomDescriptor(eTag(kingdom));
        holder->order = std::make_unique<Game::Flags::Order>(
            Game::Flags::OrderInfo(prize, entity->Id(), holder->kingdom, 2));
    }

    ExtenderScene scene;
};

TEST_F(FlagExistRun, TheFlagOfTheKindWorthTheCostToTheKingdom)
{
    enum Variant { kTag, kRaw, kZone };
    const struct {
        Variant variant;
        int kind;
        const char* what;
        const char* zone;
        float cost;
        const char* kingdom;
        bool holds;
    } cases[] = {
        // A reward of 0 counts at the cost 0; attack and protect read the
        // same order flag, whatever the order.
        {kTag, kFlagAttack, "bridge", "", 0.0f, "north", true},
        {kTag, kFlagProtect, "Bridge", "", 0.0f, "North", true},
        {kTag, kFlagAttack, "bridge", "", 1.0f, "north", false},
        // Nothing of the south's on the flag: -1, below any cost but -1.
        {kTag, kFlagAttack, "bridge", "", 0.0f, "south", false},
        {kTag, kFlagAttack, "bridge", "", -1.0f, "south", true},
        {kTag, kFlagExplore, "bridge", "", 0.0f, "north", false},
        {kTag, kFlagAttack, "bridge", "", 0.0f, "nowhere", false},
        {kTag, 7, "bridge", "", -5.0f, "north", false},
        {kTag, kFlagFear, "camp", "", 20.0f, "north", true},
        {kTag, kFlagFear, "camp", "", 20.5f, "north", false},
        {kTag, kFlagFear, "camp", "gate", 0.0f, "north", false},
        {kTag, kFlagFear, "camp", "moat", 0.0f, "north", true},
        // Every flag in the scene for an unknown zone, whatever the
        // prototypes; only those inside a zone found.
        {kRaw, kFlagFear, "whatever", "moat", 0.0f, "north", true},
        {kRaw, kFlagFear, "whatever", "gate", 0.0f, "north", false},
        {kRaw, kFlagExplore, "", "gate", 30.0f, "south", true},
        {kRaw, kFlagExplore, "", "gate", 30.0f, "", false},
        // A zone that is not there finds nothing.
        {kZone, kFlagAttack, "", "gate", 0.0f, "north", true},
        {kZone, kFlagAttack, "", "moat", 0.0f, "north", false},
        {kZone, kFlagAttack, "", "", -1.0f, "north", false},
        {kZone, kFlagFear, "", "gate", 0.0f, "north", false},
    };
    // The trace spells out the whole row, since a failure would otherwise show only two booleans.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " " + std::to_string(c.kind) + " " + c.what + " " + c.zone + " " +
                     std::to_string(c.cost) + " " + c.kingdom);
        // InZone takes no tag or prototypes, so the "what" column is ignored in kZone rows. The
        // cost comparison is inclusive: the fear flag of 20 holds at 20 and fails at 20.5. Kind 7
        // fails even at -5, which a value of -1 would have met, so an unknown kind is refused
        // whatever the cost.
        const bool holds = c.variant == kTag   ? SC_FlagExist::ByTag(c.kind, c.what, c.zone, c.cost, c.kingdom)
                           : c.variant == kRaw ? SC_FlagExist::ByRaw(c.kind, c.what, c.zone, c.cost, c.kingdom)
                                               : SC_FlagExist::InZone(c.kind, c.zone, c.cost, c.kingdom);
        EXPECT_EQ(holds, c.holds);
    }
}

TEST_F(FlagExistRun, TheKeywordsTakeTheCostAsAFloat)
{
    // A whole number is accepted where the cost is a float, so scripts may write 0 instead of 0.0.
    EXPECT_EQ(RunKeywords("{con {sc_flag_exist_tag 0 \"bridge\" \"\" 0 \"north\"}}"), "1\n");
    EXPECT_EQ(RunKeywords("{con {sc_flag_exist_raw 3 \"\" \"\" 19.5 \"north\"}}"), "1\n");
    // The explore flag of 30 lies in the zone but falls short of 31, so the keyword gives 0 and
    // not an error.
    EXPECT_EQ(RunKeywords("{con {sc_flag_exist_zone 1 \"gate\" 31 \"south\"}}"), "0\n");
    // The error counts arguments from one: kind, zone, then cost as expr3.
    const std::string wrong = RunKeywords("{con {sc_flag_exist_zone 1 \"gate\" \"much\" \"south\"}}");
    EXPECT_NE(wrong.find("sc_flag_exist_zone: type of expr3 is wrong <string> (req <float>)"), std::string::npos)
        << wrong;
}

}  // namespace
