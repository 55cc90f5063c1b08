// Wands: the kind made for a spell's area, a point wand over an enemy, a
// friend and the fog, an area wand's circle, a locked wand, a cool-down
// greying the cursor, the holder's hold, and the area marker kept out of
// what the participants share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/aiming_caster.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/spell_table.h"
#include "app/scene_control.h"
#include "base/global_module.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_fog_flags.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_health.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_entity_selection_control.h"
#include "game/magic/magic_culldown_manager.h"
#include "game/magic/magic_cursor.h"
#include "game/magic/magic_spell_caster.h"
#include "game/magic/magic_wand.h"
#include "game/magic/magic_wand_cursor.h"
#include "game/magic/magic_wands.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_local_entities.h"
#include "tests/support/repository_fixture.h"
#include "ui/cursor.h"

namespace {

using Game::KingdomDescriptor;
using Game::Magic::MagicCursor;
using Game::Magic::WandHolder;

// West of x = -50 lies in fog.
class WestInFog : public xScene::xFog::eFog {
public:
    // The limit itself is clear: x = -50 is not fogged. The tests use -30 for clear ground and -80
    // for fog.
    bool PositionFogged(const Vec3& position) const override { return position.x < -50.0f; }
};

class WandTest : public ::testing::Test {
protected:
    // The global objects come first, because the kingdoms, the diplomacy and the control are
    // reached through them. Each kingdom gets 1000 gold against a spell cost of 10, so money does
    // not stand in the way of a cast. The enemy relation makes southern units valid targets for
    // the caster's spells.
    WandTest()
    {
        Game::Application::Instance().CreateGlobalObjects();
        for (const KingdomDescriptor* kingdom : {&north, &south})
            Game::Kingdoms::Get()->AddKingdom(*kingdom)->SetGold(1000.0f);
        Game::Diplomacy::Get()->SetRelation(north, south, Game::Diplomacy::enemy);
        xSceneControl::Current(Game::GameEntitySelectionControl::ir_info.key);
        control = Game::GameEntitySelectionControl::Current();
    }
    // The control is deselected before the object list that owns it is destroyed. After that the
    // saved fog maker is put back, and the loop takes off cursor locks that a test stopped half
    // way may have left.
    ~WandTest() override
    {
        xSceneControl::Current(nullptr);
        GlobalDestroy("app");  // the control list with its controls
        xScene::xFog::eFog::static_info.create = savedFog;
        while (xUi::xCursor::LockCount() > locks)
            xUi::xCursor::Unlock();
    }

    // Health is set after the spawn, so the unit is alive when a wand looks for targets.
    xEntity::eEntity* Unit(const char* kingdom, float x, float y)
    {
        xEntity::eEntity* unit =
            scene.Entity({"unit", "health", "ideath.unitdeath", "entitynationality"}, false);
        Homeland(unit, kingdom);
        const Vec3 at(x, y, 0.0f);
        unit->SetPlacement(&at, nullptr);
        unit->Spawn();
        Game::Health::Get(unit)->SetValue({100.0f, 0.0f, 100.0f}, true);
        return unit;
    }

