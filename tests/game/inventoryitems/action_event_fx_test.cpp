// The visual effects of an action's events: the places whose event comes,
// Weapon's "root" at the weapon's point and Self's at the root, the arrows
// of a melee action none, a bone the entity lacks spawning nothing, and a
// ranged action's onApply effects shown when its missile's hits land.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/action_fighters.h"
#include "../support/action_files.h"
#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/rpg_rows.h"
#include "base/global_module.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_action_event_fx.h"
#include "game/units/units_action_manager.h"
#include "game/utility/utility_entity.h"
#include "io/repository.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_linker.h"
#include "tests/support/repository_fixture.h"

namespace {

using namespace Game::UnitActions;

// Gives each test a mounted directory with one effect, test_glow, and a scene with two bare
// entities. The actor has a skeleton with two bones under its root; the target has none until a
// test creates it. Some tests fill the action data by hand and call the effect functions directly,
// the others load an action from files and let the action manager run it.
class ActionEventFxTest : public RepositoryTest {
protected:
    ActionEventFxTest()
    {
        GlobalDestroy("mod");
        // The definition is written and mounted before the scene is made, so it is in place when
        // an effect of that name is spawned.
        Write("d/entity/fx/test_glow.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
        actor = scene->Entity({});
        target = scene->Entity({});
        actor->CreateSkeleton();
        for (const char* name : {"hand", "p_weapon"}) {
            auto* bone = new xBone::eBone;
            bone->Name(eTag(name));
            bone->LinkTo(actor->RootBone());
        }
    }
    // The actor a fighter of the north, the target one of the south at war
    // with it, each with full health; the actor deals 30 a blow.
    void Fighters(xEntity::eEntity* fighter)
    {
        // The war between the two sides is set up first, then each unit gets its side. The
        // extenders are added here and not when the entity is made, since the target comes bare
        // from the constructor and the fighter with its action manager alone.
        NorthAgainstSouth();
        for (xEntity::eEntity* unit : {fighter, target}) {
            for (const char* name : {"test_unit", "test_nationality", "test_rpg", "level", "test_inventory", "health"})
                unit->ExtenderCreate(name);
            Homeland(unit, unit == fighter ? "north" : "south");
            Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
        }
        // A blow of 30 is what brings the target from 100 to the 70 that the two tests of a whole
        // use expect.
        Game::Test::OwnRow(fighter).dps[0] = 30.0f;
    }
    // The bones at which effects hang on the entity, in link order.
    static std::vector<std::string> Attached(const xEntity::eEntity* entity)
    {
        std::vector<xEntity::eLinker*> links;
        Utility::CollectLinks(entity, 4, links);
        // A link at the root bone is written as "(root)" and not by the bone's name, so it can't
        // be mistaken for a link at some other bone that is called "root".
        std::vector<std::string> bones;
        for (const xEntity::eLinker* link : links)
            bones.push_back(link->UplinkBone() == entity->RootBone() ? "(root)" : link->UplinkBone()->Name().str());
        return bones;
    }

    // Held by pointer so that the constructor can mount the directory before the scene comes into
    // being.
    std::unique_ptr<ExtenderScene> scene;
    xEntity::eEntity* actor = nullptr;
    xEntity::eEntity* target = nullptr;
    ActionStaticData data;
};

// Collecting for OnStart takes the Self and Weapon places and passes over Target, which waits for
// OnApply: two requests, Self's first. The same bone name means different things by place: Self's
// request keeps "root", while Weapon's already reads "p_weapon" before anything is attached.
TEST_F(ActionEventFxTest, WeaponRootIsTheWeaponsPointAndSelfRootTheRoot)
{
    data.eventFx[int(ActionFxPlace::Self)] = {ActionEvent::OnStart, eTag("test_glow"), eTag("root")};
    data.eventFx[int(ActionFxPlace::Weapon)] = {ActionEvent::OnStart, eTag("test_glow"), eTag("root")};
    data.eventFx[int(ActionFxPlace::Target)] = {ActionEvent::OnApply, eTag("test_glow"), eTag()};
    FxAttachRequests requests;
    CollectEventFx(ActionEvent::OnStart, actor, target, data, {}, requests);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].bone, "root");
    EXPECT_EQ(requests[1].bone, "p_weapon");
    AttachEventFx(requests);
    EXPECT_EQ(Attached(actor), (std::vector<std::string>{"(root)", "p_weapon"}));
}

