// The kingdom bot: idle while off or outside a game, its move period, the
// flag reward rule and its flag moves in a game of two kingdoms, with the
// actions it hands over as their stored texts and never a draw of the
// synced sequence.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_flags_observer.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/world/world_vh_fogmap.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_service.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_fog.h"
#include "support/console_capture.h"
#include "tests/game/sceneextenders/kingdom_ai_world.h"
#include "tests/game/support/camera_events.h"

namespace {

// The quant times at which a move began, over the quants of step ms up
// to the time.
std::vector<uint32_t> MoveTimes(KingdomAIWorld& world, uint32_t until, uint32_t step)
{
    std::vector<uint32_t> times;
    xTest::eConsoleCapture console;
    size_t seen = 0;
    while (eQuantImpl::current < until) {
        world.scene.Step(step);
        const auto lines = console.Lines();
        for (; seen < lines.size(); ++seen)
            if (std::string(lines[seen].c_str()).rfind("Kingdom Bot: Try", 0) == 0)
                times.push_back(eQuantImpl::current);
    }
    return times;
}

TEST(KingdomAITest, OffOrOutsideAGameNothingHappensNotEvenTheSchedule)
{
    KingdomAIWorld world;
    world.Unit("knight", "south");
    const uint32_t draws = xRnd::std.count;
    Game::AI::LoadTimeSettings::kingdomAI = false;
    EXPECT_TRUE(MoveTimes(world, 10000, 50).empty());
    EXPECT_EQ(world.bot->NextMoveTime(), 0u);
    // On, in the editor.
    Game::AI::LoadTimeSettings::kingdomAI = true;
    world.scene.scene.GameMode(false);
    EXPECT_TRUE(MoveTimes(world, 20000, 50).empty());
    EXPECT_EQ(world.bot->NextMoveTime(), 0u);
    // On, in a multiplayer game that offers no service 4.
    world.scene.scene.GameMode(true);
    Game::Multiplayer::SetInitialized(true);
    EXPECT_TRUE(MoveTimes(world, 30000, 50).empty());
    EXPECT_EQ(world.bot->NextMoveTime(), 0u);
    EXPECT_EQ(xRnd::std.count, draws);
    EXPECT_TRUE(KingdomAIWorld::applied().empty());
    // With the service it plays there too.
    struct BotService : Game::Multiplayer::Service {
    } service;
    Game::Multiplayer::Service::SetService(4, &service);
    EXPECT_FALSE(MoveTimes(world, 33000, 50).empty());
    Game::Multiplayer::Service::SetService(4, nullptr);
    Game::Multiplayer::SetInitialized(false);
}

TEST(KingdomAITest, MovesComeEveryDelayAndOneQuantFromTheFreeGenerator)
{
    KingdomAIWorld world;
    // The scene's own first quant (the bot off) draws from the synced
    // sequence; what follows is the bot's.
    Game::AI::LoadTimeSettings::kingdomAI = false;
    world.scene.Step(50);
    Game::AI::LoadTimeSettings::kingdomAI = true;
    const uint32_t start = eQuantImpl::current;
    const uint32_t synced = xRnd::synced.count;
    const uint32_t draws = xRnd::std.count;
    const std::vector<uint32_t> times = MoveTimes(world, start + 8200, 50);
    // The first quant schedules the move 2 s later; the quant that makes it
    // clears the time, and the next quant schedules the following move.
    EXPECT_EQ(times, (std::vector<uint32_t>{start + 2050, start + 4100, start + 6150, start + 8200}));
    EXPECT_EQ(xRnd::synced.count, synced);
    EXPECT_GE(xRnd::std.count, draws + 4);

    Game::AI::LoadTimeSettings::kingdomAIDelay = 0.5f;
    const uint32_t later = eQuantImpl::current;
    EXPECT_EQ(MoveTimes(world, later + 1000, 100).size(), 1u) << "scheduled before the delay changed";
}

TEST(KingdomAITest, TheRewardRuleKeepsACostBetweenTwiceAndFiveTimesTheGold)
{
    const struct {
        float cost;
        float gold;
        float rewarded;
    } cases[] = {
        {40.0f, 150.0f, 100.0f},    {99.0f, 10000.0f, 100.0f}, {100.0f, 10000.0f, 2000.0f},
        {100.0f, 300.0f, 100.0f},   {100.0f, 200.0f, 100.0f},  {100.0f, 500.0f, 100.0f},
        {100.0f, 501.0f, 250.5f},   {100.0f, 199.0f, 99.5f},   {1000.0f, 4000.0f, 1000.0f},
        {1000.0f, 6000.0f, 2000.0f}, {1000.0f, 4001.0f, 1000.0f},  {0.0f, 0.0f, 100.0f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Game::KingdomAI::FlagCost(c.cost, c.gold), c.rewarded) << c.cost << " " << c.gold;
}

std::string Applied()
{
    std::string text;
    for (const std::string& line : KingdomAIWorld::applied())
        text += line + "\n";
    return text;
}

TEST(KingdomAITest, AnAttackFlagGoesOnAnEnemyAndADefenceFlagOnAnOwnUnitAtTheRewardOfTheRule)
{
    KingdomAIWorld world;
    // The north's list comes first: its unit is no attack target.
    xEntity::eEntity* own = world.Unit("knight", "north");
    xEntity::eEntity* foe = world.Unit("orc", "south");
    world.northKingdom->flagPrices = {40.0f, 300.0f, 40.0f, 40.0f};
    xTest::eConsoleCapture console;
    CameraEvents camera;
    KingdomAIWorld::NextDraw(0, 3);
    EXPECT_TRUE(world.bot->Move(7));
    char id[8];
    std::snprintf(id, sizeof id, "0x%x", unsigned(foe->Id()));
    EXPECT_EQ(Applied(), "ChangeFlagDefCostUserAction {kind 0}{value 100}{kingdomdescriptor \"north\"}\n"
                         "SetOrderFlagAction {kingdom {kingdomdescriptor \"north\"}}{entity " +
                             std::string(id) + "}{kind 0}{prize 100}{x 0}{y 0}{z 0}\n");
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_EQ(console.Lines()[0], "Kingdom Bot: Try to place flags...\n");
    EXPECT_EQ(console.Lines()[1], "Kingdom Bot: >>> Placing attack flag on unit " + xEntity::Name(foe) + "\n");
    ASSERT_EQ(camera.seen.size(), 2u);
    EXPECT_EQ(camera.seen[0].entity, nullptr);
    EXPECT_EQ(camera.seen[1].at.x, foe->Position().x);

    // 300 with 1000 gold lies between twice and five times: kept.
    KingdomAIWorld::applied().clear();
    KingdomAIWorld::NextDraw(1, 3);
    EXPECT_TRUE(world.bot->Move(7));
    std::snprintf(id, sizeof id, "0x%x", unsigned(own->Id()));
    EXPECT_EQ(Applied(), "SetOrderFlagAction {kingdom {kingdomdescriptor \"north\"}}{entity " + std::string(id) +
                             "}{kind 1}{prize 300}{x 0}{y 0}{z 0}\n");
    EXPECT_EQ(console.Lines().back(), "Kingdom Bot: >>> Placing defence flag on unit " + xEntity::Name(own) + "\n");
}

// A human player's kingdom under the fog flags only an enemy it can see:
// the first enemy of the lists stands in the fog, the second in explored
// ground; with both in the fog there is no attack flag at all.
TEST(KingdomAITest, AnAttackFlagSkipsEnemiesInTheFog)
{
    KingdomAIWorld world;
    // The north again as a human player's kingdom over a map of 512 x 512.
    auto* clippers = xScene::eClipperManager::Get();
    static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
        Vec4(0, 0, 512, 512);
    clippers->Update();
    Game::Kingdoms* kingdoms = Game::Kingdoms::Get();
    kingdoms->RemoveKingdom(world.north);
    const Game::KingdomDescriptor human(eTag("north"), Game::KingdomDescriptor::kHumanPlayer);
    world.northKingdom = kingdoms->AddKingdom(human);
    world.northKingdom->SetGold(1000.0f);
    world.northKingdom->flagPrices = {100.0f, 100.0f, 100.0f, 100.0f};
    Game::Diplomacy::Get()->SetRelation(human, world.south, Game::Diplomacy::enemy);
    MakeCurrentPlayer(human);
    auto* fog = dynamic_cast<Game::FogOfWar*>(xScene::xFog::eFog::Get());
    ASSERT_NE(fog, nullptr);
    fog->Enabled(true);

    const auto placed = [&](const char* raw, float x, float y) {
        xEntity::eEntity* unit = world.Unit(raw, "south");
        unit->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        return unit;
    };
    xEntity::eEntity* hidden = placed("orc", 100, 100);
    xEntity::eEntity* seen = placed("orc", 300, 300);
    ASSERT_TRUE(xScene::UsingFog(hidden));
    KingdomAIWorld::NextDraw(0, 3);
    EXPECT_FALSE(world.bot->Move(7)) << "both in the fog";
    EXPECT_EQ(Applied().find("SetOrderFlagAction"), std::string::npos) << Applied();
    KingdomAIWorld::applied().clear();

    world.northKingdom->Fogmap().RevealDisc(300, 300, 5);
    ASSERT_TRUE(xScene::UsingFog(hidden));
    ASSERT_FALSE(xScene::UsingFog(seen));
    KingdomAIWorld::NextDraw(0, 3);
    EXPECT_TRUE(world.bot->Move(7));
    char id[8];
    std::snprintf(id, sizeof id, "0x%x", unsigned(seen->Id()));
    EXPECT_NE(Applied().find("}{entity " + std::string(id) + "}{kind 0}"), std::string::npos) << Applied();
}

TEST(KingdomAITest, NoFlagBelowAHundredGoldNorAnAttackFlagWithoutAnEnemy)
{
    KingdomAIWorld world;
    world.Unit("knight", "north");
    world.northKingdom->flagPrices = {100.0f, 100.0f, 100.0f, 100.0f};
    world.northKingdom->SetGold(300.0f);
    KingdomAIWorld::NextDraw(0, 3);
    EXPECT_FALSE(world.bot->Move(7));
    EXPECT_EQ(Applied(), "") << "the rule keeps 100 for 300 gold";
    world.northKingdom->SetGold(99.0f);
    const uint32_t draws = xRnd::std.count;
    EXPECT_FALSE(world.bot->Move(7));
    EXPECT_EQ(xRnd::std.count, draws) << "no flag kind drawn";
    EXPECT_EQ(Applied(), "");
}

TEST(KingdomAITest, AnExploreFlagLandsInsideAMapAwayFromTheOrigin)
{
    KingdomAIWorld world;
    auto* clippers = xScene::eClipperManager::Get();
    auto* item = static_cast<xScene::eClipperItem*>(clippers->Item(0));
    for (int bound = 0; bound < xScene::eClipper::kBounds; ++bound)
        item->clipper.Rect(xScene::eClipper::eBoundId(bound)) = Vec4(1000.0f, 2000.0f, 1100.0f, 2040.0f);
    clippers->Update();
    ASSERT_EQ(xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_PATHER).x, 1000.0f);
    world.northKingdom->flagPrices = {100.0f, 100.0f, 100.0f, 40.0f};
    xTest::eConsoleCapture console;
    for (int i = 0; i < 20; ++i) {
        KingdomAIWorld::applied().clear();
        KingdomAIWorld::NextDraw(2, 3);
        ASSERT_TRUE(world.bot->Move(7));
        const std::string& flag = KingdomAIWorld::applied().back();
        ASSERT_EQ(flag.rfind("SetExploreFlagAction {kingdom {kingdomdescriptor \"north\"}}{entity 0xffff}{kind 3}"
                             "{prize 100}{x ", 0), 0u) << flag;
        float x = 0.0f, y = 0.0f;
        ASSERT_EQ(std::sscanf(flag.c_str() + flag.find("{x "), "{x %f}{y %f}", &x, &y), 2) << flag;
        EXPECT_GE(x, 1000.0f);
        EXPECT_LE(x, 1100.0f);
        EXPECT_GE(y, 2000.0f);
        EXPECT_LE(y, 2040.0f);
        const std::string line = console.Lines().back().c_str();
        EXPECT_EQ(line.rfind("Kingdom Bot: >>> Placing explore flag at position (", 0), 0u) << line;
        xRnd::std.Next();
    }
}

}  // namespace
