// The building spawn place finder: the spiral, the queues, the requests'
// steps and what they leave of the game's random sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/buildings/buildings_constructor.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "loombase/randomizer.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene_clippers.h"
#include "support/console_capture.h"
#include "tests/game/buildings/placing_support.h"

namespace {

const Game::KingdomDescriptor north(eTag("north"));

// Destroying a callback withdraws its requests from both queues, as the last test shows, so a
// local Recorder leaves no request behind in the shared finder when its test ends.
struct Recorder : Game::BuildingSpawnPlaceFinderCallbackInterface {
    void OnPlaceFound(const xEntity::xRaw::eId& raw, const Vec3& position) override
    {
        found.emplace_back(raw.Text(), position);
    }
    std::vector<std::pair<std::string, Vec3>> found;
};

class BuildingSpawnPlaceFinderTest : public testing::Test {
protected:
    BuildingSpawnPlaceFinderTest() : saved_(xRnd::randomizer)
    {
        // Until the destructor puts the saved pointer back, draws made through xRnd::randomizer go
        // to the synced sequence, whose count the tests read.
        xRnd::randomizer = &xRnd::synced;
        PlacingWorld::Prototype("house", 2);
        // The map: 200 x 200 about (200, 200).
        auto* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Item(0))->clipper.Rect(xScene::eClipper::BOUND_WORLD) =
            Vec4(100, 100, 300, 300);
        clippers->Update();
    }
    ~BuildingSpawnPlaceFinderTest() override { xRnd::randomizer = saved_; }

    bool Request(const Vec3& centre, Recorder& recorder, bool debug = false, float remoteness = 0.0f)
    {
        // The raw id, the kingdom and the last argument are fixed; debug picks the queue that
        // takes the request. False comes back when that queue is full.
        return finder->RequestPlace(xEntity::xRaw::eId("house"), centre, remoteness, &recorder, north, debug, 0.0f);
    }
    // A prohibited circle.
    void Prohibit(float x, float y, float radius)
    {
        auto* zone = static_cast<xHelper::eZoneCircle*>(
            Game::ProhibitedBuildingsZones::Get()->zones.Item_Create("circle"));
        // The id is made from x alone, so x = 200 gives "no_200.000000" and two zones with one x
        // would share an id.
        zone->Id(xHelper::eRemapableId("no_" + std::to_string(x)));
        zone->Position(Vec3(x, y, 0));
        zone->Radius(radius);
    }

    PlacingWorld world;
    Game::BuildingSpawnPlaceFinder* finder = Game::BuildingSpawnPlaceFinder::Get();

private:
    xRnd::eRandomizer* saved_;
};

TEST(BuildingSpawnSpiralTest, TheSpiralHoldsDistinctCellsFromTheCentreOut)
{
    const auto& spiral = Game::BuildingSpawnPlaceFinder::Spiral();
    ASSERT_EQ(spiral.size(), Game::BuildingSpawnPlaceFinder::kTableRoom);
    EXPECT_EQ(spiral.front(), std::make_pair(0, 0));
    const std::set<std::pair<int, int>> distinct(spiral.begin(), spiral.end());
    EXPECT_EQ(distinct.size(), spiral.size());
    // The last cells lie about one turn further out than the first turn's.
    const auto& last = spiral.back();
    // Squared distances are compared: a last cell of (15, 15) gives 450 and passes, (20, 0) gives
    // 400 and does not.
    EXPECT_GT(last.first * last.first + last.second * last.second, 20 * 20);
}

TEST_F(BuildingSpawnPlaceFinderTest, AFreeCentreIsReportedOnTheLandAtTheFirstStep)
{
    Recorder recorder;
    // The height of 9 is not used: the place comes back at the land's own altitude.
    ASSERT_TRUE(Request(Vec3(200, 210, 9), recorder));
    world.scene.Step(40);
    ASSERT_EQ(recorder.found.size(), 1u);
    EXPECT_EQ(recorder.found[0].first, "house");
    EXPECT_EQ(recorder.found[0].second.x, 200.0f);
    EXPECT_EQ(recorder.found[0].second.y, 210.0f);
    EXPECT_EQ(recorder.found[0].second.z, xScene::LandAltitude(Vec2(200, 210)));
    // The ended request leaves at the next quant.
    EXPECT_EQ(finder->Queued(false), 1u);
    world.scene.Step(40);
    EXPECT_EQ(finder->Queued(false), 0u);
}

TEST_F(BuildingSpawnPlaceFinderTest, EachQueueRefusesASeventeenthRequest)
{
    Recorder recorder;
    // No quant runs in between, so no request can leave and the sixteen stay put. The debug queue
    // counts on its own, which is why it still takes one below.
    for (size_t i = 0; i < Game::BuildingSpawnPlaceFinder::kQueueRoom; ++i)
        EXPECT_TRUE(Request(Vec3(200, 200, 0), recorder));
    EXPECT_FALSE(Request(Vec3(200, 200, 0), recorder));
    EXPECT_TRUE(Request(Vec3(200, 200, 0), recorder, true));
    EXPECT_EQ(finder->Queued(false), 16u);
    EXPECT_EQ(finder->Queued(true), 1u);
}