    // Swaps in the test's fog while the members are being built. It has to stay declared before
    // the scene, which would otherwise create its fog with the original maker. The lambda returns
    // that maker for the destructor to restore.
    const decltype(xScene::xFog::eFog::static_info.create) savedFog = [] {
        const auto saved = xScene::xFog::eFog::static_info.create;
        xScene::xFog::eFog::static_info.create = []() -> xScene::eExtender* { return new WestInFog; };
        return saved;
    }();
    // Locks are counted from this value, because the cursor's count is shared and need not start
    // at zero.
    const int locks = xUi::xCursor::LockCount();
    // The areas of bolt and storm are both tiny, yet bolt becomes a point wand and storm an area
    // wand. The dividing line lies between 0.000005 and 0.00002, so a point spell need not have an
    // area of exactly zero.
    const SpellTable spells{
        SpellNode("bolt", "cost_money=\"10\"", "<conditions target=\"enemy\" area=\"0.000005\"/>") +
        SpellNode("storm", "cost_money=\"10\"", "<conditions target=\"enemy\" area=\"0.00002\" culldownTime=\"20\"/>") +
        SpellNode("quake", "cost_money=\"10\"", "<conditions target=\"enemy\" area=\"15\"/>")};
    ExtenderScene scene;
    const KingdomDescriptor north{eTag("north")};
    const KingdomDescriptor south{eTag("south")};
    Game::GameEntitySelectionControl* control = nullptr;
    AimingCaster caster;
};

TEST_F(WandTest, ASpellOfTheBookGetsAPointOrAnAreaWandByItsArea)
{
    // Stops here if the constructor could not select the game's control, which a wand needs.
    ASSERT_NE(control, nullptr);
    WandHolder held;
    ASSERT_TRUE(held.Create(&caster, "Bolt"));
    EXPECT_NE(dynamic_cast<Game::Magic::PointSpellWand*>(held.wand), nullptr);
    EXPECT_EQ(held.GetSpellTag(), eTag("bolt"));
    // A second wand drops the first.
    ASSERT_TRUE(held.Create(&caster, "storm"));
    EXPECT_NE(dynamic_cast<Game::Magic::AreaSpellWand*>(held.wand), nullptr);
    // One live wand and, on the next line, one extra lock show that replacing a wand also takes
    // down the cursor of the first.
    EXPECT_EQ(Game::Magic::Wands::Live().size(), 1u);
    EXPECT_EQ(xUi::xCursor::LockCount(), locks + 1) << "one cursor shown";
    held.Release(0);
    EXPECT_TRUE(Game::Magic::Wands::Live().empty());
    EXPECT_EQ(xUi::xCursor::LockCount(), locks);
    EXPECT_EQ(MagicCursor::Instance().state, MagicCursor::kOff);

    // Not in the book, or not the game's control: no wand.
    caster.spellBook.RemoveSpell(eTag("bolt"));
    // A failed Create leaves the holder empty. The two calls after it show that an empty holder
    // can be asked to cast and answers false.
    EXPECT_FALSE(held.Create(&caster, "bolt"));
    EXPECT_FALSE(held.CanCast());
    EXPECT_FALSE(held.Cast());
    xSceneControl::Current(nullptr);
    // "storm" is still in the book, so the null comes from the absent control alone.
    EXPECT_EQ(caster.CreateWand("storm"), nullptr);
}

TEST_F(WandTest, APointWandTargetsAnEnemyUnderTheMouseAndStopsOverFog)
{
    xEntity::eEntity* enemy = Unit("south", 30.0f, 5.0f);
    xEntity::eEntity* friendly = Unit("north", -30.0f, 5.0f);
    WandHolder held;
    ASSERT_TRUE(held.Create(&caster, "bolt"));
    Game::Magic::Wand& wand = *held.wand;
    ASSERT_NE(wand.cursor, nullptr);
    // Before the first Update no target has been looked for, and the cursor starts out as unable
    // to cast.
    EXPECT_EQ(MagicCursor::Instance().state, MagicCursor::kCannotCast);

    caster.point = Vec3(29.0f, 4.0f, 0.0f);
    control->underMouse = enemy;
    held.Update();
    EXPECT_EQ(wand.context.targets, std::vector<xEntity::eEntity*>{enemy});
    // The mouse is at 29 but the context takes the unit's own x of 30: with a valid target the
    // point moves onto it.
    EXPECT_EQ(wand.context.point.x, 30.0f);
    EXPECT_TRUE(wand.cursor->canCast);
    EXPECT_EQ(MagicCursor::Instance().state, MagicCursor::kCanCast);

    caster.point = Vec3(-29.0f, 4.0f, 0.0f);
    control->underMouse = friendly;
    held.Update();
    EXPECT_TRUE(wand.context.targets.empty());
    // A northern unit is no enemy, so it is not a target and the point stays where the mouse is.
    EXPECT_EQ(wand.context.point.x, -29.0f);
    EXPECT_FALSE(wand.cursor->canCast);
    EXPECT_EQ(MagicCursor::Instance().state, MagicCursor::kCannotCast);

    // Over fog the cursor keeps its state.
    control->underMouse = enemy;
    held.Update();
    // Makes sure the cursor can cast again before the move into fog. Otherwise a kept state could
    // not be told from a refusal.
    ASSERT_TRUE(wand.cursor->canCast);
    caster.point = Vec3(-80.0f, 0.0f, 0.0f);
    held.Update();
    // The enemy is still set as the unit under the mouse, but over fog it is not taken as a
    // target.
    EXPECT_TRUE(wand.context.targets.empty());
    EXPECT_EQ(wand.context.point.x, -80.0f);
    EXPECT_TRUE(wand.cursor->canCast);
    EXPECT_EQ(MagicCursor::Instance().state, MagicCursor::kCanCast);
    // Switching between the two cursor states swaps the picture and must not add locks.
    EXPECT_EQ(xUi::xCursor::LockCount(), locks + 1);
}

TEST_F(WandTest, AnAreaWandTakesTheValidEntitiesOfItsCircleAndALockedOneIgnoresTheMouse)
{
    xEntity::eEntity* near = Unit("south", 5.0f, 0.0f);
    xEntity::eEntity* other = Unit("south", 0.0f, -8.0f);
    Unit("south", 40.0f, 0.0f);
    Unit("north", 2.0f, 2.0f);
    WandHolder held;
    ASSERT_TRUE(held.Create(&caster, "quake"));
    Game::Magic::Wand& wand = *held.wand;
    held.Update();
    // The radius is 15. The units at distance 5 and 8 are taken and the one at 40 is outside. The
    // northern unit at (2, 2) is inside the circle but is no enemy.
    EXPECT_EQ(wand.context.targets, (std::vector<xEntity::eEntity*>{near, other}));
    EXPECT_TRUE(held.CanCast());
    EXPECT_TRUE(wand.cursor->canCast);

    // Locked: the mouse moves, the context stays.
    Game::Magic::SpellCastContext clicked = wand.context;
    // The lock is given a copy of the context, as a click would fix it. Updates then leave the
    // wand's targets and point alone.
    held.Lock(clicked);
    caster.point = Vec3(200.0f, 0.0f, 0.0f);
    held.Update();
    EXPECT_EQ(wand.context.targets.size(), 2u);
    EXPECT_EQ(wand.context.point.x, 0.0f);
    held.Unlock();
    held.Update();
    // After Unlock the next Update reads the mouse again. It is at x = 200, where nobody stands,
    // so the targets go.
    EXPECT_TRUE(wand.context.targets.empty());
    EXPECT_FALSE(wand.cursor->canCast);
}

TEST_F(WandTest, ASpellCoolingDownShowsTheCannotCastCursorWhereItCouldBeCast)
{
    xEntity::eEntity* near = Unit("south", 0.0f, 0.0f);
    (void)near;
    // The cool-down is started before the wand exists, so the first Update already has to show it.
    Game::Magic::CulldownManager::Get()->StartCooldown(eTag("storm"));
    WandHolder held;
    ASSERT_TRUE(held.Create(&caster, "storm"));
    caster.point = Vec3(0.0f, 0.0f, 0.0f);
    held.Update();
    // CanCast looks at the target and stays true during the cool-down; the cursor alone shows the
    // wait.
    EXPECT_TRUE(held.CanCast());
    EXPECT_FALSE(held.wand->cursor->canCast);
    EXPECT_EQ(MagicCursor::Instance().state, MagicCursor::kCannotCast);
    // The cool-down ends.
    scene.Step(20000);
    // The step of 20000 matches the spell's culldownTime of 20, so the scene counts in
    // milliseconds. The cursor is refreshed by Update.
    held.Update();
    EXPECT_TRUE(held.wand->cursor->canCast);
    EXPECT_EQ(MagicCursor::Instance().state, MagicCursor::kCanCast);
}

// A spell with an area marker, whose description is in the repository.
class WandMarkerTest : public RepositoryTest {
protected:
    // The marker's description is written and mounted before the scene is made, which is why the
    // scene is a pointer filled in here and not a plain member.
    WandMarkerTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/fx/area_marker.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
        Game::Application::Instance().CreateGlobalObjects();
        Game::Kingdoms::Get()->AddKingdom(KingdomDescriptor(eTag("north")))->SetGold(1000.0f);
        xSceneControl::Current(Game::GameEntitySelectionControl::ir_info.key);
        caster.spellBook.AddSpell(eTag("quake"));
    }
    // The scene goes last, after the controls and the cursor locks, but before the base class
    // takes down the repository.
    ~WandMarkerTest() override
    {
        xSceneControl::Current(nullptr);
        GlobalDestroy("app");  // the control list with its controls
        while (xUi::xCursor::LockCount() > locks)
            xUi::xCursor::Unlock();
        scene.reset();
    }

