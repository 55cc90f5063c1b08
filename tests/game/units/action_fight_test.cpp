// A fight of described actions, read from the two files and used through
// the units' action managers, each unit taking its best-scored action: a
// tower shooting a volley from its three loopholes, a hero whose blow
// around it taunts, throws and hurts the enemies near it, and a summoner
// whose pets come and go. A save in the middle of it, with the volley in
// flight and the thrown units in the air, reads back to the same text.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "../buildings/building_support.h"
#include "../support/action_fighters.h"
#include "../support/action_files.h"
#include "../support/action_table.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/notice_probe.h"
#include "../support/perk_table.h"
#include "../support/rpg_rows.h"
#include "base/global_module.h"
#include "game/ai/ai_placement.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/magic/magic_perks_storage.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_knockback.h"
#include "game/weapon/weapon_missile.h"
#include "io/repository.h"
#include "support/sdl_text.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::Knockback;
using Game::Missile;
using Game::UnitActions::ActionManager;

class ActionFightTest : public RepositoryTest {
protected:
    ActionFightTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/units/test_imp.def", "{entity {constrain zero}}");
        Write("d/entity/fx/test_arrow.def", "{entity {constrain zero}} {missile}");
        RulesEntry volley("Volley");
        volley.ranged = true;
        volley.values["used_skill"] = "missile";
        volley.extra = "<f_missile_velocity>20</f_missile_velocity>";
        RulesEntry whirl("Whirl");
        whirl.extra = "<f_aoe_radius>4</f_aoe_radius><f_mana_cost>10</f_mana_cost><f_cool_down>2</f_cool_down>";
        whirl.effects = "<s_taunt>x</s_taunt><s_knockback>x</s_knockback>";
        RulesEntry strike("Strike");
        RulesEntry call("Call");
        call.values["type"] = "none";
        call.values["location"] = "target";
        call.effects = "<Summon><s_name>test_imp</s_name><i_cap>2</i_cap><b_removePets>true</b_removePets></Summon>";
        Write("d/GameData/Units/Unit_Actions.xml", ActionFile({volley.Xml(), whirl.Xml(), strike.Xml(), call.Xml()}));
        Write("d/GameData/Units/Action_Effects.xml",
              ActionFile({PresentationEntry("volley", "", "<s_missile>test_arrow</s_missile>")}));
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        EXPECT_TRUE(ActionTable::Db().Load());
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        scene = std::make_unique<ExtenderScene>();
        Game::PerksStorage::Get();
        NorthAgainstSouth();
    }
    ~ActionFightTest() override { scene.reset(); }

    // A unit that can be thrown.
    xEntity::eEntity* Grunt(float x, float y)
    {
        xEntity::eEntity* unit = ActionFighter(*scene, "south", x, y, false, 0.0f, {"simulator", "test_knockback"});
        ExtenderScene::Bones(unit, {"root"});
        return unit;
    }
    // A tower of the north at its second level, its loopholes of the levels
    // 0 to 2 and a weapon of three guns enchanted with "sting".
    xEntity::eEntity* Tower()
    {
        xEntity::eEntity* tower = scene->Entity({"test_building", "health", "test_nationality", "test_rpg", "level",
                                                 "test_inventory", "actionmanager"},
                                                false);
        Homeland(tower, "north");
        BuildingWorld::Level(tower, 2);
        ExtenderScene::Bones(tower, {"p_missile_l0", "p_missile_l1", "p_missile_l2"});
        tower->Spawn();
        Game::Health::Get(tower)->SetValue({500.0f, 0.0f, 500.0f}, true);
        Game::Test::OwnRow(tower).dps[1] = 10.0f;
        auto* weapon = static_cast<Game::Weapon*>(
            Game::Extender<Game::VhInventory>(tower)->AddItem(std::make_unique<Game::Weapon>(), false));
        weapon->gunsCount = 3;
        weapon->AddEnchant(eTag("sting"));
        return tower;
    }
    // The index of the unit's action of the highest score on the target
    // that may be used now, as a fighter chooses; -1 for none.
    static int Best(xEntity::eEntity* unit, xEntity::eEntity* target)
    {
        ActionManager* manager = ActionManager::Of(unit);
        int best = -1;
        float bestScore = -0.5f;
        for (size_t i = 0; i < manager->Actions().size(); ++i) {
            float score = -1.0f;
            if (manager->CanStartAction(int(i), target, score) && score > bestScore) {
                best = int(i);
                bestScore = score;
            }
        }
        return best;
    }
    static std::string Chosen(xEntity::eEntity* unit, xEntity::eEntity* target)
    {
        const int best = Best(unit, target);
        return best < 0 ? std::string() : std::string(ActionManager::Of(unit)->Action(size_t(best)).Name().str().c_str());
    }
    // Uses the unit's best action on the target; its name.
    static std::string Fight(xEntity::eEntity* unit, xEntity::eEntity* target)
    {
        const std::string name = Chosen(unit, target);
        EXPECT_TRUE(ActionManager::Of(unit)->StartAction(Best(unit, target), target)) << name;
        return name;
    }
    // The missiles in flight (not the copies read from a save).
    std::vector<Missile*> Missiles() const
    {
        std::vector<Missile*> missiles;
        for (xEntity::eEntity* entity : scene->scene.Entities())
            if (Missile* missile = entity && entity->Spawned() ? Game::Extender<Missile>(entity) : nullptr;
                missile && missile->active)
                missiles.push_back(missile);
        return missiles;
    }
    // The stored block of each: a knockback's as it differs from a fresh
    // one's.
    static std::string Block(const Missile* missile)
    {
        return xTest::Written([&](auto& w) { missile->Store(w, nullptr); }, 8192);
    }
    static std::string Block(const Knockback* knockback)
    {
        const Knockback fresh;
        return xTest::Written([&](auto& w) { knockback->Store(w, &fresh); }, 8192);
    }
    static std::string Block(const ActionManager* manager)
    {
        return xTest::Written([&](auto& w) { manager->Store(w, nullptr); }, 8192);
    }
    // The blocks of the volley's missiles, the thrown units' knockbacks and
    // the fighters' action managers.
    static std::string Saved(const std::vector<Missile*>& missiles, const std::vector<Knockback*>& knockbacks,
                             const std::vector<ActionManager*>& managers)
    {
        std::string text;
        for (const Missile* missile : missiles)
            text += Block(missile) + "\n";
        for (const Knockback* knockback : knockbacks)
            text += Block(knockback) + "\n";
        for (const ActionManager* manager : managers)
            text += Block(manager) + "\n";
        return text;
    }
    // Each block read into a fresh extender of an entity that is not
    // spawned, so that nothing of the copies takes part in the fight.
    template <class T>
    std::vector<T*> Copies(const std::vector<T*>& originals, std::initializer_list<const char*> extenders) const
    {
        std::vector<T*> copies;
        for (const T* original : originals) {
            T* copy = Game::Extender<T>(scene->Entity(extenders, false));
            xTest::eTextReader in(Block(original));
            copy->Load(in.reader);
            copies.push_back(copy);
        }
        return copies;
    }
    static float HealthOf(const xEntity::eEntity* unit) { return Game::Health::Get(unit)->Current(); }
    static float ManaOf(const xEntity::eEntity* unit) { return Game::Extender<Game::Mana>(unit)->Current(); }

    PerkTable perks{Perk("test_knockback", "", {Effect("knockback")}) + Perk("test_taunt", "", {Effect("taunted")}) +
                    Perk("sting", "<f_liveTime>100</f_liveTime>", {Effect("speed", "<f_value>1</f_value>")})};
    ActionTable actions;
    ReportRecorder reports;
    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(ActionFightTest, TowerHeroAndSummonerFightAndASaveInTheMiddleReadsBackTheSame)
{
    xEntity::eEntity* tower = Tower();
    xEntity::eEntity* hero = ActionFighter(*scene, "north", 20.0f, 0.0f, true, 50.0f);
    xEntity::eEntity* summoner = ActionFighter(*scene, "north", -20.0f, 0.0f, true);
    const std::vector<xEntity::eEntity*> grunts = {Grunt(21.0f, 0.0f), Grunt(20.0f, 2.0f), Grunt(18.0f, -1.0f)};
    xEntity::eEntity* runner = Grunt(0.0f, 15.0f);
    xEntity::eEntity* victim = Grunt(-20.0f, 6.0f);
    ASSERT_TRUE(ActionManager::Of(tower)->AddAction(eTag("volley")));
    for (const char* name : {"strike", "whirl"})
        ASSERT_TRUE(ActionManager::Of(hero)->AddAction(eTag(name)));
    ASSERT_TRUE(ActionManager::Of(summoner)->AddAction(eTag("call")));

    // The blow around the hero scores 10 a second times its three effects
    // and half again: above the strike's 10. Each grunt near is thrown and
    // keeps the rest of its hit for the landing.
    EXPECT_EQ(Fight(hero, grunts[0]), "whirl");
    EXPECT_EQ(ManaOf(hero), 40.0f);
    std::vector<Knockback*> thrown;
    for (xEntity::eEntity* grunt : grunts) {
        Knockback* knockback = Game::Extender<Knockback>(grunt);
        ASSERT_TRUE(knockback->active);
        ASSERT_EQ(knockback->damage.effects.size(), 2u);
        EXPECT_EQ(knockback->damage.effects[0].kind, Game::UnitActions::LogicEffectKind::Damage);
        EXPECT_EQ(knockback->damage.effects[1].kind, Game::UnitActions::LogicEffectKind::Taunt);
        EXPECT_EQ(HealthOf(grunt), 100.0f);
        Game::NC_WorkState(eTag("MASS_FLY"), 0).Send(grunt);
        EXPECT_TRUE(knockback->flying);
        thrown.push_back(knockback);
    }
    EXPECT_FALSE(Game::Extender<Knockback>(runner)->active);
    // Cooling down, the blow gives way to the strike.
    EXPECT_EQ(Chosen(hero, grunts[0]), "strike");

    // Three guns, three loopholes: three missiles, each with the hit and
    // the weapon's enchant.
    EXPECT_EQ(Fight(tower, runner), "volley");
    const std::vector<Missile*> volley = Missiles();
    ASSERT_EQ(volley.size(), 3u);
    for (const Missile* missile : volley) {
        ASSERT_EQ(missile->damages.size(), 1u);
        ASSERT_EQ(missile->damages[0].effects.size(), 2u);
        EXPECT_EQ(missile->damages[0].effects[1].kind, Game::UnitActions::LogicEffectKind::AddPerk);
        EXPECT_EQ(missile->damages[0].effects[1].name, eTag("sting"));
    }

    // Two pets, then the cap.
    EXPECT_EQ(Fight(summoner, victim), "call");
    EXPECT_EQ(Fight(summoner, victim), "call");
    const Game::UnitActions::UnitAction& call = ActionManager::Of(summoner)->Action(0);
    ASSERT_EQ(call.PetCount(), 2u);
    EXPECT_EQ(Chosen(summoner, victim), "");

    // The save in the middle of it all.
    const std::vector<ActionManager*> managers = {ActionManager::Of(tower), ActionManager::Of(hero),
                                                  ActionManager::Of(summoner)};
    const std::string saved = Saved(volley, thrown, managers);
    EXPECT_NE(saved.find("{flying}"), std::string::npos) << saved;
    EXPECT_NE(saved.find("cool_down"), std::string::npos) << saved;
    EXPECT_NE(saved.find("{pets 2 "), std::string::npos) << saved;
    const auto missileCopies = Copies(volley, {"missile"});
    const auto knockbackCopies =
        Copies(thrown, {"unit", "health", "level", "ideath.unitdeath", "simulator", "knockback"});
    const auto managerCopies = Copies(managers, {"actionmanager"});
    EXPECT_EQ(Saved(missileCopies, knockbackCopies, managerCopies), saved);

    // The volley lands: three hits of 10 and the enchant's perk.
    for (int i = 0; i < 100 && HealthOf(runner) > 70.0f; ++i)
        scene->Step(40);
    EXPECT_FLOAT_EQ(HealthOf(runner), 70.0f);
    EXPECT_TRUE(Game::RPGModule::Get(runner)->HasPerk(eTag("sting")));
    // Spent, the missiles go with the scene's next quant.
    scene->Step(40);
    EXPECT_TRUE(Missiles().empty());

    // The thrown grunts land (the next animation asked for ends a flight
    // still under way) and take the rest of their hits.
    for (xEntity::eEntity* grunt : grunts) {
        if (Game::Extender<Knockback>(grunt)->flying)
            Game::TagNotify(eTag("idle")).Send(grunt);
        EXPECT_FALSE(Game::Extender<Knockback>(grunt)->flying);
        EXPECT_FLOAT_EQ(HealthOf(grunt), 90.0f);
    }

    // The cool-down over, the blow is the best again and costs its mana.
    scene->Step(2000);
    EXPECT_EQ(Chosen(hero, grunts[0]), "whirl");
    Game::Extender<Game::Mana>(hero)->SetMana(9.0f);
    EXPECT_EQ(Chosen(hero, grunts[0]), "strike");

    // A pet gone leaves room for another; the action's removal takes the
    // pets along.
    xEntity::eEntity* survivor = call.Pet(1);
    xEntity::Delete(call.Pet(0), xEntity::DM_PLAIN);
    scene->Step(40);
    EXPECT_EQ(Fight(summoner, victim), "call");
    ASSERT_EQ(call.PetCount(), 2u);
    EXPECT_EQ(call.Pet(0), survivor);
    std::vector<NoticeProbe*> probes;
    for (xEntity::eEntity* pet : {call.Pet(0), call.Pet(1)})
        probes.push_back(static_cast<NoticeProbe*>(pet->ExtenderCreate("notice_probe")));
    ASSERT_TRUE(ActionManager::Of(summoner)->RemoveAction(eTag("call")));
    for (const NoticeProbe* probe : probes)
        EXPECT_EQ(probe->removes, 1);
}

}  // namespace
