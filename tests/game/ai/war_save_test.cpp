// The war of the north, the south and the wild saved in the middle of its
// fights and loaded again: every guard keeps its guard point and every
// attacker its target, whatever the save stores first, a loaded guard walks
// its circuit again, and a target gone before the save leaves its link
// empty with the warning of the block that named it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/tasks/tasks_guard_task.h"
#include "game/ai/tasks/tasks_patrol_task.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/world/world_player_manager.h"
#include "io/name.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_quant_control.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"
#include "tests/support/setting_guard.h"
#include "tests/support/console_capture.h"

namespace {

constexpr uint32_t kMidFight = 30000;

// One stored link: the entity whose block holds it, its key and the id.
struct Link {
    std::string holder;
    std::string key;
    std::string id;
    bool operator==(const Link&) const = default;
};

void PrintTo(const Link& link, std::ostream* out) { *out << link.holder << " {" << link.key << " " << link.id << "}"; }

class WarSaveTest : public WarWorld {
protected:
    const xScene::eLocation war{"War:Start"};

    // Every stored entity link of the text ("{key 0x..}" of a link's key),
    // in its order, with the entity whose "entity" or "extenders" block
    // holds it.
    static std::vector<Link> Links(const std::string& text)
    {
        static const std::set<std::string> keys = {"guardpointid", "targetentity", "target", "owner",
                                                    "owner_building", "building", "builder", "buildingid"};
        std::vector<Link> links;
        std::string holder;
        for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            const size_t space = text.find(' ', at);
            const size_t close = text.find_first_of("{}\n", at + 1);
            if (space == std::string::npos || close == std::string::npos || space > close)
                continue;
            const std::string key = text.substr(at + 1, space - at - 1);
            if (key == "entity" || key == "extenders") {
                // {entity "raw" 0x..  or  {extenders 0x..
                const size_t id = text.find("0x", space);
                holder = id < close ? text.substr(id, text.find_first_of(" \r\n", id) - id) : std::string();
            } else if (keys.count(key) && text.compare(space + 1, 2, "0x") == 0 && text[close] == '}') {
                links.push_back({holder, key, text.substr(space + 1, close - space - 1)});
            }
        }
        return links;
    }
    static size_t Count(const std::vector<Link>& links, const char* key)
    {
        size_t count = 0;
        for (const Link& link : links)
            count += link.key == key;
        return count;
    }
};

