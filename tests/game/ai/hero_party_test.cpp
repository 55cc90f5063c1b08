// Heroes in a real party of the parts observer: a hero that lost its guild
// leaves the party, and a dissolved party lets its heroes go.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "game/ai/behaviours/behaviours_hero_behaviour.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/tasks_answers.h"
#include "game/ai/tasks/tasks_basic_task.h"
#include "game/extenders/extenders_codes.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_unit.h"
#include "tests/game/ai/safety_test_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"

namespace {

using Game::AI::HeroBehaviour;
using Game::AI::PartsObserver;
using Game::AI::Party;
using Game::AI::PartyData;
using Game::AI::PartyMember;

const Game::KingdomDescriptor kNorth {eTag("north")};

// Two heroes of "north", each with a guild of its own, in one party: the
// first leads.
struct HeroPartyWorld {
    class Actor : public xEntity::eEntity {
    public:
        using eEntity::SetupActor;
    };

    HeroPartyWorld()
    {
        scene.scene.GameMode(true);
        Game::Sound::AskManager::Clear();
        SafetyScene::Kingdom("north");
        for (int i = 0; i < 2; ++i) {
            guilds.push_back(Placed(float(i) * 5, 0, {"test_building", "ideath.buildingdeath", "test_nationality"}));
            Homeland(guilds.back(), "north");
            heroes.push_back(Hero(float(i) * 5, 2, guilds.back()));
        }
        PartsObserver* observer = PartsObserver::SE_Find();
        PartyData data;
        for (size_t i = 0; i < heroes.size(); ++i)
            data.Add(PartyMember(uint32_t(i), heroes[i]));
        partyId = observer->NextPartyId();
        observer->AddParty(kNorth, Party(partyId, data));
    }

    xEntity::eEntity* Placed(float x, float y, std::initializer_list<const char*> extenders)
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        return entity;
    }
    xEntity::eEntity* Hero(float x, float y, xEntity::eEntity* guild)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* hero = new Actor;
        hero->MakeInstance(prototype, 0);
        scene.scene.RegisterEntity(hero, true);
        // An actor, so that the party tells its members apart.
        hero->SetupActor();
        scene.scene.RegisterActor(hero, true);
        for (const char* name : {"ideath.unitdeath", "test_recording_mover", "test_unit", "test_nationality",
                 "test_entity_classes", "test_inventory", "behaviour.herobehaviour"})
            hero->ExtenderCreate(name);
        Homeland(hero, "north");
        probes.push_back(NoticeProbe::On(hero));
        hero->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        hero->Spawn();
        HeroBehaviour* behaviour = Behaviour(hero);
        behaviour->cl_dist = -1.0f;
        behaviour->cl_danger = 0.0f;
        Game::Unit::SetOwnerBuilding(hero, guild);
        return hero;
    }
    static HeroBehaviour* Behaviour(const xEntity::eEntity* hero) { return Game::Extender<HeroBehaviour>(hero); }
    Party* TheParty() { return PartsObserver::SE_Find()->FindParty(partyId, kNorth); }
    // The hero's task of the class finds a new target 10 away.
    void Answer(xEntity::eEntity* hero, const char* id)
    {
        Game::AI::TaskAnswers& answer = answers.emplace_back();
        xEntity::eEntity* target = Placed(10, 0, {});
        answer.candidates.push_back(target);
        answer.accepted.insert(target);
        auto* task = Behaviour(hero)->FindTask(Game::AI::kEveryday, Game::AI::GetTaskId(id));
        static_cast<Game::AI::BasicTask*>(task)->SetAnswers(&answer);
    }
    std::string Current(const xEntity::eEntity* hero) const
    {
        const char* name = Behaviour(hero)->CurrentTaskName();
        return name ? name : "";
    }

    ReportRecorder reports;
    SafetyScene scene;
    std::vector<xEntity::eEntity*> guilds;
    std::vector<xEntity::eEntity*> heroes;
    std::vector<NoticeProbe*> probes;
    std::deque<Game::AI::TaskAnswers> answers;
    int32_t partyId = -1;
};

