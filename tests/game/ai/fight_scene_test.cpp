// The fight in a running scene, every unit with its real behaviour, sensor,
// attacker and actions: a monster that sees an enemy walks up to it and
// strikes it, a guard tower shoots an enemy within its reach.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/action_table.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/wars.h"
#include "base/global_module.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/gamestates/gamestates_application.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "geometry/matrix34.h"
#include "io/repository.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/scene_runner.h"
#include "../support/rpg_rows.h"

namespace {

// The entities of the map, by id.
constexpr uint16_t kMonster = 1;
constexpr uint16_t kVictim = 2;
constexpr uint16_t kTower = 3;
constexpr uint16_t kPrey = 4;

// A unit that stands and walks, with the level and RPG module a blow's
// damage is reckoned against; its kingdom is given at load.
std::string UnitDef(const std::string& more)
{
    return "{entity {constrain zero} {actor} {skeleton {animation {work_clip \"clip_a\"}}}}"
           " {\"ideath.unitdeath\"} {\"fsm.animationsfsm\" {start \"stand\"} {state \"stand\" {tag \"idle\"} {to \"walk\"}}"
           " {state \"walk\" {tag \"move\"} {to \"stand\"}} {statework \"walk\" {syncnotifystart \"MOVE_RESUME\"}"
           " {animname \"clip_a\"}} {statework \"stand\" {syncnotifystart \"MOVE_PAUSE\"} {animname \"clip_a\"}}}"
           " {unit} {test_nationality} {entityclasses \"unit\"} {health} {level}" +
           more;
}

// The wild's monster at the west with the north's victim 15 to its east;
// far off, the north's tower with the wild's prey 8 from it.
class FightSceneTest : public RepositoryTest {
protected:
    FightSceneTest()
    {
        GlobalDestroy("mod");
        // As the game starts: the visors of the definitions are made by the
        // application's factory.
        Game::Application::Instance().CreateGlobalObjects();
        // The claw deals the monster's melee skill at once; the shot flies
        // an arrow that deals the tower's missile skill where it lands.
        ActionTable::Row shot = ActionTable::Melee("shoot");
        shot.rules.ranged = true;
        shot.rules.values["used_skill"] = "missile";
        actions.Load({ActionTable::Melee("claw"), shot});
        // The missile a shot flies when its presentation names none.
        Write("d/Entity/Fx/human_arrow.def", "{entity {constrain zero}} {missile}");
        Write("d/Entity/Units/Monster.def",
              UnitDef(" {\"mover.footmover\" {pathprofile \"walk_foot\"}} {test_rpg} {test_inventory}"
                      " {vhsensor {viewradius 30} {visors {EnemyVisor}}} {attacker}"
                      " {actionmanager} {\"behaviour.heromonsterbehaviour\"}"));
        // Worth the monster's while: its loot outweighs the walk.
        Write("d/Entity/Units/Victim.def", UnitDef(" {test_rpg} {entityprimecost {cost 500}}"));
        Write("d/Entity/Units/Tower.def",
              "{entity {constrain zero} {actor}} {building} {\"ideath.buildingdeath\"} {test_nationality}"
              " {entityclasses \"building\" \"tower_guard\"} {health} {level} {vhsensor {visors {EnemyVisor}}}"
              " {test_rpg} {test_inventory} {test_imover} {attacker} {actionmanager}"
              " {\"behaviour.guardtowerbehaviour\"}");
        Write("d/Set/pp_profiles.set", "{\"walk_foot\" {radius 0.5} {terrains 0}}\n");
        Write("d/Set/Colliders.SET", "");
        Write("d/Entity/vhdummy.def", "{entity {constrain zero}}");
        std::string map = "{\"clippers\" {\"[auto]\" {world 0 0 160 160} {camera 0 0 160 160} {pather 0 0 160 160}"
                          " {haze 0 0 160 160}}}\n";
        const struct {
            const char* raw;
            float x, y;
        } placed[] = {{"Monster", 20, 20}, {"Victim", 35, 20}, {"Tower", 120, 120}, {"Prey", 128, 120}};
        for (const auto& entity : placed) {
            char block[128];
            std::snprintf(block, sizeof block, "{entity \"%s\" 0x%04x {position %g %g}}\n",
                          std::string(entity.raw) == "Prey" ? "Victim" : entity.raw,
                          unsigned(&entity - placed + 1), double(entity.x), double(entity.y));
            map += block;
        }
        Write("d/Map/Fight/MAP", map);
        Write("d/Map/Fight/Start.MI", "");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
    ~FightSceneTest() override
    {
        xScene::Close();
        GlobalDestroy("mod");
    }

    static xEntity::eEntity* Entity(uint16_t id) { return xEntity::Find(xEntity::eEntityId(id)); }
    static float HealthOf(uint16_t id) { return Game::Health::Get(Entity(id))->Current(); }
    static float Distance(uint16_t a, uint16_t b) { return (Entity(a)->Position() - Entity(b)->Position()).Norm(); }

    // The kingdoms and each entity's, given when the load has read the
    // entities, before they spawn; the fighters' reach and actions after.
    static void Dress()
    {
        DeclareWars({"north", "wild"});
        for (const auto& [id, kingdom] : {std::pair{kMonster, "wild"}, std::pair{kVictim, "north"},
                                          std::pair{kTower, "north"}, std::pair{kPrey, "wild"}})
            Homeland(Entity(id), kingdom);
    }

    void Arm() const
    {
        auto* monster = Game::RPGModule::Get(Entity(kMonster));
        Game::Test::OwnRow(monster).Distance.h2hDa = 1.5f;
        Game::Test::OwnRow(monster).dps[Game::kMeleeDamage] = 10.0f;
        Game::UnitActions::ActionManager::Of(Entity(kMonster))->AddAction(eTag("claw"));
        auto* tower = Game::RPGModule::Get(Entity(kTower));
        Game::Test::OwnRow(tower).Distance.dstDa = 20.0f;
        Game::Test::OwnRow(tower).Angle.dstDa = 7.0f;
        Game::Test::OwnRow(tower).dps[Game::kMissileDamage] = 5.0f;
        // The loophole the arrows leave from, 5 m up.
        xEntity::eEntity* post = Entity(kTower);
        if (!post->Skeleton())
            post->CreateSkeleton();
        auto* loophole = new xBone::eBone;
        loophole->Name(eTag("p_missile"));
        loophole->LinkTo(post->Skeleton());
        Matrix34 base = Matrix34::ID;
        base.Position() = Vec3(0.0f, 0.0f, 5.0f);
        loophole->MatrixBase(base);
        Game::UnitActions::ActionManager::Of(Entity(kTower))->AddAction(eTag("shoot"));
        for (uint16_t id : {kVictim, kPrey})
            Game::Health::Get(Entity(id))->SetValue({100.0f, 0.0f, 100.0f}, true);
    }

    ActionTable actions;
    ReportRecorder reports;
    SettingOut dresser{&Dress};
};

TEST_F(FightSceneTest, AMonsterWalksToTheEnemyItSeesAndATowerShootsOneInReach)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("Fight:Start"));
    ASSERT_TRUE(Entity(kMonster) && Entity(kVictim) && Entity(kTower) && Entity(kPrey));
    Arm();
    const float start = Distance(kMonster, kVictim);
    run.Run(600);
    EXPECT_LT(Distance(kMonster, kVictim), start - 5.0f);
    EXPECT_LT(HealthOf(kVictim), 100.0f);
    EXPECT_LT(HealthOf(kPrey), 100.0f);
    // The tower stands where it was built.
    EXPECT_EQ(Entity(kTower)->Position().x, 120.0f);
    // Only the tower's stand-in mover, which a post never walks with, speaks.
    for (const std::string& line : reports.lines)
        EXPECT_EQ(line.rfind("AI/Chassis/IMover(", 0), 0u) << line;
}

}  // namespace
