// "Guard point": its two variants, their texts with the radii, and its
// keywords giving the chosen entities a guard point and its radii.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/convert.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/triggerssystem/commands/commands_make_guard_point.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_zones.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/scene_names.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Game::GuardPoint;
using namespace Game::TriggerSystem;

// The type chooses both the keyword's ending and the first letter of the summary: tag gives
// sc_guard_point_tag and "T:", name gives sc_guard_point_name and "N:".
TEST(MakeGuardPoint, ANewCommandIsTagAndTheRadiiAreWrittenAsFloats)
{
    SC_MakeGuardPoint command;
    EXPECT_STREQ(command.IR_Id(), "Guard point");
    EXPECT_EQ(CommandCode(command), "{sc_guard_point_tag \"\" \"\" 0 0}");
    EXPECT_EQ(CommandSummary(command), "T: ; Z: ");
    xRix::eBrowseItems names;
    GetChoiceNames(names, SC_MakeGuardPoint::kTypes, xRix::eItemsDefault);
    EXPECT_EQ(names.items, (strings{"tag", "name"}));

    // The type is read without regard to case and stored in lower case. A whole radius is written
    // without a fraction, 9 and not 9.0. The summary leaves both radii out.
    LoadFrom(command, "{properties {type NAME} {Name keep} {Zone gate} {Min_radius 2.5} {Max_radius 9}}");
    EXPECT_EQ(CommandCode(command), "{sc_guard_point_name \"keep\" \"gate\" 2.5 9}");
    EXPECT_EQ(CommandSummary(command), "N: keep; Z: gate");
    EXPECT_EQ(Stored(command), "{properties\r\n\t {type name}\r\n\t{Name keep}\r\n\t{Zone gate}\r\n\t"
                               "{Min_radius 2.5}\r\n\t{Max_radius 9}\r\n}\r\n");
    // The tag is set directly and the load that follows gives just the type, so "towers" has to
    // survive the switch of variant. The zone "gate" loaded for the name variant does not show in
    // the tag's summary.
    command.Tag().Value<GuardTag>() = "towers";
    LoadFrom(command, "{properties {type tag}}");
    EXPECT_EQ(CommandSummary(command), "T: towers; Z: ");
}

class MakeGuardPointRun : public testing::Test {
protected:
    MakeGuardPointRun()
    {
        // The towers all stand at y 50, so x decides: 50 is the middle of the zone, and 80 lies
        // well outside it.
        MissionZone("gate", 50, 50, 2);
    }

    // Each tower carries the tag "towers". One made without a name is not registered, so the name
    // keyword cannot find it.
    xEntity::eEntity* Tower(float x, const char* name = "")
    {
        xEntity::eEntity* tower = scene.Entity({});
        tower->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, 50, 0)), nullptr);
        xEntity::Tagged(tower, eTag("towers"), true);
        if (*name)
            names->Register(tower, "", name);
        return tower;
    }
    // Null means that the entity has no guard point, which is how the tests tell whether a command
    // reached it.
    static const GuardPoint* PointOf(const xEntity::eEntity* tower) { return Game::Extender<GuardPoint>(tower); }

    ExtenderScene scene;
    SceneNames names;
};

// A new guard point keeps its default angles; a second run changes only
// the radii, which are taken as given, in either order.
TEST_F(MakeGuardPointRun, AnEntityGetsAGuardPointAndASecondRunChangesOnlyTheRadii)
{
    xEntity::eEntity* tower = Tower(50);
    // The empty zone sets no limit, and "Towers" finds the tag "towers" without regard to case.
    RunKeywords("{sc_guard_point_tag \"Towers\" \"\" 3 12}");
    const GuardPoint* point = PointOf(tower);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->ZoneRadius(), 3.0f);
    EXPECT_EQ(point->GuardRadius(), 12.0f);
    // A point built by default supplies the expected angles, so the test holds no numbers of its
    // own for them.
    const GuardPoint fresh;
    EXPECT_EQ(point->DeltaAngle(), fresh.DeltaAngle());
    EXPECT_EQ(point->StartAngle(), fresh.StartAngle());

    // The guard is state that a replaced guard point would lose, so the count below shows that the
    // old one was kept. The guard is itself a tower with the tag, so the runs below reach it as
    // well.
    Game::Extender<GuardPoint>(tower)->AddGuard(Tower(80));
    // 9 and 2 are stored as given, neither swapped nor refused though the first is larger; two
    // zeros are accepted too.
    for (const auto& [min, max] : {std::pair{9.0f, 2.0f}, std::pair{0.0f, 0.0f}}) {
        // One text buffer serves every conversion: each is copied at once.
        const std::string low = ToString(min);
        const std::string high = ToString(max);
        RunKeywords("{sc_guard_point_tag \"towers\" \"\" " + low + " " + high + "}");
        // The address is the same after each run, so the pointer taken after the first run may
        // still be read.
        EXPECT_EQ(PointOf(tower), point);
        EXPECT_EQ(point->ZoneRadius(), min);
        EXPECT_EQ(point->GuardRadius(), max);
        EXPECT_EQ(point->Guards().size(), 1u);
    }
}

TEST_F(MakeGuardPointRun, AZoneChoosesOnlyTheEntitiesInsideItAndAnUnknownOneChoosesAll)
{
    xEntity::eEntity* inside = Tower(50, "keep");
    xEntity::eEntity* outside = Tower(80, "gatehouse");
    RunKeywords("{sc_guard_point_tag \"towers\" \"gate\" 1 6}");
    EXPECT_NE(PointOf(inside), nullptr);
    EXPECT_EQ(PointOf(outside), nullptr);
    // Both runs choose nobody: the gatehouse exists but stands outside the gate, and no entity is
    // called "nobody".
    RunKeywords("{sc_guard_point_name \"gatehouse\" \"gate\" 1 6}");
    RunKeywords("{sc_guard_point_name \"nobody\" \"\" 1 6}");
    EXPECT_EQ(PointOf(outside), nullptr);
    // The scene has no zone "moat", so the zone is disregarded and the gatehouse is reached in
    // spite of its place.
    RunKeywords("{sc_guard_point_name \"gatehouse\" \"moat\" 2 7}");
    ASSERT_NE(PointOf(outside), nullptr);
    EXPECT_EQ(PointOf(outside)->GuardRadius(), 7.0f);
    RunKeywords("{sc_guard_point_tag \"towers\" \"moat\" 4 8}");
    // The radius went from 1 to 4, so the unknown zone lets the tag keyword through as well.
    EXPECT_EQ(PointOf(inside)->ZoneRadius(), 4.0f);
}

// A radius that is no number is warned with its place and nothing changes.
TEST_F(MakeGuardPointRun, AnArgumentOfTheWrongTypeWarnsAndChangesNothing)
{
    xEntity::eEntity* tower = Tower(50);
    // The first three arguments are valid, yet no guard point is made: the fourth, counted as
    // expr4, stops the command before it touches the tower.
    const std::string console = RunKeywords("{sc_guard_point_tag \"towers\" \"\" 3 \"wide\"}");
    // The console text is searched and not compared whole, since the warning also carries its
    // place.
    EXPECT_NE(console.find("sc_guard_point_tag: type of expr4 is wrong <string> (req <float>)"), std::string::npos)
        << console;
    EXPECT_EQ(PointOf(tower), nullptr);
}

}  // namespace
