// The hero behaviour: its decision chains over its real task objects (steered
// through their answers), the crazy attack, the lost guild, the bottles, the
// answer to an attacker and its stored block.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/event_value.h"
#include "game/ai/ai_success.h"
#include "game/ai/behaviours/behaviours_hero_behaviour.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_basic_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity_api.h"
#include "tests/game/ai/answer_book.h"
#include "tests/game/ai/attack_answer.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AI::HeroBehaviour;
using Game::AI::kEveryday;

// A hero of "north" at the origin with a guild, and targets its tasks are
// told to find. The target manager rates a target by its distance alone,
// the farther the better.
struct HeroWorld {
    // The order matters: the kingdom has to exist before anything takes it as homeland, and the
    // guild before the hero can be given it as owner building.
    HeroWorld()
    {
        scene.scene.GameMode(true);
        SafetyScene::Kingdom("north");
        guild = Placed(0, 0, {"test_building", "ideath.buildingdeath", "test_nationality"});
        Homeland(guild, "north");
        // The hero is created unspawned, so that its homeland and the probe are in place before
        // Spawn runs and the probe can see what spawning sends.
        hero = scene.Entity({"ideath.unitdeath", "test_recording_mover", "test_unit", "test_nationality",
                             "test_entity_classes", "test_inventory", "behaviour.herobehaviour"},
                            false);
        Homeland(hero, "north");
        probe = NoticeProbe::On(hero);
        hero->Spawn();
        behaviour = Game::Extender<HeroBehaviour>(hero);
        // With a negative distance factor and no danger factor, a target at 20 outscores one at
        // 10. Tests that compare scores depend on exactly these two values.
        behaviour->cl_dist = -1.0f;
        behaviour->cl_danger = 0.0f;
        Game::Unit::SetOwnerBuilding(hero, guild);
    }

    // Placement comes before Spawn, so the entity enters the scene already standing at its point.
    // It faces along x and stands on the ground plane.
    xEntity::eEntity* Placed(float x, float y, std::initializer_list<const char*> extenders)
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        return entity;
    }
    // Gives the behaviour's own task object, not a copy, so its parameters can be read after a
    // decision. Callers cast it to the class that the id names.
    Game::AI::Task* Task(const char* id) const { return AnswerBook::Task(*behaviour, id); }
    // The task of the class finds the target (a new one 10 away by default).
    xEntity::eEntity* Answer(const char* id, xEntity::eEntity* target = nullptr)
    {
        // Every call without a target places a separate entity at the same spot. Default answers
        // therefore tie on distance but differ in identity; pass a target to make two tasks share
        // one.
        if (!target)
            target = Placed(10, 0, {});
        book.Answer(*behaviour, id, target);
        return target;
    }
    void Potion()
    {
        // The bag takes over the bottle through the unique pointer, so a test can't hold on to it
        // and has to look in the inventory afterwards.
        Game::Extender<Game::VhInventory>(hero)->AddItem(std::make_unique<Game::HealthPotion>(), true);
    }
    std::string Current() const { return AnswerBook::Current(*behaviour); }

    // Declared first, so it is built before the scene and destroyed after it. It can then record
    // reports made while the scene is set up or torn down.
    ReportRecorder reports;
    SafetyScene scene;
    AnswerBook book;
    // These raw pointers are filled in by the constructor and are never deleted here. They are for
    // use only while the scene above is alive.
    xEntity::eEntity* guild;
    xEntity::eEntity* hero;
    NoticeProbe* probe;
    HeroBehaviour* behaviour;
};