TEST(HeroPartyTest, ALeaderWithoutGuildLeavesThePartyAndSheltersOrIsKilled)
{
    for (const bool shelter : {true, false}) {
        for (const bool work : {true, false}) {
            const std::string label = std::string(shelter ? "shelter " : "none ") + (work ? "work" : "relaxation");
            HeroPartyWorld world;
            xEntity::eEntity* leader = world.heroes[0];
            xEntity::eEntity* follower = world.heroes[1];
            ASSERT_NE(world.TheParty(), nullptr) << label;
            ASSERT_EQ(world.Behaviour(leader)->GetPartyId(), world.partyId) << label;
            Game::NC_Die().Send(world.guilds[0]);
            for (const char* id : {"PayDutyTask", "HealEntityTask", "PurchaseTask", "AttackQuest"})
                world.Answer(leader, id);
            if (shelter)
                world.Answer(leader, "GoSafetyBuildingTask");
            if (work)
                world.Behaviour(leader)->OnWorkMotive(nullptr);
            else
                world.Behaviour(leader)->OnRelaxationMotive(nullptr);
            // Nothing else is chosen: the shelter or nothing.
            EXPECT_EQ(world.Current(leader), shelter ? "GoSafetyBuildingTask" : "") << label;
            EXPECT_EQ(world.probes[0]->removes, shelter ? 0 : 1) << label;
            EXPECT_EQ(world.Behaviour(leader)->GetPartyId(), -1) << label;
            EXPECT_EQ(world.Behaviour(leader)->GetPartyRank(), -1) << label;
            // The party goes on with the other hero as its leader.
            Party* party = world.TheParty();
            ASSERT_NE(party, nullptr) << label;
            EXPECT_EQ(party->partyData.FilledCount(), 1) << label;
            ASSERT_NE(party->partyData.GetLeader(), nullptr) << label;
            EXPECT_EQ(party->partyData.GetLeader()->owner.Get(), follower) << label;
            EXPECT_EQ(world.Behaviour(follower)->GetPartyId(), world.partyId) << label;
            // The killed hero's stand-in mover has no stop of its own.
            const std::vector<std::string> expected = shelter
                ? std::vector<std::string>{}
                : std::vector<std::string>{"AI/Chassis/IMover(120) : IMover::IdleAgainStopMoving call!"};
            EXPECT_EQ(world.reports.lines, expected) << label;
        }
    }
}

TEST(HeroPartyTest, TheLastHeroLeavingDestroysThePartyAndADissolvedPartyLetsItsHeroesGo)
{
    {
        HeroPartyWorld world;
        // A hero that holds the party's id outside its slots (as a save may
        // leave it) hears of the dissolution all the same.
        xEntity::eEntity* outside = world.Hero(20, 2, world.guilds[0]);
        world.Behaviour(outside)->SetPartyId(world.partyId);
        world.Behaviour(outside)->SetPartyRank(2);
        world.heroes.push_back(outside);
        PartsObserver::SE_Find()->DestroyParty(world.partyId, kNorth);
        EXPECT_EQ(world.TheParty(), nullptr);
        for (xEntity::eEntity* hero : world.heroes) {
            EXPECT_EQ(world.Behaviour(hero)->GetPartyId(), -1);
            EXPECT_EQ(world.Behaviour(hero)->GetPartyRank(), -1);
        }
        EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
    }
    HeroPartyWorld world;
    for (size_t i = 0; i < world.heroes.size(); ++i) {
        Game::NC_Die().Send(world.guilds[i]);
        world.Answer(world.heroes[i], "GoSafetyBuildingTask");
        world.Behaviour(world.heroes[i])->OnWorkMotive(nullptr);
        EXPECT_EQ(world.Behaviour(world.heroes[i])->GetPartyId(), -1) << i;
    }
    EXPECT_EQ(world.TheParty(), nullptr);
    EXPECT_TRUE(world.reports.lines.empty()) << world.reports.lines.front();
}

}  // namespace