// The units are stored with the map, the buildings after them with the
// mission: a guard's guard point and many attackers' targets name entities
// stored after their blocks.
TEST_F(WarSaveTest, AWarSavedMidFightKeepsEveryLinkThroughALoadAndASecondSave)
{
    xTest::eSceneRunner run;
    run.Load(war);
    Found();
    RunFor(run, kMidFight);
    const std::vector<Link> saved = Links(Saved(run, "Mid"));
    // Mid-fight: the three guards hold their guild, attackers their targets.
    EXPECT_EQ(Count(saved, "guardpointid"), 3u);
    EXPECT_GT(Count(saved, "targetentity"), 0u);
    EXPECT_GT(Count(saved, "target"), 0u);
    bool later = false;
    for (const Link& link : saved)
        later = later || std::stoul(link.id, nullptr, 16) > std::stoul(link.holder, nullptr, 16);
    EXPECT_TRUE(later) << "no link names an entity stored after its holder";

    Restore("Mid");
    EXPECT_EQ(Links(Saved(run, "Again")), saved);
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

// The save brings back the kingdoms, their wars, every entity's kingdom
// and the current player: nothing sets them out again.
TEST_F(WarSaveTest, ASavedWarKeepsItsKingdomsWarsNationalitiesAndPlayer)
{
    xTest::eSceneRunner run;
    run.Load(war);
    Found();
    RunFor(run, 2000);
    Saved(run, "Mid");
    ASSERT_EQ(SetOuts(), 1);
    Restore("Mid");
    EXPECT_EQ(SetOuts(), 1);
    const Game::KingdomDescriptor sides[] = {Game::KingdomDescriptor(eTag("north")),
                                             Game::KingdomDescriptor(eTag("south")),
                                             Game::KingdomDescriptor(eTag("wild"))};
    ASSERT_EQ(Game::Kingdoms::Get()->Count(), 3u);
    for (size_t a = 0; a < 3; ++a) {
        EXPECT_NE(Game::Kingdoms::Get()->FindByName(sides[a].Name()), nullptr) << sides[a].Name();
        for (size_t b = a + 1; b < 3; ++b)
            EXPECT_EQ(Game::Diplomacy::Get()->GetRelation(sides[a], sides[b]), Game::Diplomacy::enemy)
                << sides[a].Name() << " " << sides[b].Name();
    }
    size_t living = 0;
    for (const auto& [id, member] : Members()) {
        const xEntity::eEntity* entity = Entity(id);
        if (!entity)
            continue;
        ++living;
        const auto* nation = Game::Extender<Game::EntityNationality>(entity);
        ASSERT_NE(nation, nullptr) << id;
        EXPECT_TRUE(nation->IsHaveFatherLand()) << id;
        EXPECT_EQ(nation->FatherLand().Name(), member.kingdom) << id;
    }
    EXPECT_GT(living, 10u);
    EXPECT_EQ(Game::CurrentPlayerFatherland(), sides[0]);
}

// Restored, each guard sets out for the points of its guild's circuit again.
TEST_F(WarSaveTest, AGuardLoadedFromASaveWalksItsCircuit)
{
    xTest::eSceneRunner run;
    run.Load(war);
    Found();
    RunFor(run, kMidFight);
    Saved(run, "Mid");
    std::map<uint16_t, size_t> before;
    for (uint16_t guard : Of("Guard"))
        before[guard] = At(guard).circuit.size();
    Restore("Mid");
    // Loaded, the guards' patrols hold their guild's guard point again.
    const uint16_t guild = Of("Guild").front();
    size_t patrolling = 0;
    for (uint16_t guard : Of("Guard")) {
        const auto* behaviour = Entity(guard) ? Game::Extender<Game::AI::Behaviour>(Entity(guard)) : nullptr;
        if (auto* patrol = behaviour ? dynamic_cast<Game::AI::PatrolTask*>(behaviour->CurrentTask()) : nullptr) {
            ++patrolling;
            EXPECT_EQ(patrol->Guard().GuardPointEntity(), Entity(guild)) << guard;
        }
    }
    EXPECT_GT(patrolling, 0u);
    RunFor(run, kMidFight + 90000);
    for (uint16_t guard : Of("Guard")) {
        SCOPED_TRACE(guard);
        const Member& member = At(guard);
        if (member.died)
            continue;
        const std::set<int32_t> points(member.circuit.begin() + std::ptrdiff_t(before[guard]), member.circuit.end());
        EXPECT_EQ(points, (std::set<int32_t>{0, 1, 2}));
    }
}

// Two loads of one save go on alike, quant for quant.
TEST_F(WarSaveTest, TwoLoadsOfOneSaveAgreeQuantForQuant)
{
    {
        xTest::eSceneRunner run;
        run.Load(war);
        Found();
        RunFor(run, kMidFight);
        Saved(run, "Mid");
    }
    const auto traced = [] {
        Restore("Mid");
        xTest::eSceneRunner run;
        run.Run(600);
        return run.Trace();
    };
    const xTest::eQuantTrace first = traced();
    EXPECT_EQ(xTest::CompareTraces(first, traced()), "");
}

// A target deleted just before the save is not stored: its attacker's link
// is left empty after the load, with the attacker's warning.
TEST_F(WarSaveTest, ATargetDeletedBeforeTheSaveLeavesTheLinkEmptyWithAWarning)
{
    xTest::eSceneRunner run;
    run.Load(war);
    Found();
    RunFor(run, kMidFight);
    uint16_t attacker = 0;
    xEntity::eEntity* target = nullptr;
    for (const auto& [id, member] : Members()) {
        const Game::Attacker* attack = Entity(id) ? Game::Extender<Game::Attacker>(Entity(id)) : nullptr;
        if (attack && attack->Target() && !target) {
            attacker = id;
            target = attack->Target();
        }
    }
    ASSERT_NE(target, nullptr);
    const uint16_t gone = target->Id().Get();
    xEntity::Delete(target, xEntity::DM_PLAIN);
    const std::vector<Link> saved = Links(Saved(run, "Gone"));
    bool named = false;
    for (const Link& link : saved)
        named = named || std::stoul(link.id, nullptr, 16) == gone;
    ASSERT_TRUE(named);
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    xTest::eConsoleCapture console;
    Restore("Gone");
    const Game::Attacker* loaded = Game::Extender<Game::Attacker>(Entity(attacker));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Target(), nullptr);
    EXPECT_EQ(Entity(gone), nullptr);
    EXPECT_NE(console.Text().find(Game::Attacker::kTargetNotFound), std::string::npos) << console.Text();
}

}  // namespace
