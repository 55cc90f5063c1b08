// A played scene of magic from start to end: the north's player aims an
// area damage spell near his castle, locks it and sends the cast through
// the user-action layer; he pays the cost at the castle's price, the
// enemies lose health through their defence, the cool-down greys the
// cursor until it ends, and a tower's magic missile casts its spell on
// arrival. The same start gives the same end.
#include <gtest/gtest.h>

#include <vector>

#include "../support/aiming_caster.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/spell_table.h"
#include "app/scene_control.h"
#include "base/global_module.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_entity_selection_control.h"
#include "game/gui/gui_spell_cast_user_action.h"
#include "game/magic/magic_culldown_manager.h"
#include "game/magic/magic_cursor.h"
#include "game/magic/magic_missile.h"
#include "game/magic/magic_rpg_module.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_caster.h"
#include "game/magic/magic_wand.h"
#include "game/magic/magic_wand_cursor.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_player_manager.h"
#include "loombase/soft_link.h"
#include "ui/cursor.h"

namespace {

using Game::KingdomDescriptor;
using Game::Magic::MagicCursor;

// What one run leaves behind. The defaulted comparison compares the floats exactly, without a
// tolerance, so two runs have to agree to the last bit.
struct Outcome {
    std::vector<float> health;
    float gold = 0.0f;
    float experience = 0.0f;
    std::vector<int> cursorStates;
    bool operator==(const Outcome&) const = default;
};

// The members are built before the constructor's body runs, so the report recorder is listening
// while the spell table is set up, and the table is in place before the application's global
// objects are created.
class MagicSceneTest : public ::testing::Test {
protected:
    MagicSceneTest() { Game::Application::Instance().CreateGlobalObjects(); }

    // One run from the same start in a scene of its own.
    Outcome Run()
    {
        Outcome outcome;
        ExtenderScene scene;
        const KingdomDescriptor north{eTag("north")};
        const KingdomDescriptor south{eTag("south")};
        for (const KingdomDescriptor* kingdom : {&north, &south})
            Game::Kingdoms::Get()->AddKingdom(*kingdom)->SetGold(1000.0f);
        // Both spells are aimed at enemies, so without this relation the south's units would be no
        // targets for them.
        Game::Diplomacy::Get()->SetRelation(north, south, Game::Diplomacy::enemy);
        Game::PlayerManager& players = *Game::PlayerManager::Get();
        players.SetCurrentPlayer(players.CreatePlayer("Ann", north));
        Game::BuildingObserver::Get()->Init();
        // The castle stands for the building named in the quake's cost_dependees. Its distance
        // from the aimed point decides the price, so it needs the class "castle", the north as its
        // owner and a finished state before it is handed to the observer.
        xEntity::eEntity* castle = scene.Entity({"entitynationality", "entityclasses", "building"}, false);
        Homeland(castle, "north");
        const Vec3 home(0.0f, 0.0f, 0.0f);
        castle->SetPlacement(&home, nullptr);
        castle->Spawn();
        Game::Extender<Game::EntityClasses>(castle)->Add(eTag("castle"));
        Game::Extender<Game::Building>(castle)->in_build = false;
        Game::BuildingObserver::Get()->Add(castle);
        // Nationality and placement are set before the spawn, health and defence after it. The
        // same defence goes to the three damage kinds, so the result does not hang on which kind a
        // spell uses.
        const auto unit = [&](const char* kingdom, float x, float y, float defence) {
            xEntity::eEntity* made = scene.Entity(
                {"unit", "health", "level", "test_rpg", "ideath.unitdeath", "entitynationality"}, false);
            Homeland(made, kingdom);
            const Vec3 at(x, y, 0.0f);
            made->SetPlacement(&at, nullptr);
            made->Spawn();
            Game::Health::Get(made)->SetValue({200.0f, 0.0f, 200.0f}, true);
            for (int kind = 0; kind < 3; ++kind)
                Game::RPGModule::Get(made)->cash.SetDefence(kind, defence, nullptr, false);
            return made;
        };
        // Seen from the aimed point (5, 2), the first two enemies are about 1.4 away, inside the
        // quake's area of 5. The third is about 35 away, so the quake misses it and the missile
        // alone can hurt it.
        const std::vector<xEntity::eEntity*> enemies = {unit("south", 6.0f, 3.0f, 50.0f),
                                                        unit("south", 4.0f, 1.0f, 0.0f),
                                                        unit("south", 40.0f, 0.0f, 0.0f)};
        xEntity::eEntity* tower = unit("north", -5.0f, 0.0f, 0.0f);
        Game::Level::FromEntity(tower)->SetMaxLevel(100);
        Game::Kingdom& gold = *Game::Kingdoms::Get()->FindKingdom(north);
        // Notes the cursor's state at this moment. The order of the calls below is the order of
        // the list the test compares.
        const auto shown = [&] { outcome.cursorStates.push_back(MagicCursor::Instance().state); };

        xSceneControl::Current(Game::GameEntitySelectionControl::ir_info.key);
        AimingCaster player;
        player.spellBook.AddSpell(eTag("quake"));
        {
            Game::Magic::WandHolder held;
            EXPECT_TRUE(held.Create(&player, "quake"));
            // The point lies about 5.4 from the castle at the origin, inside the range from 0 to
            // 10 that carries the factor 0.5.
            player.point = Vec3(5.0f, 2.0f, 0.0f);
            held.Update();
            shown();
            // The player clicks: the context is locked, the cool-down starts
            // and the cast goes out as the player's action.
            held.Lock(held.Context());
            Game::Magic::CulldownManager::Get()->StartCooldown(held.GetSpellTag());
            // The action takes its tag, context and cost factor from the holder, so it is built
            // before the release.
            const Game::Ui::SpellCastUserAction action(
                held.GetSpellTag(), held.Context(),
                Game::Ui::SpellCostFactor(*held.wand->spell, north, held.Context().point));
            EXPECT_EQ(action.costFactor, 0.5f);
            // The action is recorded first and the record is then executed, so the cast passes
            // through the stored form instead of being called directly.
            EXPECT_TRUE(Game::ExecuteUserActionRecord(Game::RecordUserAction(action)));
            held.Release(0);
        }
        // Read right after the cast, before the missile flies, so it shows the quake's price
        // alone.
        outcome.gold = gold.Get(0);
        {
            // Cooling down: cannot cast, until it ends.
            Game::Magic::WandHolder held;
            EXPECT_TRUE(held.Create(&player, "quake"));
            held.Update();
            // The cool-down does not make CanCast false: the holder still answers yes here while
            // the cursor shows that casting is not possible.
            EXPECT_TRUE(held.CanCast());
            shown();
            // The quake's cool-down lasts 10 s. After 9000 ms the cursor is still grey, and the
            // 1000 ms that follow end it.
            scene.Step(9000);
            held.Update();
            shown();
            scene.Step(1000);
            held.Update();
            shown();
        }
        // The holder went out of scope with the block above, which switches the cursor off.
        shown();

        // The tower shoots a bolt at the far enemy.
        xEntity::eEntity* shot = scene.Entity({"magicmissile"});
        const Vec3 top(-5.0f, 0.0f, 3.0f);
        shot->SetPlacementMatrix(Matrix34(Matrix33::ID, top), nullptr);
        auto* missile = Game::Extender<Game::Magic::MagicMissile>(shot);
        missile->spellname = "bolt";
        Game::HitRecords hits;
        Game::HitInfo hit;
        // The tower is named as the archer, and the experience read at the end is the tower's.
        hit.archer = tower;
        hit.target = enemies[2];
        hits.TryPushBack(hit);
        missile->Setup(top, enemies[2], hits, 20.0f);
        // The soft link turns null once the missile's entity is gone, so the loop can ask for it
        // without touching a deleted object.
        const eSoftLink<xEntity::eEntity> flying(shot);
        // At most 200 quants of 40 ms, 8 s of game time, so a missile that never arrives fails the
        // check below instead of running on for ever.
        for (int quant = 0; quant < 200 && flying.Get(); ++quant)
            scene.Step(40);
        EXPECT_EQ(flying.Get(), nullptr) << "arrived";
        for (xEntity::eEntity* enemy : enemies)
            outcome.health.push_back(Game::Health::Get(enemy)->Current());
        outcome.experience = Game::Level::FromEntity(tower)->Experience();
        // The current control is cleared first, because the next line destroys the list that owns
        // it. The second run then starts without controls left from this one.
        xSceneControl::Current(nullptr);
        GlobalDestroy("app");  // the control list with its controls
        return outcome;
    }

