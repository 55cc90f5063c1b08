// The target managers: each family's terms and task tables, the factors
// from the definitions and the editor, and the global weights' files.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ai/ai_allure_factors.h"
#include "game/ai/ai_hero_monster_target_manager.h"
#include "game/ai/ai_hero_target_manager.h"
#include "game/ai/ai_peasant_target_manager.h"
#include "game/ai/ai_taxer_target_manager.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_entity_prime_cost.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "io/repository.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/ai/task_ids.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace Game::AI;

// A map of one kingdom, "north", with units placed on the ground.
class AllureScene : public SafetyScene {
public:
    AllureScene() : north(Kingdom("north")) { Step(40); }

    // The placement is set before Spawn, so the entity already stands at its position when it
    // spawns. All tests place at height 0, which keeps the distances below plain ones on the
    // ground.
    xEntity::eEntity* Placed(float x, float y, std::initializer_list<const char*> extenders)
    {
        xEntity::eEntity* entity = Entity(extenders, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        return entity;
    }
    // A unit of the kingdom, its fatherland too, at the level (none: -1).
    xEntity::eEntity* Unit(float x, float y, int level)
    {
        // A negative level leaves the level extender out altogether, which is a different case
        // from a low level: the loot test uses it for an owner that has no level.
        xEntity::eEntity* unit = Placed(x, y, {"test_nationality", "test_unit"});
        auto* nationality = Game::Extender<Game::EntityNationality>(unit);
        nationality->SetKingdom(north);
        nationality->SetFatherLand(north);
        if (level >= 0) {
            auto* extender = static_cast<Game::Level*>(unit->ExtenderCreate("level"));
            extender->SetMaxLevel(30);
            extender->SetLevel(level);
        }
        return unit;
    }
    // A building with a home and a cash machine holding the money.
    xEntity::eEntity* Building(float x, float y, float money)
    {
        // The money goes into the tax account of the cash machine. The tax and theft terms are
        // tested through it, so a building made with 0 has a cash machine but nothing in it.
        xEntity::eEntity* building = Placed(x, y, {"home", "test_building"});
        auto* extender = Game::Extender<Game::Building>(building);
        extender->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
        extender->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, money);
        return building;
    }
    static void Cost(xEntity::eEntity* entity, float cost)
    {
        // Goes through the extender's own loader with a text such as "{cost 40.000000}". A second
        // call on the same entity replaces the cost: the loot test first sets 40 and later 0.
        Load(*entity->ExtenderCreate("entityprimecost"), ("{cost " + std::to_string(cost) + "}").c_str());
    }

    Game::KingdomDescriptor north;
    // The names must be registered before a manager is asked about them. The tests that rate
    // targets declare the scene first, so the ids are there before the managers and are withdrawn
    // after them.
    TaskIds ids{"PayDutyTask",      "CollectDutyTask", "GoSafetyBuildingTask", "RepairBuildingTask",
                "AttackQuest",      "ExploreQuest",    "TheftTask",            "AttackEntityTask",
                "CastingTask",      "BuffEntityTask",  "HealEntityTask",       "GoSafetyBuildingFearTask",
                "ProtectQuest",     "CollectLootTask", "AttackEntityInZoneTask"};
};

// Serves a manager as a behaviour's walk does.
struct Served : xRix::eServer {
    // Holds only a reference, so the manager has to outlive the wrapper. SetFloat builds one for a
    // single call.
    explicit Served(TargetManager& manager) : manager(manager) {}
    void RIX_Handle() override { manager.RIX_Handle(); }
    TargetManager& manager;
};

// Sets one value by its editor path, group and name joined by a slash, as in "Allure
// factors/cl_dist". True does not mean that the value was kept: a refused negative factor gives
// true as well, so callers check the field or the console.
bool SetFloat(TargetManager& manager, const char* name, float value)
{
    Served served(manager);
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    return xRix::xService::Set(&served, name, packed, &typeid(float));
}