TEST(HeroBehaviourTest, EachChainStartsItsFirstAttemptThatFindsATarget)
{
    // One row is one decision: which motive, whether a health potion is carried, which tasks find
    // a target, and which task must be running afterwards.
    struct Case {
        bool work;
        bool potion;
        // The order of the names has no effect on the result, only the chain's own order has. In
        // the second row BuffEntityTask is listed before HealEntityTask, yet healing is started.
        std::vector<const char*> found;
        const char* started;
    };
    const Case cases[] = {
        {true, false, {"PayDutyTask", "HealEntityTask", "UndergoTreatmentTask", "AttackQuest"}, "PayDutyTask"},
        {true, false, {"BuffEntityTask", "HealEntityTask", "PurchaseTask"}, "HealEntityTask"},
        {true, false, {"BuffEntityTask", "UndergoTreatmentTask", "AttackQuest"}, "BuffEntityTask"},
        {true, false, {"UndergoTreatmentTask", "CollectLootTask"}, "UndergoTreatmentTask"},
        // A bottle in the bag spares the temple on a work decision only.
        {true, true, {"UndergoTreatmentTask", "CollectLootTask"}, "CollectLootTask"},
        {false, true, {"UndergoTreatmentTask", "PurchaseTask"}, "UndergoTreatmentTask"},
        {true, false, {"PurchaseTask", "GoSafetyBuildingTask"}, "SearchAdventureTask"},
        {true, false, {}, "SearchAdventureTask"},
        {false, false, {"PayDutyTask", "PurchaseTask", "GoSafetyBuildingTask"}, "PurchaseTask"},
        {false, false, {"AttackQuest", "GoSafetyBuildingTask"}, "GoSafetyBuildingTask"},
        {false, false, {"PayDutyTask", "AttackQuest", "SearchAdventureTask"}, "RandomWalkTask"},
    };
    for (const Case& c : cases) {
        // A fresh world for each row keeps answers, bottles and the running task of one decision
        // out of the next.
        HeroWorld world;
        for (const char* id : c.found)
            world.Answer(id);
        if (c.potion)
            world.Potion();
        // The motive picks the chain. PayDutyTask wins on work, but on relaxation it is passed
        // over even when it has a target, as the rows with PurchaseTask and RandomWalkTask show.
        if (c.work)
            world.behaviour->OnWorkMotive(nullptr);
        else
            world.behaviour->OnRelaxationMotive(nullptr);
        const std::string label = std::string(c.work ? "work " : "relaxation ") + c.started;
        EXPECT_EQ(world.Current(), c.started) << label;
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(world.reports.lines.empty()) << label << ": " << world.reports.lines.front();
        // Both sides are C strings at heart; wrapping one in std::string compares the text instead
        // of the pointers. The walk is the fallback without a target, so its range of 10 to 15 is
        // checked instead.
        if (std::string(c.started) == "RandomWalkTask") {
            const auto* walk = static_cast<const Game::AI::RandomWalkTask*>(world.Task("RandomWalkTask"));
            EXPECT_EQ(walk->MinDistance(), 10.0f);
            EXPECT_EQ(walk->MaxDistance(), 15.0f);
        }
    }
}

TEST(HeroBehaviourTest, TheBestAdventureWinsAndTheEarlierEntryOnEqualScores)
{
    // Only the place of the ProtectQuest target changes between the runs; the AttackQuest target
    // stays at 10.
    struct Case {
        float protectX;
        const char* started;
    };
    for (const Case& c : {Case{10.0f, "AttackQuest"}, Case{20.0f, "ProtectQuest"}}) {
        HeroWorld world;
        xEntity::eEntity* near = world.Answer("AttackQuest");
        // At 10 both quests get the very same entity, so their scores are equal beyond rounding
        // and only the order of entries can decide: AttackQuest. At 20 the protect target is
        // farther and wins.
        xEntity::eEntity* other = c.protectX == 10.0f ? near : world.Placed(c.protectX, 0, {});
        world.Answer("ProtectQuest", other);
        // Loot at 5 is the nearest and so the lowest rated target; it must lose in both runs
        // although it has been found.
        world.Answer("CollectLootTask", world.Placed(5, 0, {}));
        world.behaviour->OnWorkMotive(nullptr);
        EXPECT_EQ(world.Current(), c.started);
        // The chosen entry's task runs on the target it found.
        ASSERT_NE(world.behaviour->CurrentTask(), nullptr);
        EXPECT_TRUE(world.behaviour->CurrentTask()->IsActive());
    }
}

TEST(HeroBehaviourTest, ACrazyHeroAttacksWithoutRegardToDangerAndSaysSo)
{
    // The block is the text loaded into the behaviour. The empty one leaves the factor at its
    // default, for which the test expects a sane hero.
    struct Case {
        const char* block;
        bool crazy;
    };
    for (const Case& c : {Case{"", false}, Case{"{crazy_factor 1}", true}}) {
        HeroWorld world;
        xTest::eTextReader definition(c.block);
        static_cast<xEntity::eExtender&>(*world.behaviour).Load(definition.reader);
        world.Answer("AttackEntityTask");
        // Capturing starts after the setup and right before the decision, so the text compared
        // below is what the decision alone printed.
        xTest::eConsoleCapture console;
        world.behaviour->OnWorkMotive(nullptr);
        // Without the madness the fight comes from the adventure list.
        ASSERT_EQ(world.Current(), "AttackEntityTask") << c.block;
        const auto* attack = static_cast<const Game::AI::AttackEntityTask*>(world.Task("AttackEntityTask"));
        // The task's name is the same in both runs, so only these two parameters tell a crazy
        // attack from an ordinary one.
        EXPECT_EQ(attack->GetParams().isCrazy, c.crazy);
        EXPECT_EQ(attack->GetParams().isInfinity, c.crazy);
        const std::string line = "Crazy hero \"" + xEntity::Name(world.hero) + "\" id " +
                                 std::to_string(unsigned(world.hero->Id())) + ".\n";
        EXPECT_EQ(console.Text(), c.crazy ? line : "") << c.block;
    }
    // A duty to pay comes first, madness or not.
    HeroWorld world;
    // Same factor as above, but now a duty also finds a target. The attack would be available, so
    // PayDutyTask can only win by being asked earlier.
    xTest::eTextReader definition("{crazy_factor 1}");
    static_cast<xEntity::eExtender&>(*world.behaviour).Load(definition.reader);
    world.Answer("AttackEntityTask");
    world.Answer("PayDutyTask");
    world.behaviour->OnWorkMotive(nullptr);
    EXPECT_EQ(world.Current(), "PayDutyTask");
}