    const int locks = xUi::xCursor::LockCount();
    const SpellTable spells{SpellNode("quake", "cost_money=\"10\" cursor_cast_gfx=\"area_marker\"",
                                      "<conditions target=\"enemy\" area=\"20\"/>")};
    std::unique_ptr<ExtenderScene> scene;
    AimingCaster caster;
};

TEST_F(WandMarkerTest, TheAreaMarkerIsALocalEntityScaledToTheAreaTakingNoSharedIdOrDraw)
{
    xScene::eScene& current = scene->scene;
    const int usedIds = current.EntityIds().UsedCount();
    // A copy by value, so draws made later would show as a difference from it.
    const xRnd::eRandomizer before = *xRnd::randomizer;
    caster.point = Vec3(5.0f, 2.0f, 0.0f);
    {
        WandHolder held;
        ASSERT_TRUE(held.Create(&caster, "quake"));
        xEntity::eEntity* marker = held.wand->cursor->marker.Get();
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(current.LocalEntities().Holds(marker));
        // An area of 20 gives scale 2, a tenth of the area.
        EXPECT_FLOAT_EQ(marker->Scale(), 2.0f);
        EXPECT_TRUE(marker->Flag(Game::FogFlags::NotFogable()));
        caster.point = Vec3(-3.0f, 7.0f, 0.0f);
        held.Update();
        // The marker's position is read after both Update and Paint, so it must have followed the
        // mouse by then.
        held.wand->Paint();
        EXPECT_EQ(marker->Position().x, -3.0f);
        EXPECT_EQ(marker->Position().y, 7.0f);
    }
    // Checked after the inner block, when the holder and its marker are gone. Participants share
    // the ids and the random numbers, so a cursor shown on one machine must leave both as they
    // were.
    EXPECT_EQ(current.EntityIds().UsedCount(), usedIds);
    EXPECT_EQ(xRnd::randomizer->state, before.state);
    EXPECT_EQ(xRnd::randomizer->count, before.count);
}

}  // namespace
