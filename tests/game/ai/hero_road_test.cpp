// The heroes' main road in a headless scene: two kingdoms at war, a castle,
// a market and a hall; heroes of both sides decide by motive and allure, a
// hero alone flees an enemy's danger to a shelter while a party's members
// hold, and what the scene stores reads back to the same text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_motivation_modifier_extender.h"
#include "game/ai/parts/parts_builder.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "tests/game/ai/hero_world.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AI::HeroBehaviour;
using Game::AI::PartsObserver;

struct RoadWorld : HeroScene {
    RoadWorld()
    {
        north = SafetyScene::Kingdom("north");
        south = SafetyScene::Kingdom("south");
        SafetyScene::Relation(north, south, Game::Diplomacy::enemy);
        castle = Building("north", {20, 20});
        hall = Building("north", {30, 20}, {"parts_builder"});
        market = Building("south", {80, 80});
        keep = Building("south", {100, 100});
        // Two of the north in a party, one of them alone; one of the south
        // whose presence is a danger to its enemies.
        for (const Vec2 at : {Vec2(25, 25), Vec2(27, 25), Vec2(60, 60)})
            northHeroes.push_back(Fearful(Hero("north", at, castle)));
        southHero = Hero("south", {85, 80}, keep, {"safety_emitter"});
        SafetyScene::Load(*Game::Extender<Game::SafetyEmitter>(southHero), "{emissionpower 6}{emissionradius 12}");
        PartsObserver* observer = PartsObserver::SE_Find();
        Game::AI::PartyData data;
        for (uint32_t rank = 0; rank < 2; ++rank)
            data.Add(Game::AI::PartyMember(rank, northHeroes[rank]));
        partyId = observer->NextPartyId();
        observer->AddParty(north, Game::AI::Party(partyId, data));
    }

    // The hero has an emitter of its own and runs to safety when the field
    // says its place is unsafe.
    xEntity::eEntity* Fearful(xEntity::eEntity* hero)
    {
        hero->ExtenderCreate("safety_emitter");
        auto* holder = static_cast<Game::AI::MotivationModifierExtender*>(hero->ExtenderCreate("motivationmodifier"));
        SafetyScene::Load(*holder, "{motivationmodifiers {SafetyReflex}}");
        return hero;
    }
    static void Move(xEntity::eEntity* entity, Vec2 to)
    {
        const Vec3 point(to.x, to.y, 0);
        entity->SetPlacement(&point, nullptr);
    }

    // What the scene's parts and heroes store.
    std::string Saved() const
    {
        std::string text = xTest::Written([&](auto& w) { PartsObserver::SE_Find()->Store(w, nullptr); }, 4096);
        for (const xEntity::eEntity* hero : Heroes())
            text += xTest::Written([&](auto& w) { Behaviour(hero)->Store(w, nullptr); }, 4096);
        return text;
    }
    std::vector<xEntity::eEntity*> Heroes() const
    {
        std::vector<xEntity::eEntity*> all = northHeroes;
        all.push_back(southHero);
        return all;
    }

    Game::KingdomDescriptor north;
    Game::KingdomDescriptor south;
    xEntity::eEntity* castle;
    xEntity::eEntity* hall;
    xEntity::eEntity* market;
    xEntity::eEntity* keep;
    std::vector<xEntity::eEntity*> northHeroes;
    xEntity::eEntity* southHero;
    int32_t partyId = -1;
};

TEST(HeroRoadTest, HeroesOfTwoKingdomsAtWarDecideFleeAndSurviveASaveAndAReload)
{
    RoadWorld world;
    xEntity::eEntity* leader = world.northHeroes[0];
    xEntity::eEntity* follower = world.northHeroes[1];
    xEntity::eEntity* alone = world.northHeroes[2];
    xEntity::eEntity* enemy = world.southHero;
    world.scene.Step(40);
    for (xEntity::eEntity* hero : world.Heroes())
        EXPECT_FALSE(RoadWorld::Behaviour(hero)->IsSafetyMode()) << hero->Id().Get();

    // The leader goes for the enemy hero rather than the nearer loot; the
    // enemy, tired, shops at its market; the lone hero takes the gathering.
    world.Answer(leader, "AttackEntityTask", enemy);
    world.Answer(leader, "CollectLootTask", world.Placed({30, 25}, {}));
    RoadWorld::Behaviour(leader)->OnWorkMotive(nullptr);
    EXPECT_EQ(RoadWorld::Current(leader), "AttackEntityTask");
    const auto* attack = static_cast<const Game::AI::AttackEntityTask*>(
        RoadWorld::Behaviour(leader)->FindTask(Game::AI::kEveryday, Game::AI::GetTaskId("AttackEntityTask")));
    ASSERT_NE(attack->GetSuccess(), nullptr);
    EXPECT_EQ(attack->GetSuccess()->target.Get(), enemy);
    world.Answer(enemy, "PurchaseTask", world.market);
    RoadWorld::Behaviour(enemy)->OnRelaxationMotive(nullptr);
    EXPECT_EQ(RoadWorld::Current(enemy), "PurchaseTask");
    world.Answer(alone, "CastingTask", world.hall);
    RoadWorld::Behaviour(alone)->OnWorkMotive(nullptr);
    EXPECT_EQ(RoadWorld::Current(alone), "CastingTask");
    // The follower still follows its leader.
    EXPECT_EQ(RoadWorld::Current(follower), "ProtectEntityTask");

    // The enemy comes near: the lone hero runs to its castle, the party's
    // members hold.
    for (xEntity::eEntity* hero : world.northHeroes)
        world.Answer(hero, "GoSafetyBuildingFearTask", world.castle);
    RoadWorld::Move(enemy, {26, 27});
    RoadWorld::Move(alone, {28, 30});
    world.scene.Step(1000);
    EXPECT_TRUE(RoadWorld::Behaviour(alone)->IsSafetyMode());
    EXPECT_EQ(RoadWorld::Current(alone), "GoSafetyBuildingFearTask");
    for (xEntity::eEntity* member : {leader, follower})
        EXPECT_FALSE(RoadWorld::Behaviour(member)->IsSafetyMode()) << member->Id().Get();
    EXPECT_EQ(RoadWorld::Current(leader), "AttackEntityTask");

    // Save, load into fresh parts and behaviours, save again.
    const std::string saved = world.Saved();
    PartsObserver* observer = PartsObserver::SE_Find();
    const std::string observerText = xTest::Written([&](auto& w) { observer->Store(w, nullptr); }, 4096);
    observer->Init();
    xTest::eTextReader observerReader(observerText);
    observer->Load(observerReader.reader);
    std::string again = xTest::Written([&](auto& w) { observer->Store(w, nullptr); }, 4096);
    for (const xEntity::eEntity* hero : world.Heroes()) {
        const std::string text = xTest::Written([&](auto& w) { RoadWorld::Behaviour(hero)->Store(w, nullptr); }, 4096);
        HeroBehaviour loaded;
        xTest::eTextReader reader(text);
        static_cast<xEntity::eExtender&>(loaded).Load(reader.reader);
        again += xTest::Written([&](auto& w) { loaded.Store(w, nullptr); }, 4096);
    }
    EXPECT_EQ(again, saved);
    EXPECT_NE(saved.find("party_id " + std::to_string(world.partyId)), std::string::npos) << saved;
    // The flight stopped the lone hero's mover.
    EXPECT_EQ(world.reports.lines, std::vector<std::string>{HeroScene::kStandInStop});
}

}  // namespace
