// The heroes' main road in a headless scene: two kingdoms at war, a castle,
// a market and a hall; heroes of both sides decide by motive and allure, a
// hero alone flees an enemy's danger to a shelter while a party's members
// hold, and what the scene stores reads back to the same text. With foot
// movers on open ground the heroes walk: the enemy to its stall, the lone
// hero, in danger, between the party's two to its castle.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ai/ai_lookups.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/ai/ai_motivation_modifier_extender.h"
#include "game/ai/parts/parts_builder.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_casting_task.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "tests/game/ai/foot_mover_world.h"
#include "tests/game/ai/hero_world.h"
#include "tests/game/ai/stored_id.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AI::HeroBehaviour;
using Game::AI::PartsObserver;

struct RoadWorld : HeroScene {
    // With walking, the heroes carry foot movers over open pather ground.
    explicit RoadWorld(bool walking = false)
    {
        if (walking)
            Walking();
        north = SafetyScene::Kingdom("north");
        south = SafetyScene::Kingdom("south");
        SafetyScene::Relation(north, south, Game::Diplomacy::enemy);
        // The castle's door, where a flight to it leads, is at its middle.
        castle = Building("north", {20, 20});
        ExtenderScene::Bones(castle, {"door_p"});
        // Among the walkers the hall stands beside the lone hero, who guards
        // it while it waits for a gathering.
        hall = Building("north", walking ? Vec2{44, 44} : Vec2{30, 20}, {"parts_builder"});
        market = Building("south", {80, 80});
        keep = Building("south", {100, 100});
        // The walkers' stall of the south lies near the lone hero.
        stall = walking ? Building("south", {48, 50}) : nullptr;
        // Two of the north in a party, one of them alone; one of the south
        // whose presence is a danger to its enemies.
        // The walkers' party stands either side of the lone hero's way to
        // the castle.
        const std::vector<Vec2> places = walking ? std::vector<Vec2>{{31, 33}, {35, 33}, {42, 42}}
                                                 : std::vector<Vec2>{{25, 25}, {27, 25}, {60, 60}};
        for (const Vec2& at : places)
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

    // Open ground, and heroes that walk on it: a foot mover, a skeleton that
    // plays work clips under the walk machine, a presence that the walkers
    // steer by.
    void Walking()
    {
        PatherGround(Vec4(0, 0, 160, 160));
        mover = "mover.footmover";
        dress = [this](xEntity::eEntity* hero) {
            SafetyScene::Load(*Game::AI::eIMover::Get(hero), "{pathprofile \"walk_foot\"} {speed 2 4 1} {anglespeed 180}");
            hero->CreateSkeleton();
            hero->Skeleton()->CreateAnimationSystem();
            xTest::eTextReader clips("{work_clip \"clip_a\"} {work_clip \"clip_c\"}");
            hero->Skeleton()->Animations()->Load(clips.reader);
            SafetyScene::Load(*hero->ExtenderCreate("fsm.animationsfsm"), kWalkMachine);
            auto& presence = presences.emplace_back(std::make_unique<Presence>());
            presence->hero = hero;
            presence->shape.radius = 0.5f;
            presence->area.Construct(xSpatial::MainStorage(), &presence->shape, 1, 0x80);
            presence->area.Setup(hero, 0);
        };
    }
    // One quant of 40 ms; the presences follow their heroes first.
    void Step()
    {
        for (auto& presence : presences) {
            presence->shape.center = At(presence->hero);
            if (presence->area.Linked())
                presence->area.Update();
            else
                presence->area.Insert(-1);
        }
        scene.Step(40);
    }
    static Vec2 At(const xEntity::eEntity* hero) { return Vec2(hero->Position().x, hero->Position().y); }
    // The least distance between two heroes.
    float Closest() const
    {
        float least = 1e9f;
        const std::vector<xEntity::eEntity*> all = Heroes();
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j)
                least = std::fmin(least, (At(all[i]) - At(all[j])).Norm());
        return least;
    }