// The reader is a local over the text, so an object can read from it only during this call. Keys
// missing from the text leave the object's fields as they were built.
void LoadText(Utility::ISDLSerialized& object, const std::string& text)
{
    xTest::eTextReader reader(text);
    object.Load(reader.reader);
}

// The owner stands at (10, 10). The loaded weights are 2 for distance and 0.5 for taxes, so each
// term shows its own factor in the sums.
TEST(TargetManagersTest, ATaxCollectorInsideItsHomeRatesIt10000PlusItsDistanceTerm)
{
    AllureScene scene;
    ReportRecorder reports;
    TaxerTargetManager manager;
    LoadText(manager, "{allurefactors {dist 2} {taxes 0.5}}");
    manager.owner = scene.Unit(10, 10, -1);
    xEntity::eEntity* home = scene.Building(13, 14, 40);  // 5 away
    xEntity::eEntity* other = scene.Building(10, 20, 300);
    // The distance is 10, times 2 gives -20; the 300 in the cash machine times 0.5 gives 150, so
    // 130 in all.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["PayDutyTask"], other), -20.0f + 150.0f);
    // From here the owner counts as inside its home, which changes the tax term of this building
    // only.
    Game::Extender<Game::Home>(home)->AddVisitor(manager.owner);
    // The 10000 takes the place of the money and is still weighted: 10000 * 0.5 = 5000, where the
    // 40 in the building would have given 20. The distance term stays, 5 * 2 = 10.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["CollectDutyTask"], home), -10.0f + 5000.0f);
    // Fleeing to the building is rated by distance alone; being inside adds nothing here.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["GoSafetyBuildingFearTask"], home), -10.0f);
    // Checked before the unknown id below, so that the one line expected at the end can come only
    // from that call.
    EXPECT_TRUE(reports.lines.empty());
    // Nothing is loaded into the second manager, so both weights are at their default of 1 and the
    // sum is 10000 - 5.
    TaxerTargetManager plain;
    plain.owner = manager.owner;
    EXPECT_FLOAT_EQ(plain.GetAllure(scene.ids["PayDutyTask"], home), 10000.0f - 5.0f);
    // An id outside the tax collector's table gives 0 and one report, even though other managers
    // know the same task.
    EXPECT_EQ(manager.GetAllure(scene.ids["TheftTask"], home), 0.0f);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{
                                 "AI/TargetManager/Managers/TaxerTargetManager(127) : Udefined task id [TheftTask]."}));
}

TEST(TargetManagersTest, APeasantRatesTheMissingBrownieAndItsOwnBuildingAt1000)
{
    AllureScene scene;
    PeasantTargetManager manager;
    // Both weights are set to odd values to show where they count: the 3 appears in the repair
    // rating, the 7 in neither of the ratings below.
    LoadText(manager, "{allurefactors {building 3} {dist 7}}");
    manager.owner = scene.Unit(0, 0, -1);
    xEntity::eEntity* building = scene.Building(0, 4, 0);
    Game::Extender<Game::Building>(building)->brownie.mood.SetValue(70);
    // The mood lacks 30 of 100, and 30 * 3 = 90. The distance of 4 takes no part in a repair.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["RepairBuildingTask"], building), 90.0f);
    // The distance counts once, as -4, and not as -28 with the loaded weight of 7.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["GoSafetyBuildingTask"], building), -4.0f);
    Game::Extender<Game::Home>(building)->AddVisitor(manager.owner);
    // Inside the building the rating is a flat 1000. It replaces the mood term and is not
    // multiplied by the building weight, which would give 3000.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["RepairBuildingTask"], building), 1000.0f);
}