// A bone the skeleton lacks is not noticed while collecting: Self's request for "head_fx_point" is
// still made, and the effect is dropped when it should be attached. The Arrow place adds no
// request, because the list of missiles is empty.
TEST_F(ActionEventFxTest, AMeleeArrowFindsNoMissileAndAMissingBoneSpawnsNothing)
{
    data.eventFx[int(ActionFxPlace::Self)] = {ActionEvent::OnApply, eTag("test_glow"), eTag("head_fx_point")};
    data.eventFx[int(ActionFxPlace::Arrow)] = {ActionEvent::OnApply, eTag("test_glow"), eTag()};
    FxAttachRequests requests;
    CollectEventFx(ActionEvent::OnApply, actor, target, data, {}, requests);
    EXPECT_EQ(requests.size(), 1u);
    FireEvent(ActionEvent::OnApply, actor, target, data, {});
    EXPECT_TRUE(Attached(actor).empty());

    // An arrow per missile; an empty effect is skipped.
    data.eventFx[int(ActionFxPlace::Self)] = {ActionEvent::OnApply, eTag(), eTag("hand")};
    CollectEventFx(ActionEvent::OnApply, actor, target, data, {actor, nullptr, actor}, requests);
    EXPECT_EQ(requests.size(), 3u);
    // The actor stands in for its own missiles, so their effects can be read off it. It is listed
    // twice with a null between, and two effects hang at the end: the null gives none, and an
    // arrow without a bone name goes to the root.
    AttachEventFx(requests);
    EXPECT_EQ(Attached(actor), (std::vector<std::string>{"(root)", "(root)"}));
}

// The action manager shows the described effects of a melee use: the
// actor's at its start, the target's when it applies.
TEST_F(ActionEventFxTest, AMeleeUseShowsItsStartAndApplyEffects)
{
    Write("d/GameData/Units/Unit_Actions.xml", ActionFile({RulesEntry("Slash").Xml()}));
    Write("d/GameData/Units/Action_Effects.xml",
          ActionFile({PresentationEntry("slash", "", "",
                                        FxPlace("Self", "onStart", "test_glow", "hand") + FxPlace("Weapon") +
                                            FxPlace("Target", "onApply", "test_glow", "root") + FxPlace("Arrow"))}));
    // Mounted again once the two action files are written, ahead of the Load that reads them.
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    ActionTable actions;
    ASSERT_TRUE(ActionTable::Db().Load());
    xEntity::eEntity* fighter = scene->Entity({"actionmanager"});
    fighter->CreateSkeleton();
    auto* hand = new xBone::eBone;
    hand->Name(eTag("hand"));
    hand->LinkTo(fighter->RootBone());
    target->CreateSkeleton();
    target->ExtenderCreate("ideath.unitdeath");
    Fighters(fighter);
    auto* manager = ActionManager::Of(fighter);
    ASSERT_TRUE(manager->AddAction(eTag("slash")));
    // A melee use applies within this call. The scene is not stepped before the checks, yet the
    // target has lost its 30 and both effects hang already.
    ASSERT_TRUE(manager->StartActionByName(eTag("slash"), target));
    EXPECT_EQ(Attached(fighter), std::vector<std::string>{"hand"});
    EXPECT_EQ(Attached(target), std::vector<std::string>{"(root)"});
    EXPECT_FLOAT_EQ(Game::Health::Get(target)->Current(), 70.0f);
}

// A ranged use hands its onApply effects to its missile, which shows them
// when its hits land.
TEST_F(ActionEventFxTest, ARangedUsesApplyEffectsComeWithItsMissilesHits)
{
    Write("d/entity/fx/test_arrow.def", "{entity {constrain zero}} {missile}");
    RulesEntry rules("Shoot");
    // Set before the entry is turned into text below, otherwise the file would describe a melee
    // action.
    rules.ranged = true;
    Write("d/GameData/Units/Unit_Actions.xml", ActionFile({rules.Xml()}));
    Write("d/GameData/Units/Action_Effects.xml",
          ActionFile({PresentationEntry("shoot", "", "<s_missile>test_arrow</s_missile>",
                                        FxPlace("Self") + FxPlace("Weapon") +
                                            FxPlace("Target", "onApply", "test_glow", "root") + FxPlace("Arrow"))}));
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    ActionTable actions;
    ASSERT_TRUE(ActionTable::Db().Load());
    xEntity::eEntity* archer = scene->Entity({"actionmanager"});
    ExtenderScene::Bones(archer, {"p_missile"});
    target->CreateSkeleton();
    target->ExtenderCreate("ideath.unitdeath");
    // Ten away along x, so that the missile has a way to fly and the time between the shot and the
    // hit can be looked at.
    const Vec3 far(10.0f, 0.0f, 0.0f);
    target->SetPlacement(&far, nullptr);
    Fighters(archer);
    auto* manager = ActionManager::Of(archer);
    ASSERT_TRUE(manager->AddAction(eTag("shoot")));
    ASSERT_TRUE(manager->StartActionByName(eTag("shoot"), target));
    // The shot has been started but nothing has landed: unlike after the melee use, the target
    // shows no effect yet.
    EXPECT_TRUE(Attached(target).empty());
    // Stops at the first step that changes the target's health, so the effect checked below must
    // have come by the end of that same step. The limit of 50 steps turns a missile that misses
    // into a failed check instead of an endless loop.
    for (int i = 0; i < 50 && Game::Health::Get(target)->Current() == 100.0f; ++i)
        scene->Step(40);
    EXPECT_EQ(Game::Health::Get(target)->Current(), 70.0f);
    EXPECT_EQ(Attached(target), std::vector<std::string>{"(root)"});
}

}  // namespace