    // The hero's task of the class finds the target, then the hero decides
    // on work or relaxation; what it started.
    std::string Decide(xEntity::eEntity* hero, bool work, const char* id, xEntity::eEntity* target)
    {
        Answer(hero, id, target);
        if (work)
            Behaviour(hero)->OnWorkMotive(nullptr);
        else
            Behaviour(hero)->OnRelaxationMotive(nullptr);
        return Current(hero);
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
    // The same, each read back into a fresh one and stored again (the parts
    // observer into itself, after its Init).
    std::string Reloaded() const
    {
        PartsObserver* observer = PartsObserver::SE_Find();
        const std::string observerText = xTest::Written([&](auto& w) { observer->Store(w, nullptr); }, 4096);
        observer->Init();
        xTest::eTextReader observerReader(observerText);
        observer->Load(observerReader.reader);
        std::string again = xTest::Written([&](auto& w) { observer->Store(w, nullptr); }, 4096);
        for (const xEntity::eEntity* hero : Heroes()) {
            HeroBehaviour behaviour;
            again += Reread(*Behaviour(hero), behaviour);
        }
        return again;
    }
    static std::string Reread(const xEntity::eExtender& from, xEntity::eExtender& into)
    {
        const std::string text = xTest::Written([&](auto& w) { from.Store(w, nullptr); }, 4096);
        xTest::eTextReader reader(text);
        into.Load(reader.reader);
        return xTest::Written([&](auto& w) { into.Store(w, nullptr); }, 4096);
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
    xEntity::eEntity* stall;
    std::vector<xEntity::eEntity*> northHeroes;
    xEntity::eEntity* southHero;
    int32_t partyId = -1;

    struct Presence {
        ~Presence() { area.Remove(); }
        xEntity::eEntity* hero = nullptr;
        xGeometry::eBoundingTemplate<xGeometry::eCircle2> shape;
        xSpatial::eArea area;
    };
    std::vector<std::unique_ptr<Presence>> presences;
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
    EXPECT_EQ(world.Decide(enemy, false, "PurchaseTask", world.market), "PurchaseTask");
    EXPECT_EQ(world.Decide(alone, true, "CastingTask", world.hall), "CastingTask");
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
    EXPECT_EQ(world.Reloaded(), saved);
    EXPECT_NE(saved.find("party_id " + std::to_string(world.partyId)), std::string::npos) << saved;
    // The flight stopped the lone hero's mover.
    EXPECT_EQ(world.reports.lines, std::vector<std::string>{HeroScene::kStandInStop});
}

TEST(HeroRoadTest, HeroesWalkAroundEachOtherOneFleesToItsCastleAndAWalkSurvivesASaveAndAReload)
{
    RoadWorld world(true);
    xEntity::eEntity* leader = world.northHeroes[0];
    xEntity::eEntity* follower = world.northHeroes[1];
    xEntity::eEntity* alone = world.northHeroes[2];
    xEntity::eEntity* enemy = world.southHero;
    world.Step();
    // The leader stands to fight, its follower beside it; the lone hero
    // guards the hall of a gathering beside it; the enemy walks to its stall
    // near the lone hero.
    EXPECT_EQ(world.Decide(leader, true, "AttackEntityTask", enemy), "AttackEntityTask");
    EXPECT_EQ(world.Decide(alone, true, "CastingTask", world.hall), "CastingTask");
    EXPECT_EQ(world.Decide(enemy, false, "PurchaseTask", world.stall), "PurchaseTask");
    EXPECT_EQ(RoadWorld::Current(follower), "ProtectEntityTask");
    for (xEntity::eEntity* hero : world.northHeroes)
        world.Answer(hero, "GoSafetyBuildingFearTask", world.castle);
    const auto distance = [](const xEntity::eEntity* a, const xEntity::eEntity* b) {
        return (RoadWorld::At(a) - RoadWorld::At(b)).Norm();
    };
    const float enemyToStall = distance(enemy, world.stall);
    float closest = world.Closest();
    int quants = 0;
    for (; quants < 1000 && !RoadWorld::Behaviour(alone)->IsSafetyMode(); ++quants) {
        world.Step();
        closest = std::fmin(closest, world.Closest());
    }
    // The enemy came near on its way: the lone hero runs for its castle.
    ASSERT_TRUE(RoadWorld::Behaviour(alone)->IsSafetyMode()) << quants;
    EXPECT_LT(distance(enemy, world.stall), enemyToStall - 10.0f);
    ASSERT_EQ(RoadWorld::Current(alone), "GoSafetyBuildingFearTask");
    const auto* flight = static_cast<const Game::AI::GoSafetyBuildingFearTask*>(RoadWorld::Behaviour(alone)->CurrentTask());
    ASSERT_TRUE(flight->Use().Walking());
    EXPECT_EQ(flight->Use().Walk().Target(), RoadWorld::At(world.castle));
    const float fled = distance(alone, world.castle);
    for (int i = 0; i < 50; ++i) {
        world.Step();
        closest = std::fmin(closest, world.Closest());
    }
    EXPECT_LT(distance(alone, world.castle), fled - 2.0f);

    // Saved while the flight walks, loaded into fresh parts and behaviours,
    // saved again: the same text. The flight keeps its castle, its walk the
    // number of the mover's path, and the mover's reloaded form that path.
    ASSERT_TRUE(flight->Use().Walking());
    const std::string saved = world.Saved();
    EXPECT_EQ(world.Reloaded(), saved);
    const std::string handle = std::to_string(flight->Use().Walk().PathHandle());
    EXPECT_NE(saved.find("{buildingid " + StoredId(world.castle->Id()) + "}"), std::string::npos) << saved;
    // The leader's attack keeps its enemy.
    EXPECT_NE(saved.find("{AttackEntityTask {base {active}\r\n\t\t\t{status \"working\"}\r\n\t\t}\r\n\t\t{target " +
                         StoredId(enemy->Id()) + "}"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("{target 20 20}\r\n\t\t\t\t{distance -1}\r\n\t\t\t\t{is_stopping 1}\r\n\t\t\t\t{path_handle " +
                         handle + "}"),
              std::string::npos)
        << saved;
    Game::AI::FootMover mover;
    const std::string paths = RoadWorld::Reread(*Game::AI::eIMover::Get(alone), mover);
    EXPECT_NE(paths.find("{footpath {handle " + handle + "}"), std::string::npos) << paths;
    EXPECT_NE(paths.find("{destination 20 20}"), std::string::npos) << paths;

    // The flight goes on between the party's two: nobody walks into
    // anybody (two presences of radius 0.5).
    for (int i = 0; i < 400 && RoadWorld::Behaviour(alone)->IsSafetyMode(); ++i) {
        world.Step();
        closest = std::fmin(closest, world.Closest());
    }
    EXPECT_LT(distance(alone, world.castle), distance(leader, world.castle));
    EXPECT_LT(distance(alone, world.castle), distance(follower, world.castle));
    EXPECT_GE(closest, 1.0f);
    EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
}

TEST(HeroRoadTest, AHeroWalksToItsKingdomsGatheringAndWaitsThereACandidate)
{
    RoadWorld world(true);
    xEntity::eEntity* alone = world.northHeroes[2];
    Game::AI::PartsBuilder::Checked(world.hall)->ActivateCasting();
    world.Step();
    ASSERT_EQ(world.Decide(alone, true, "CastingTask", world.hall), "CastingTask");
    const auto* casting = static_cast<const Game::AI::CastingTask*>(RoadWorld::Behaviour(alone)->CurrentTask());
    EXPECT_EQ(casting->Gathering(), world.hall);
    EXPECT_EQ(casting->CurrentTask(), &casting->Protection());
    // It guards the hall, walking its circle within the prize radius.
    float farthest = 0.0f;
    for (int i = 0; i < 1000; ++i) {
        world.Step();
        if (i > 500)
            farthest = std::fmax(farthest, (RoadWorld::At(alone) - RoadWorld::At(world.hall)).Norm());
    }
    EXPECT_LE(farthest, Game::AI::RadiusPresentPrize() + 0.5f);
    EXPECT_EQ(RoadWorld::Current(alone), "CastingTask");
    const auto& candidates = Game::AI::PartsBuilder::Checked(world.hall)->Candidates();
    EXPECT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates.front().Get(), alone);
    EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
}

}  // namespace
