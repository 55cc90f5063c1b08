// The mover interface's base and the paths finder with its distances.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "game/ai/ai_attacker.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_paths_finder.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_describe.h"
#include "loombase/randomizer.h"
#include "recording_mover.h"
#include "scene/entity/entity_api.h"
#include "scene/pp/pp_profiles.h"
#include "support/sdl_text.h"
#include "../support/rpg_rows.h"

namespace {

using Game::AI::eIMover;
using Game::AI::PathInfo;
using Game::AI::PathsFinder;

// Gives each test its own scene and a recorder of the reports made during it. The order of
// teardown matters here: the scene's entities have to be gone before the module that holds the
// profile table.
class MoverTest : public testing::Test {
protected:
    // The profile table goes with the scene's modules.
    ~MoverTest() override
    {
        // Members are destroyed only after this body has run, so without the reset the scene's
        // entities would still exist when the "scene" module is destroyed beneath them.
        scene_.reset();
        GlobalDestroy("scene");
    }
    // Held by pointer so that the destructor can end the scene early; a plain member would outlast
    // the destructor's body.
    std::unique_ptr<ExtenderScene> scene_ = std::make_unique<ExtenderScene>();
    // Bound to what scene_ points to, so it must be declared after scene_, and it must not be used
    // once the destructor has reset the pointer.
    ExtenderScene& scene = *scene_;
    ReportRecorder reports;
};

TEST_F(MoverTest, TheBaseReportsEveryMovementCallAndAnswersItsDefault)
{
    // A bare base object, attached to no entity and with nothing loaded, so each answer below is
    // the default of the class itself.
    eIMover mover;
    EXPECT_EQ(mover.GetRadius(), 0.0001f);
    EXPECT_TRUE(mover.SteerMode());
    EXPECT_STREQ(mover.Name(), "mover");
    EXPECT_STREQ(mover.FullName(), "mover");
    EXPECT_EQ(mover.SubName(), nullptr);
    EXPECT_EQ(mover.CreatePathHandle(), -1);
    EXPECT_FALSE(mover.IsExactPathExist(0));
    // The answers of these calls are not looked at; what counts is that each one adds its report.
    // The 0 stands for no created path, since CreatePathHandle has just answered -1.
    mover.GetPathState(0);
    mover.GetPathFlags(0);
    mover.SetPathFlags(0, 1);
    mover.SetPathDestination(0, Vec2(1.0f, 2.0f));
    mover.SetAttackDistance(0, 1.0f);
    mover.FindPath(0);
    mover.Move(0);
    mover.MoveStop(0);
    mover.ReleasePath(0);
    mover.IdleAgainStopMoving();
    // Listed in the order of the calls above, not by the number in brackets. That is why
    // IsExactPathExist comes second: it is called within an expectation before the getters.
    const std::vector<std::string> expected = {
        "AI/Chassis/IMover(52) : IMover::CreatePathHandle call!",
        "AI/Chassis/IMover(95) : IMover::IsExactPathExist call!",
        "AI/Chassis/IMover(63) : IMover::GetPathState call!",
        "AI/Chassis/IMover(69) : IMover::GetPathFlags call!",
        "AI/Chassis/IMover(75) : IMover::SetPathFlags call!",
        "AI/Chassis/IMover(80) : IMover::SetPathDestination call!",
        "AI/Chassis/IMover(85) : IMover::SetAttackDistance call!",
        "AI/Chassis/IMover(90) : IMover::FindPath call!",
        "AI/Chassis/IMover(101) : IMover::Move call!",
        "AI/Chassis/IMover(114) : IMover::MoveStop call!",
        "AI/Chassis/IMover(58) : IMover::ReleasePath call!",
        "AI/Chassis/IMover(120) : IMover::IdleAgainStopMoving call!",
    };
    // Compares the whole list, so a missing, repeated or reworded report fails, and so does any
    // report from GetRadius, SteerMode or the name getters, which were called first.
    EXPECT_EQ(reports.lines, expected);
    // The quiet ones.
    reports.lines.clear();
    // The recorder was emptied just above, so the final check for no lines covers only the calls
    // from here on.
    EXPECT_FALSE(mover.IsPathHandle(0));
    mover.SetPathLookAt(0, Vec2(0.0f, 0.0f));
    mover.Rotate(0);
    mover.SetMoveMode(Game::AI::MoveMode::Run);
    EXPECT_EQ(mover.GetSpeed(Game::AI::MoveMode::Walk), 1.0f);
    mover.SetFreezed(true);
    EXPECT_FALSE(mover.IsMoving());
    mover.OnSpeedChanged();
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(MoverTest, EveryMoverAnswersToOneFastIdAndAMissingOneIsReportedByTheCheckedForm)
{
    // The extender is a subclass under its own name, yet eIMover::Get must find it: the look-up
    // goes by the shared mover id rather than by the extender's name.
    xEntity::eEntity* unit = scene.Entity({"test_recording_mover"});
    xEntity::eEntity* bare = scene.Entity({});
    EXPECT_NE(eIMover::Get(unit), nullptr);
    EXPECT_EQ(eIMover::Get(bare), nullptr);
    EXPECT_EQ(eIMover::Get(nullptr), nullptr);
    // Checked before GetChecked is called, which shows that the plain look-up stays quiet for an
    // entity without a mover and for null.
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(eIMover::GetChecked(bare), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "AI/Chassis/IMover(41) : " + Utility::DescribeEntity(bare) +
                                    " - Cannot find 'Mover' extender. Check '.def' file for errors: expression "
                                    "failed: extender != NULL");
    Game::AI::DisableMoverSteer(unit);
    EXPECT_FALSE(eIMover::Get(unit)->SteerMode());
    Game::AI::EnableMoverSteer(unit);
    EXPECT_TRUE(eIMover::Get(unit)->SteerMode());
    // Nothing is asserted after these two calls: the test is that switching the steering of an
    // entity without a mover, or of null, simply returns.
    Game::AI::DisableMoverSteer(bare);
    Game::AI::DisableMoverSteer(nullptr);
}

TEST_F(MoverTest, ThePathProfileIsFoundByNameOrDefinedInlineAndCopiedToInstances)
{
    auto& profiles = xPather::eProfiles::Get();
    // Taken before either profile is added. The table may then grow by one or two, depending on
    // whether Mover_Known was already there, so the later check asks for at least one more.
    const size_t before = profiles.Profiles().size();
    if (!xPather::Profile("Mover_Known")) {
        auto known = std::make_unique<xPather::eProfile>("Mover_Known");
        known->radius = 0.75f;
        profiles.Add(std::move(known));
    }
    eIMover byName;
    // A name without a body refers to a profile already in the table, so this one must be added
    // before the load. The radius of 0.75 shows which profile was found.
    xTest::eTextReader named("{pathprofile \"Mover_Known\"}");
    byName.Load(named.reader);
    ASSERT_NE(byName.PathProfile(), nullptr);
    EXPECT_EQ(byName.GetRadius(), 0.75f);

    eIMover inlined;
    // A name with a body defines the profile on the spot. Loading also puts it in the shared
    // table: the look-up by name below must give the same pointer, not an equal copy.
    xTest::eTextReader defined("{pathprofile \"Mover_Inline\" {radius 0.25}}");
    inlined.Load(defined.reader);
    ASSERT_NE(inlined.PathProfile(), nullptr);
    EXPECT_EQ(inlined.PathProfile(), xPather::Profile("Mover_Inline"));
    EXPECT_EQ(inlined.GetRadius(), 0.25f);
    EXPECT_GE(profiles.Profiles().size(), before + 1);

    // Switched off before the instance is made, because true is the default: an instance that
    // failed to take over the flag would otherwise look right.
    inlined.SteerMode(false);
    eIMover instance;
    instance.MakeInstance(&inlined, 0);
    EXPECT_EQ(instance.PathProfile(), inlined.PathProfile());
    EXPECT_FALSE(instance.SteerMode());
}

// Adds helpers for units whose mover records the calls made to it, so that the tests can check
// what the finder asks for and in which order.
class PathsFinderTest : public MoverTest {
protected:
    // A unit with a recording mover of radius 0.5 (a profile of that radius).
    xEntity::eEntity* Walker(std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* unit = scene.Entity({"test_recording_mover"});
        for (const char* name : more)
            unit->ExtenderCreate(name);
        // Several walkers may be made in one test, and all share this profile. Only the first adds
        // it; later ones find it by name.
        if (!xPather::Profile("PathsFinder_Half")) {
            auto half = std::make_unique<xPather::eProfile>("PathsFinder_Half");
            half->radius = 0.5f;
            xPather::eProfiles::Get().Add(std::move(half));
        }
        xTest::eTextReader reader("{pathprofile \"PathsFinder_Half\"}");
        Mover(unit)->Load(reader.reader);
        return unit;
    }
    // The cast is unchecked, so pass only units that carry the recording mover; a unit with
    // another kind of mover would be misread.
    static RecordingMover* Mover(xEntity::eEntity* unit) { return static_cast<RecordingMover*>(eIMover::Get(unit)); }
};

TEST_F(PathsFinderTest, AUnitWithoutAMoverNeverRefusesATarget)
{
    xEntity::eEntity* unit = scene.Entity({});
    xEntity::eEntity* target = scene.Entity({});
    // With no mover there is nobody to ask for a path, so all three searches answer true and leave
    // the path as it was, index -1 included. A caller must not read the result as a path that was
    // filled in.
    PathsFinder finder(unit);
    EXPECT_FALSE(finder.Valid());
    PathInfo path;
    EXPECT_TRUE(finder.FindPath(target, path));
    EXPECT_TRUE(finder.FindPathToEntity(target, path));
    EXPECT_TRUE(finder.FindAttackPath(0, target, path));
    EXPECT_EQ(path.index, -1);  // untouched
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(PathsFinderTest, AFinderHoldsOneHandleAndAsksForAnExactPath)
{
    xEntity::eEntity* unit = Walker();
    xEntity::eEntity* target = scene.Entity({});
    const Vec3 at(3.0f, 4.0f, 0.0f);
    target->SetPlacement(&at, nullptr);
    RecordingMover* mover = Mover(unit);
    {
        // The inner scope ends the finder before the calls are compared, so that the release made
        // by its destructor is part of the list.
        PathsFinder finder(unit);
        EXPECT_TRUE(finder.Valid());
        EXPECT_EQ(finder.PathHandle(), 7);
        PathInfo path;
        // The mover now denies an exact path. The search answers false, yet the point and distance
        // are filled in all the same, so only the returned value tells whether the target can be
        // reached.
        mover->exists = false;
        EXPECT_FALSE(finder.FindPathToEntity(target, path));
        EXPECT_EQ(path.index, -1);
        EXPECT_EQ(path.point, Vec3(3.0f, 4.0f, 0.0f));
        // The target has no mover: the unit's radius alone.
        EXPECT_EQ(path.distance, 0.5f);
    }
    // One handle serves the finder from creation to release. Flags, destination and distance must
    // all be set before the question is asked, since the mover judges the path by them.
    const std::vector<std::string> expected = {"CreatePathHandle", "GetPathFlags",      "SetPathFlags 5",
                                               "SetPathDestination", "SetAttackDistance", "IsExactPathExist",
                                               "ReleasePath 7"};
    EXPECT_EQ(mover->calls, expected);
    EXPECT_EQ(mover->destination.x, 3.0f);
    EXPECT_EQ(mover->destination.y, 4.0f);
    EXPECT_EQ(mover->distance, 0.5f);
}

TEST_F(PathsFinderTest, ABuildingIsApproachedAtADrawnApproachPoint)
{
    xEntity::eEntity* building = scene.Entity({"test_building"});
    const Vec3 at(10.0f, 20.0f, 0.0f);
    building->SetPlacement(&at, nullptr);
    // Seeds the shared generator, while the copy below starts from the same state and foretells
    // its first draw. This holds only while MakePathInfo makes that draw first; another draw
    // before it would shift the index.
    const xRnd::eSeeded seeded(12345);
    xRnd::eRandomizer copy;
    copy.state = 12345;
    const int32_t drawn = int32_t(copy.Next() % 100000u);

    PathInfo path;
    // The index is drawn even though the building has no force points yet; the point then falls
    // back to the building's own position.
    Game::AI::MakePathInfo(building, path);
    EXPECT_EQ(path.index, drawn);
    EXPECT_EQ(path.point, Vec3(10.0f, 20.0f, 0.0f));  // no force points

    // The points come from the attack_p bones, and they are gathered on RebuildForcePoints, so
    // bones added later count only after that call.
    ExtenderScene::Bones(building, {"attack_p_a", "attack_p_b"});
    auto* extender = Game::Extender<Game::Building>(building);
    extender->RebuildForcePoints();
    const xBone::eBone* second = building->Skeleton()->Find(eTag("attack_p_b"));
    // Indices wrap around the number of points: with two points, 3 % 2 = 1 gives the second. This
    // is why a large drawn index can be stored as it is.
    EXPECT_EQ(extender->GetForcePointPosition(3), second->Position());
    // A negative index is the building itself, not a wrapped point.
    EXPECT_EQ(extender->GetForcePointPosition(-1), at);
    // The path still holds the drawn index from before, so -1 shows that a null target resets it.
    Game::AI::MakePathInfo(nullptr, path);
    EXPECT_EQ(path.index, -1);
}

TEST_F(PathsFinderTest, FightersMeetHalfwayAndBuildingsAddNoReach)
{
    xEntity::eEntity* unit = Walker({"test_rpg"});
    xEntity::eEntity* enemy = Walker({"test_rpg"});
    xEntity::eEntity* tower = Walker({"test_rpg", "test_entity_classes"});
    // The class tag is what makes the tower a building for the distances; it has no building
    // extender. Its reach of 100 is large so that it would stand out if it were counted.
    Game::Extender<Game::EntityClasses>(tower)->Add(eTag("building"));
    auto* own = Game::Extender<Game::RPGModule>(unit);
    Game::Test::OwnRow(own).Distance.h2hDa = 2.0f;
    Game::Test::OwnRow(own).Distance.h2hDe = 1.0f;
    Game::Test::OwnRow(own).Distance.dstDa = 10.0f;
    Game::Test::OwnRow(own).Distance.dstDe = 12.0f;
    auto* other = Game::Extender<Game::RPGModule>(enemy);
    Game::Test::OwnRow(other).Distance.h2hDa = 4.0f;
    Game::Test::OwnRow(other).Distance.h2hDe = 3.0f;
    Game::Test::OwnRow(other).Distance.dstDa = 20.0f;
    Game::Test::OwnRow(other).Distance.dstDe = 30.0f;
    Game::Test::OwnRow(Game::Extender<Game::RPGModule>(tower)).Distance.h2hDa = 100.0f;
    struct Case {
        const char* name;
        float (*distance)(const xEntity::eEntity*, const xEntity::eEntity*);
        xEntity::eEntity* target;
        float expected;
    };
    // Both radii are added, 0.5 + 0.5 = 1. Melee is 1 + (2 + 4) / 2 = 4 and its limit 1 + (1 + 3)
    // / 2 = 3; ranged is 1 + (10 + 20) / 2 = 16. The ranged limit matches 1 + 12 = 13, where
    // halving with the enemy's 30 would give 22. Against the tower the unit's reach counts in
    // full, 1 + 2 = 3, and with no target only its own radius is added, 2 + 0.5 = 2.5.
    const Case cases[] = {
        {"melee", &Game::AI::GetMeleeDistance, enemy, 4.0f},
        {"melee limit", &Game::AI::GetMeleeLimit, enemy, 3.0f},
        {"ranged", &Game::AI::GetRangedDistance, enemy, 16.0f},
        {"ranged limit", &Game::AI::GetRangedLimit, enemy, 13.0f},
        {"melee to a building", &Game::AI::GetMeleeDistance, tower, 3.0f},
        {"radii", &Game::AI::GetRadii, enemy, 1.0f},
        {"no target", &Game::AI::GetMeleeDistance, nullptr, 2.5f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.distance(unit, c.target), c.expected) << c.name;
}

TEST_F(PathsFinderTest, AnAttackPathTakesTheBestActionsDistance)
{
    // The archer and the target of one kingdom.
    Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
    xEntity::eEntity* archer = Walker({"test_rpg", "test_attacker", "test_unit", "actionmanager", "test_nationality"});
    // The target has neither a mover nor an rpg module, so it adds no radius and no reach, and the
    // distances below come from the archer alone.
    xEntity::eEntity* target = scene.Entity({"test_unit", "test_nationality"});
    Homeland(archer, "north");
    Homeland(target, "north");
    auto* rpg = Game::Extender<Game::RPGModule>(archer);
    Game::Test::OwnRow(rpg).Distance.h2hDa = 1.0f;
    Game::Test::OwnRow(rpg).Distance.dstDa = 9.0f;
    Game::Test::OwnRow(rpg).dps[0] = 1.0f;
    // Of kind 1 (help) the shot scores most; kind 2 (buff) has a melee action
    // only, and one that cannot act on the target (it serves its owner
    // alone). Each scores its skill factor.
    struct Row {
        const char* name;
        const char* alignment;
        const char* factor;
        bool ranged;
        const char* group;
    } const rows[] = {
        {"stab", "help", "2", false, "ally_unit"},
        {"shot", "help", "5", true, "ally_unit"},
        {"bash", "buff", "9", false, "ally_unit"},
        {"pray", "buff", "9", true, "self"},
    };
    std::vector<ActionTable::Row> described;
    for (const Row& row : rows) {
        described.push_back(ActionTable::Aligned(row.name, row.alignment, "attack", {row.group}));
        described.back().rules.extra = std::string("<f_skill_mod>") + row.factor + "</f_skill_mod>";
        described.back().rules.ranged = row.ranged;
    }
    ActionTable actions(described);
    auto* manager = Game::UnitActions::ActionManager::Of(archer);
    for (const Row& row : rows)
        ASSERT_TRUE(manager->AddAction(eTag(row.name)));
    RecordingMover* mover = Mover(archer);
    PathsFinder finder(archer);
    PathInfo path;
    // The shot's factor 5 beats the stab's 2, so the ranged reach is used: 9 + 0.5 = 9.5.
    EXPECT_TRUE(finder.FindAttackPath(1, target, path));
    EXPECT_EQ(mover->distance, 9.5f);
    // Both buffs have factor 9, but "pray" serves only its owner and drops out, which leaves the
    // melee reach: 1 + 0.5 = 1.5. Had "pray" been taken, the distance would be 9.5 again.
    EXPECT_TRUE(finder.FindAttackPath(2, target, path));
    EXPECT_EQ(mover->distance, 1.5f);
    // No action of the kind: false, the mover not asked.
    mover->calls.clear();
    EXPECT_FALSE(finder.FindAttackPath(3, target, path));
    EXPECT_TRUE(mover->calls.empty());
    EXPECT_TRUE(reports.lines.empty());

    // Without the attacker and the action manager: both reported, false.
    xEntity::eEntity* walker = Walker();
    // This unit has a mover, so the search goes past the early true and needs the two extenders.
    // The first one missing does not end the checks: both are reported, the attacker first.
    PathsFinder plain(walker);
    EXPECT_FALSE(plain.FindAttackPath(1, target, path));
    const std::string name = xEntity::Name(walker);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{
                                 "AI/PathsFinder/PathsFinder(95) : Cannot find Attacker extender for entity \"" +
                                     name + "\"",
                                 "AI/PathsFinder/PathsFinder(101) : Cannot find ActionManager extender for entity \"" +
                                     name + "\""}));
}

TEST_F(PathsFinderTest, TheAttackerAimsAtTheChestPointOrThePositionAndKeepsItsTarget)
{
    xEntity::eEntity* archer = scene.Entity({"test_attacker"});
    xEntity::eEntity* target = scene.Entity({});
    const Vec3 at(6.0f, 7.0f, 0.0f);
    target->SetPlacement(&at, nullptr);
    // Without a skeleton point to aim at, the entity's position is used; once the chest bone
    // exists, its position takes over.
    EXPECT_EQ(Game::Attacker::AimPoint(target), at);
    ExtenderScene::Bones(target, {"chest_fx_point"});
    EXPECT_EQ(Game::Attacker::AimPoint(target), target->Skeleton()->Find(eTag("chest_fx_point"))->Position());
    Game::Attacker* attacker = Game::Attacker::Get(archer);
    attacker->SetTarget(target, int32_t(Game::UnitActions::ActionAlignment::Buff));
    attacker->Start();
    EXPECT_EQ(attacker->Target(), target);
    EXPECT_EQ(attacker->Alignment(), int32_t(Game::UnitActions::ActionAlignment::Buff));
    EXPECT_TRUE(attacker->Attacking());
    // The archer has no action manager and so no actions to choose from; the answer is null even
    // with a target set and the attack started.
    EXPECT_EQ(attacker->BestAction(0, target), nullptr);
    EXPECT_EQ(Game::Attacker::Get(target), nullptr);
}

TEST(PathInfoTest, ThePathInfoStoresItsThreeKeysInOrderAndLoadsThosePresent)
{
    // The constructor takes the point first, then the index, then the distance, while the stored
    // text puts the index first.
    const PathInfo info(Vec3(1.5f, -2.0f, 3.0f), 4, 0.5f);
    const std::string text = xTest::Written([&](auto& w) { info.Store(w); });
    EXPECT_LT(text.find("index"), text.find("point"));
    EXPECT_LT(text.find("point"), text.find("distance"));
    PathInfo loaded;
    xTest::eTextReader reader(text);
    loaded.Load(reader.reader);
    EXPECT_EQ(loaded.index, 4);
    EXPECT_EQ(loaded.point, Vec3(1.5f, -2.0f, 3.0f));
    EXPECT_EQ(loaded.distance, 0.5f);
    // Only the distance is in the text, so the index must keep its default of -1: loading leaves
    // alone what the text does not name.
    PathInfo partial;
    xTest::eTextReader some("{distance 2.5}");
    partial.Load(some.reader);
    EXPECT_EQ(partial.index, -1);
    EXPECT_EQ(partial.distance, 2.5f);
}

}  // namespace