    ReportRecorder reports;
    // The quake costs 100 before the castle's factor and the bolt has no price, so a single
    // payment is made in the run.
    const SpellTable spells{
        SpellNode("quake", "cost_money=\"100\"",
                  "<conditions target=\"enemy\" area=\"5\" culldownTime=\"10\"/>"
                  "<Blocks><DamageBlock><f_strength>100</f_strength></DamageBlock></Blocks>"
                  "<cost_dependees><s_a>castle</s_a></cost_dependees>") +
            SpellNode("bolt", "", "<conditions target=\"enemy\"/>"
                                  "<Blocks><DamageBlock><f_strength>30</f_strength></DamageBlock></Blocks>"),
        RangeNode(0, 10, 0.5f)};
};

TEST_F(MagicSceneTest, AnAimedCastIsPaidAtTheCastlesPriceHurtsThroughDefenceAndCoolsDownAndAMissileCasts)
{
    const int locks = xUi::xCursor::LockCount();
    const Outcome first = Run();
    // 1000 less 100 * 0.5.
    EXPECT_EQ(first.gold, 950.0f);
    ASSERT_EQ(first.health.size(), 3u);
    // Through a defence of 50 a damage of 100 takes 45; the far one is out
    // of the circle and takes the missile's 30.
    EXPECT_EQ(first.health[0], 155.0f);
    EXPECT_EQ(first.health[1], 100.0f);
    EXPECT_EQ(first.health[2], 170.0f);
    EXPECT_EQ(first.experience, Game::Magic::MagicMissile::kExperience);
    EXPECT_EQ(first.cursorStates, (std::vector<int>{MagicCursor::kCanCast, MagicCursor::kCannotCast,
                                                    MagicCursor::kCannotCast, MagicCursor::kCanCast,
                                                    MagicCursor::kOff}));
    EXPECT_EQ(xUi::xCursor::LockCount(), locks);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();

    // The second run shares the process and the global objects with the first. A cool-down, a lock
    // or gold carried over would make the outcomes differ.
    const Outcome second = Run();
    EXPECT_EQ(second, first);
}

}  // namespace