TEST(TargetManagersTest, TheFlagValueTruncatesTheRewardAndCapsTheSharesAt20)
{
    AllureScene scene;
    HeroTargetManager manager;
    manager.owner = scene.Unit(0, 0, 15);
    struct Case {
        float reward;
        size_t takers;
        float value;
    };
    // For the owner of level 15 the divisor is 20 times the shares, and the shares are the takers
    // plus one. Two takers give 20 * 3 = 60; 25 takers would be 26 shares but stop at 20, so 400.
    // A reward of 0.9 truncates to 0 and is worth nothing.
    const Case cases[] = {{99.7f, 2, 99.0f / 60.0f}, {99.7f, 25, 99.0f / 400.0f}, {0.9f, 0, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(manager.FlagValue(c.reward, c.takers), c.value) << c.takers;
    EXPECT_NEAR(manager.FlagValue(99.7f, 2), 1.65f, 1e-6f);

    // The attack quest adds it at the flag, with the statue's weight.
    xEntity::eEntity* flag = scene.Placed(0, 3, {"test_order_flag"});
    auto* holder = Game::Extender<Game::Flags::OrderFlagHolder>(flag);
    // Taken by reference, so the reward and the takers set below land in the flag that the manager
    // reads.
    Game::Flags::Reward& reward = holder->flag.AttackReward(scene.north);
    reward.reward = 99.7f;
    // Two takers besides the owner repeat the first row of the table, so the flag is worth 1.65
    // again.
    reward.Take(scene.Unit(1, 1, 1));
    reward.Take(scene.Unit(2, 2, 1));
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["AttackQuest"], flag), -3.0f + 1.65f);
    // The statue is a property of the kingdom and weighs the flag's value alone: 1.65 * 1.2 =
    // 1.98, while the distance stays at -3.
    Game::Kingdoms::Get()->FindKingdom(scene.north.tag)->existStatue = true;
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["AttackQuest"], flag), -3.0f + 1.65f * 1.2f);
    // Only the attack reward was filled, so a protect quest at the same flag has nothing but its
    // distance term.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["ProtectQuest"], flag), -3.0f);
    // Casting has a fixed rating of 50, without distance, reward or statue.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["CastingTask"], flag), 50.0f);
}

TEST(TargetManagersTest, LootGrowsByTheRelationsOfTheTargetsClassesAndDangerDividesByAtLeastOne)
{
    AllureScene scene;
    HeroTargetManager manager;
    // The loot key and the plain relations are decoys: with 9 or 100 in the sums the expected
    // values below would not hold. The hero takes its weights from the keys with the cl_ prefix
    // and its loot from loot_relations.
    LoadText(manager, "{allurefactors {cl_loot 2} {loot 9} {cl_danger 0.5}}"
                      "{loot_relations \"Beast\" 3 \"undead\" 5 \"beast\" 7}{relations \"beast\" 100}");
    // "Beast" and "beast" are one tag, so three entries make two, and the first value, 3, stays
    // against the later 7.
    ASSERT_EQ(manager.lootRelations.size(), 2u);
    EXPECT_EQ(manager.lootRelations.at(eTag("beast")), 3.0f);
    xEntity::eEntity* beast = scene.Placed(0, 10, {"test_entity_classes"});
    Game::Extender<Game::EntityClasses>(beast)->Add(eTag("beast"));
    AllureScene::Cost(beast, 40);
    // Danger 8 at the target: the field's value for north there is -8.
    SafetyScene::Field().Emit(scene.north, beast->Position(), 1.0f, -8.0f, true);
    struct Case {
        int level;
        float allure;  // D + R + L
    };
    // Danger counts as (8 / level - 1) * 0.5 and not below 0; loot as 40 * 2 / (level + 5) * 3.
    // Level 4 gives 8 / 4 - 1 = 1, so -0.5, and 80 / 9 * 3, about 26.67. Without a level the
    // danger divides by 1, but the loot divides by 4, as if the level were -1.
    const Case cases[] = {
        {-1, -10.0f - 0.5f * 7.0f + 40.0f * 2.0f / 4.0f * 3.0f},  // no level: divides by 1
        {1, -10.0f - 0.5f * 7.0f + 40.0f * 2.0f / 6.0f * 3.0f},
        {4, -10.0f - 0.5f * 1.0f + 40.0f * 2.0f / 9.0f * 3.0f},
        {15, -10.0f + 40.0f * 2.0f / 20.0f * 3.0f},  // 8 / 15 - 1 below 0: no danger
    };
    for (const Case& c : cases) {
        // A new owner for each row at the same spot keeps the distance term at -10, so only the
        // level changes between rows.
        manager.owner = scene.Unit(0, 0, c.level);
        EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["AttackEntityTask"], beast), c.allure) << c.level;
    }
    // A buff is drawn to the danger; a loot of 0 gets no relation.
    manager.owner = scene.Unit(0, 0, 1);
    // The same 3.5 as in the row of level 1, but added instead of taken off, and without a loot
    // term.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["BuffEntityTask"], beast), -10.0f + 3.5f);
    AllureScene::Cost(beast, 0);
    // With the cost at 0 the loot term is gone as a whole and the relation of 3 adds nothing, so
    // distance and danger are left.
    EXPECT_FLOAT_EQ(manager.GetAllure(scene.ids["CollectLootTask"], beast), -10.0f - 3.5f);
}