TEST(HeroBehaviourTest, AHeroWithoutGuildLeavesItsPartyAndSheltersOrIsKilled)
{
    // All four combinations are run because the loss of the guild must override both chains in the
    // same way.
    for (const bool shelter : {true, false}) {
        for (const bool work : {true, false}) {
            HeroWorld world;
            // No real party stands behind this id; the numbers only have to differ from -1, so
            // that the reset below shows.
            world.behaviour->SetPartyId(3);
            world.behaviour->SetPartyRank(0);
            // The guild's death is announced before the motive comes, so the decision already
            // finds the hero without an owner building.
            Game::NC_Die().Send(world.guild);
            // These would win a normal work or relaxation decision. They are given targets to show
            // that a hero without a guild ignores them.
            for (const char* id : {"PayDutyTask", "HealEntityTask", "PurchaseTask", "AttackQuest"})
                world.Answer(id);
            if (shelter)
                world.Answer("GoSafetyBuildingTask");
            if (work)
                world.behaviour->OnWorkMotive(nullptr);
            else
                world.behaviour->OnRelaxationMotive(nullptr);
            const std::string label = std::string(shelter ? "shelter " : "none ") + (work ? "work" : "relaxation");
            EXPECT_EQ(world.behaviour->GetPartyId(), -1) << label;
            EXPECT_EQ(world.behaviour->GetPartyRank(), -1) << label;
            // An empty name means that no task is running. Without a shelter the hero takes none
            // of the other targets and is removed instead.
            EXPECT_EQ(world.Current(), shelter ? "GoSafetyBuildingTask" : "") << label;
            if (shelter) {
                const auto* go =
                    static_cast<const Game::AI::GoSafetyBuildingTask*>(world.Task("GoSafetyBuildingTask"));
                EXPECT_TRUE(go->GetParams().first) << label;
                EXPECT_FALSE(go->GetParams().second) << label;
            }
            // The probe counts removals of the hero: none while it has somewhere to go, exactly
            // one when it has not.
            EXPECT_EQ(world.probe->removes, shelter ? 0 : 1) << label;
        }
    }
}

TEST(HeroBehaviourTest, OnlyTheHerosOwnLowHealthOrManaMakesItDrink)
{
    HeroWorld world;
    // A bystander with health and a bottle of its own, so that a reaction to the wrong unit would
    // show in either bag.
    xEntity::eEntity* other = world.scene.Entity({"health", "test_inventory"});
    auto* inventory = Game::Extender<Game::VhInventory>(world.hero);
    for (xEntity::eEntity* entity : {world.hero, other})
        Game::Extender<Game::VhInventory>(entity)->AddItem(std::make_unique<Game::HealthPotion>(), true);
    world.hero->ExtenderCreate("health");
    world.hero->ExtenderCreate("mana");
    inventory->AddItem(std::make_unique<Game::ManaPotion>(), true);
    Game::Health* health = Game::Extender<Game::Health>(world.hero);
    health->SetMaxHealth(100);
    // Half health is above the share at which the hero drinks, so both bottles must still be there
    // at the check below.
    health->SetHealth(50, true);
    // Drinking takes the bottle out: what is left tells what was drunk.
    const auto held = [](const xEntity::eEntity* unit) {
        strings names;
        for (const auto& item : Game::Extender<Game::VhInventory>(unit)->Items(0))
            names.push_back(item->GetClassName());
        return names;
    };
    EXPECT_EQ(held(world.hero), (strings{"HealthPotion", "ManaPotion"}));
    (void)inventory;
    // Another unit's fall below the share is not the hero's business.
    Game::Health* otherHealth = Game::Extender<Game::Health>(other);
    otherHealth->SetMaxHealth(100);
    // At 20 of 100 the hero drinks the health potion only; the mana bottle stays for the last
    // step.
    health->SetHealth(20, true);
    EXPECT_EQ(held(world.hero), strings{"ManaPotion"});
    // The other unit falls even lower, to 10 of 100, yet its own bottle stays too: the drinking
    // belongs to the hero behaviour, which it lacks.
    otherHealth->SetHealth(10, true);
    EXPECT_EQ(held(other), strings{"HealthPotion"});
    EXPECT_EQ(held(world.hero), strings{"ManaPotion"});
    Game::Mana* mana = Game::Extender<Game::Mana>(world.hero);
    mana->SetMaxMana(100);
    // Mana at 10 of 100 uses up the remaining bottle, which leaves the bag empty.
    mana->SetMana(10);
    EXPECT_TRUE(held(world.hero).empty());
}