// Game requests go first; debug ones never touch the game's sequence.
TEST_F(BuildingSpawnPlaceFinderTest, DebugRequestsLeaveTheGameSequenceAsItWas)
{
    // What a quant draws of its own, after the first.
    world.scene.Step(40);
    uint32_t before = xRnd::synced.count;
    world.scene.Step(40);
    // The baseline to compare with: a debug request may add nothing to it, neither when it is made
    // nor in the quant that serves it.
    const uint32_t quantDraws = xRnd::synced.count - before;
    Recorder recorder;
    before = xRnd::synced.count;
    ASSERT_TRUE(Request(Vec3(200, 200, 0), recorder, true));
    EXPECT_EQ(xRnd::synced.count, before);
    world.scene.Step(40);
    ASSERT_EQ(recorder.found.size(), 1u);
    EXPECT_EQ(xRnd::synced.count - before, quantDraws);
    ASSERT_TRUE(Request(Vec3(150, 150, 0), recorder, true));
    before = xRnd::synced.count;
    ASSERT_TRUE(Request(Vec3(250, 250, 0), recorder));
    // A game request draws from the sequence as soon as it is made, before any quant.
    EXPECT_NE(xRnd::synced.count, before);
    world.scene.Step(40);   // the game's request, though queued after
    // Two places in all means that the debug request at 150, though made first, got no place in
    // this quant.
    ASSERT_EQ(recorder.found.size(), 2u);
    EXPECT_EQ(recorder.found[1].second.x, 250.0f);
}

// The limits lie about the map's own centre: 200 -+ 100 / 1.1.
TEST_F(BuildingSpawnPlaceFinderTest, CandidatesBeyondTheMapLimitsAreClampedOntoThem)
{
    // From a centre off the map every cell of the first band lies beyond.
    Prohibit(0, 200, 5);
    Recorder recorder;
    ASSERT_TRUE(Request(Vec3(0, 200, 0), recorder));
    world.scene.Step(40);
    ASSERT_EQ(recorder.found.size(), 1u);
    // 100 / 1.1 is 90.91, so the limit in x is 109.09 and a candidate near x = 0 is moved up to
    // it.
    EXPECT_NEAR(recorder.found[0].second.x, 200.0f - 100.0f / 1.1f, 1e-3f);
}

TEST_F(BuildingSpawnPlaceFinderTest, RemotenessKeepsOtherBuildingsAway)
{
    PlacingWorld::Listed(world.Placed(200, 212, 2));
    Recorder near;
    Recorder clear;
    ASSERT_TRUE(Request(Vec3(200, 200, 0), near));
    // The other building is 12 away in y, so the centre will do with a remoteness of 0 but not
    // with 15.
    ASSERT_TRUE(Request(Vec3(200, 200, 0), clear, false, 15.0f));
    world.scene.Step(40);
    world.scene.Step(40);
    ASSERT_EQ(near.found.size(), 1u);
    EXPECT_EQ(near.found[0].second.y, 200.0f);
    for (int i = 0; i < 20 && clear.found.empty(); ++i)
        world.scene.Step(40);
    ASSERT_EQ(clear.found.size(), 1u);
    const Vec3& at = clear.found[0].second;
    // The distance is the larger of the two axis distances, so a place 16 off in x passes whatever
    // its y.
    EXPECT_GT(std::max(std::fabs(at.x - 200.0f), std::fabs(at.y - 212.0f)), 15.0f);
}

TEST_F(BuildingSpawnPlaceFinderTest, AnExhaustedRequestWarnsAndNeverCallsBack)
{
    Prohibit(200, 200, 1000);
    Recorder recorder;
    ASSERT_TRUE(Request(Vec3(200, 200, 0), recorder));
    xTest::eConsoleCapture console;
    // 1936 cells, 25 a quant.
    for (int i = 0; i < 79; ++i)
        world.scene.Step(40);
    // 1936 / 25 is 77.4, so the 78th quant tests the last cells and 79 steps are enough for the
    // warning to come.
    EXPECT_TRUE(recorder.found.empty());
    EXPECT_NE(console.Text().find("Can not spawn building house by BSPF cause place not found!"), std::string::npos);
    world.scene.Step(40);
    EXPECT_EQ(finder->Queued(false), 0u);
}

TEST_F(BuildingSpawnPlaceFinderTest, TheDebugSwitchTestsOnePointAQuant)
{
    Prohibit(200, 200, 1000);
    Game::BuildingSpawnPlaceFinder::Settings::showDebug = true;
    Recorder slow;
    ASSERT_TRUE(Request(Vec3(200, 200, 0), slow));
    xTest::eConsoleCapture console;
    // Enough quants to exhaust the table at 25 a quant.
    for (int i = 0; i < 80; ++i)
        world.scene.Step(40);
    // The switch is static and would stay on for later tests.
    Game::BuildingSpawnPlaceFinder::Settings::showDebug = false;
    // 80 quants at one point each cover 80 of the 1936 cells, so the request is still searching
    // and nothing has been warned.
    EXPECT_EQ(console.Text().find("by BSPF cause place not found"), std::string::npos);
    EXPECT_EQ(finder->Queued(false), 1u);
}

// An owner that goes takes its requests with it.
TEST_F(BuildingSpawnPlaceFinderTest, AGoneCallbackCancelsItsRequests)
{
    // With no place to be found the requests stay queued, so a drop in the counts comes from the
    // callback's end.
    Prohibit(200, 200, 1000);
    auto gone = std::make_unique<Recorder>();
    Recorder kept;
    ASSERT_TRUE(Request(Vec3(200, 200, 0), *gone));
    ASSERT_TRUE(Request(Vec3(200, 200, 0), *gone, true));
    ASSERT_TRUE(Request(Vec3(200, 200, 0), kept));
    world.scene.Step(40);
    gone.reset();
    EXPECT_EQ(finder->Queued(false), 1u);
    EXPECT_EQ(finder->Queued(true), 0u);
    // Five quants of 25 cells test at most 125, far from the end of the table, so the kept request
    // must still be there.
    for (int i = 0; i < 4; ++i)
        world.scene.Step(40);
    EXPECT_EQ(finder->Queued(false), 1u);
}

}  // namespace