TEST(TargetManagersTest, TheftHealAndTheMonsterHerosRelations)
{
    AllureScene scene;
    HeroTargetManager hero;
    hero.owner = scene.Unit(0, 0, 5);
    xEntity::eEntity* rich = scene.Building(0, 6, 10);
    // Both buildings cost 100 and stand 6 away, so the money in the cash machine is the only
    // difference: without it the cost alone earns no theft term.
    AllureScene::Cost(rich, 100);
    xEntity::eEntity* poor = scene.Building(6, 0, 0);
    AllureScene::Cost(poor, 100);
    EXPECT_FLOAT_EQ(hero.GetAllure(scene.ids["TheftTask"], rich), -6.0f + 10.0f);
    EXPECT_FLOAT_EQ(hero.GetAllure(scene.ids["TheftTask"], poor), -6.0f);

    xEntity::eEntity* friendUnit = scene.Unit(0, 8, 1);
    friendUnit->ExtenderCreate("health");
    // Health 30 of 120 is a quarter, and the missing 75 percent become 75 points against the
    // distance of 8.
    Game::Extender<Game::Health>(friendUnit)->SetValue(Utility::ValueBounds<float>(30, 0, 120), true);
    EXPECT_FLOAT_EQ(hero.GetAllure(scene.ids["HealEntityTask"], friendUnit), -8.0f + 75.0f);

    HeroMonsterTargetManager monster;
    // The monster hero also weighs distance by cl_dist and not by dist: 4 * 0.5 = 2. Unlike the
    // hero it takes the relation from the plain relations list.
    LoadText(monster, "{allurefactors {cl_dist 0.5} {dist 9}}{relations \"hero\" 2 \"unit\" 3}");
    monster.owner = scene.Unit(0, 0, 1);
    xEntity::eEntity* target = scene.Placed(0, 4, {"test_entity_classes"});
    Game::Extender<Game::EntityClasses>(target)->Add(eTag("hero"));
    AllureScene::Cost(target, 60);
    // Level 1 divides the cost by 6, and the relation of "hero" doubles it: 60 / 6 * 2 = 20. The
    // entry for "unit" stays out because the target has only the class "hero".
    EXPECT_FLOAT_EQ(monster.GetAllure(scene.ids["AttackEntityInZoneTask"], target), -2.0f + 60.0f / 6.0f * 2.0f);
    ReportRecorder reports;
    // Collecting loot is in the hero's table but not in this one, so it gives 0 and a report.
    EXPECT_EQ(monster.GetAllure(scene.ids["CollectLootTask"], target), 0.0f);
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{
                  "AI/TargetManager/Managers/HeroMonsterTargetManager(190) : Udefined task id [CollectLootTask]."}));
}