TEST(HeroBehaviourTest, AnAttackerIsFoughtAtOnce)
{
    HeroWorld world;
    world.Answer("PurchaseTask");
    world.behaviour->OnRelaxationMotive(nullptr);
    ASSERT_EQ(world.Current(), "PurchaseTask");
    // With no attacker the call answers false and must leave the running purchase alone.
    EXPECT_FALSE(world.behaviour->OnAttacked(1, nullptr));
    EXPECT_EQ(world.Current(), "PurchaseTask");
    xEntity::eEntity* enemy = world.Placed(30, 0, {});
    // No answer was booked for AttackEntityTask, so its target can come only from this call, and
    // it replaces the purchase without waiting for a new motive.
    ASSERT_TRUE(world.behaviour->OnAttacked(3, enemy));
    EXPECT_EQ(world.Current(), "AttackEntityTask");
    ExpectAttackAnswer(world.Task("AttackEntityTask"), enemy, 3);
}

TEST(HeroBehaviourTest, AHeroInAPartyLeavesItWhenThatPartyIsDissolved)
{
    HeroWorld world;
    // The event carries a pointer to the local id, so it has to be handled before Send returns;
    // the checks right after each call count on that too.
    auto dissolve = [](int id) {
        const eEventValue<int> data(&id);
        eEvent(Game::AI::Behaviour::kPartyDissolved, &data).Send();
    };
    world.behaviour->SetPartyId(4);
    world.behaviour->SetPartyRank(1);
    // Set twice, it is still heard once.
    world.behaviour->SetPartyId(4);
    // A dissolved party with another id is ignored: 5 leaves the hero in party 4, and only 4
    // resets both id and rank to -1.
    dissolve(5);
    EXPECT_EQ(world.behaviour->GetPartyId(), 4);
    dissolve(4);
    EXPECT_EQ(world.behaviour->GetPartyId(), -1);
    EXPECT_EQ(world.behaviour->GetPartyRank(), -1);
    EXPECT_TRUE(world.reports.lines.empty());
}

TEST(HeroBehaviourTest, ThePartyIsStoredAndTheDefinitionIsCopied)
{
    HeroWorld world;
    // The prototype and the instance are bare objects without an entity; loading, copying and
    // storing must work on them alone.
    HeroBehaviour prototype;
    xTest::eTextReader definition(
        "{crazy_factor 0.25}{party_id 7}{party_rank 2}{purchasemanager {typenecessity weapon max}}"
        "{herotargetmanager {allurefactors {cl_dist 3}}}");
    static_cast<xEntity::eExtender&>(prototype).Load(definition.reader);
    HeroBehaviour instance;
    // Everything checked below reaches the instance through this copy, since the definition was
    // loaded into the prototype only.
    instance.MakeInstance(&prototype, 0);
    EXPECT_EQ(instance.CrazyFactor(), 0.25f);
    EXPECT_EQ(instance.GetPartyId(), 7);
    EXPECT_EQ(instance.GetPartyRank(), 2);
    EXPECT_EQ(instance.necessity, prototype.necessity);
    EXPECT_EQ(instance.cl_dist, 3.0f);
    // The prototype is passed as the base for storing. The party is written even though it equals
    // the prototype's 7 and 2, while the crazy factor, which belongs to the definition, is left
    // out.
    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& w) { instance.Store(w, &prototype); });
    EXPECT_NE(text.find("party_id 7"), std::string::npos) << text;
    EXPECT_NE(text.find("party_rank 2"), std::string::npos) << text;
    EXPECT_EQ(text.find("crazy"), std::string::npos) << text;
    EXPECT_STREQ(instance.FullName(), "behaviour.herobehaviour");
    // The behaviour is its own target manager. The cast turns the instance's address into that of
    // its base part, so the two pointers can be compared.
    EXPECT_EQ(instance.GetTargetManager(), static_cast<Game::AI::TargetManager*>(&instance));
    // The hero's own behaviour is found; another kind is not a hero's.
    EXPECT_EQ(Game::CheckedExtender<HeroBehaviour>(world.hero), world.behaviour);
    EXPECT_EQ(Game::CheckedExtender<HeroBehaviour>(world.guild), nullptr);
    // Exactly one report means that the successful lookup on the hero was silent and only the one
    // on the guild complained. The assertion also guards the index below.
    ASSERT_EQ(world.reports.lines.size(), 1u);
    EXPECT_NE(world.reports.lines[0].find("Cannot find 'HeroBehaviour' extender"), std::string::npos);
}

}  // namespace