TEST(TargetManagersTest, TheEditorRefusesNegativeFactorsAndRelations)
{
    HeroTargetManager manager;
    // The relations are loaded first because the editor paths below are named after their entries,
    // such as "Loot relations/beast".
    LoadText(manager, "{loot_relations \"beast\" 2}{theft_relations \"chest\" 4}");
    xTest::eConsoleCapture console;
    struct Case {
        const char* name;
        float value;
        const char* warning;
    };
    // A null warning marks a value that must be taken. The 0 for "chest" sits on the bound, which
    // is inclusive.
    const Case cases[] = {
        {"Allure factors/cl_dist", -1.0f, "Invalid value, uses: (cl_dist >= 0.0f)"},
        {"Allure factors/cl_research", 3.0f, nullptr},
        {"Loot relations/beast", -2.0f, "Invalid relation, uses: (beast >= 0.0f)"},
        {"Theft relations/chest", 0.0f, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each row, or the warning of an earlier one would fail the rows that expect
        // none.
        console.Clear();
        ASSERT_TRUE(SetFloat(manager, c.name, c.value)) << c.name;
        if (c.warning)
            EXPECT_NE(console.Text().find(c.warning), std::string::npos) << console.Text();
        else
            EXPECT_EQ(console.Text().find("Invalid"), std::string::npos) << console.Text();
    }
    // A refused value leaves the old one in place: the default 1 here, and the loaded 2 for
    // "beast" below.
    EXPECT_EQ(manager.cl_dist, 1.0f);
    EXPECT_EQ(manager.cl_research, 3.0f);
    EXPECT_EQ(manager.lootRelations.at(eTag("beast")), 2.0f);
    EXPECT_EQ(manager.theftRelations.at(eTag("chest")), 0.0f);

    TaxerTargetManager taxer;
    console.Clear();
    // The editor calls the tax weight "taxer", while the definitions read it from the key "taxes".
    ASSERT_TRUE(SetFloat(taxer, "Allure factors/taxer", 4.0f));
    EXPECT_EQ(taxer.taxesFactor, 4.0f);
}

// The global weights are kept for the whole run once read. They are dropped before and after each
// test, so a test reads its own files and leaves nothing of them to the next.
class AllureFactorsTest : public RepositoryTest {
protected:
    AllureFactorsTest()
    {
        HeroAllureFactors::Forget();
        HeroMonsterAllureFactors::Forget();
    }
    ~AllureFactorsTest() override
    {
        HeroAllureFactors::Forget();
        HeroMonsterAllureFactors::Forget();
    }
    // Makes the temporary "res" folder the root of the repository, where the weights look for
    // their files.
    void Mount()
    {
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
};

TEST_F(AllureFactorsTest, TheFilesAreReadOnceAndTheHerosAreStoredResearchBeforeBuilding)
{
    // The keys are out of order and mixed with unknown ones, inside the block and after it. The
    // weight for theft stands behind the unknown "other" and must still arrive.
    Write("res/Set/AI_Hero_Allure_Factors.set",
          "{allure_factors {research 7} {dist 2} {building 6} {other 1} {theft 0.5}}{unknown 3}");
    // Folder and extension are written in another case than for the hero's file, and both files
    // are found.
    Write("res/set/ai_hero_monster_allure_factors.SET", "{allure_factors {danger_2 4}}");
    Mount();
    const HeroAllureFactors& hero = HeroAllureFactors::Instance();
    EXPECT_EQ(hero.dist, 2.0f);
    EXPECT_EQ(hero.theft, 0.5f);
    // A key left out of the file keeps the default of 1.
    EXPECT_EQ(hero.loot, 1.0f);
    EXPECT_EQ(HeroMonsterAllureFactors::Instance().danger_2, 4.0f);
    // The file changes after the first read, yet the next Instance call still gives 2: only Forget
    // would make it read again.
    Write("res/Set/AI_Hero_Allure_Factors.set", "{allure_factors {dist 5}}");
    EXPECT_EQ(HeroAllureFactors::Instance().dist, 2.0f);
    // The output has its own fixed order, whatever the order in the file. Defaults are written
    // too, and the unknown keys are gone.
    EXPECT_EQ(xTest::Written([&](auto& w) { hero.Store(w); }),
              "{allure_factors {dist 2}\r\n\t{loot 1}\r\n\t{danger_1 1}\r\n\t{danger_2 1}\r\n"
              "\t{flag_attack 1}\r\n\t{flag_protect 1}\r\n\t{flag_explore 1}\r\n\t{theft 0.5}\r\n"
              "\t{research 7}\r\n\t{building 6}\r\n}\r\n");
}

}  // namespace
