// Blocked spots for a unit or a profile, and setting units down with a
// facing, on open ground with walls.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ai/ai_placement.h"
#include "game/utility/utility_text.h"
#include "scene/entity/entity.h"
#include "walk_world.h"

namespace {

using Game::AI::eIMover;

// Checks where a unit may stand and how it ends up when it is set down. Walls are boxes put into
// the shared walking world. A unit's mover is fetched from its entity and then asked about a spot,
// or the placing calls are run and the unit's position, facing and the number of random draws are
// read back. The generator is set to a known state before a random facing, so the result can be
// worked out in advance. Lowering of text is checked apart, without a world.
class PlacementTest : public WalkWorld {};

TEST(UtilityTextTest, ToLowerFoldsAsciiCapitalsOnly)
{
    const struct {
        const char* in;
        // The last pair holds two bytes above 0x7F, which must come back unchanged.
        const char* out;
    } cases[] = {{"WALK", "walk"}, {"", ""}, {"Move_Pause 2", "move_pause 2"}, {"\xC4\xD6", "\xC4\xD6"}};
    for (const auto& c : cases)
        EXPECT_EQ(Utility::ToLower(c.in), c.out) << c.in;
}

TEST_F(PlacementTest, ASpotIsBlockedForTheMoverAndForProfilesByTheirRadius)
{
    Box(Vec2(20, 20), Vec2(24, 24));
    xEntity::eEntity* unit = Unit(Vec3(10, 10, 0));
    const eIMover* mover = eIMover::Get(unit);
    EXPECT_TRUE(Game::AI::IsPositionBlockedFor(mover, Vec2(22, 22)));
    EXPECT_TRUE(Game::AI::IsPositionBlockedFor(mover, Vec2(24.3f, 22)));  // within the radius
    // The wall ends at 24: a spot 0.3 beyond is blocked and one 0.7 beyond is free, so the radius
    // lies between the two.
    EXPECT_FALSE(Game::AI::IsPositionBlockedFor(mover, Vec2(24.7f, 22)));
    // Without a mover even the middle of the box counts as not blocked.
    EXPECT_FALSE(Game::AI::IsPositionBlockedFor(nullptr, Vec2(22, 22)));
    EXPECT_TRUE(Game::AI::IsPositionBlockedForProfile(foot, Vec2(22, 22)));
    // The reference profile must be there to say free.
    EXPECT_FALSE(Game::AI::IsPositionFreeForReferenceProfile(Vec2(50, 50)));
    // A copy of the foot profile under a new name; once the registry owns it, the spot that was
    // refused above is reported free.
    auto reference = std::make_unique<xPather::eProfile>(*foot);
    reference->Name("DONT_DELETE_MODIFY");
    xPather::eProfiles::Get().Add(std::move(reference));
    EXPECT_TRUE(Game::AI::IsPositionFreeForReferenceProfile(Vec2(50, 50)));
    EXPECT_FALSE(Game::AI::IsPositionFreeForReferenceProfile(Vec2(22, 22)));
}

TEST_F(PlacementTest, AReferenceTooCloseTurnsTheUnitRandomlyWithTwoDraws)
{
    xEntity::eEntity* unit = Unit(Vec3(10, 10, 0));
    const struct {
        float offset;
        uint32_t draws;
    } cases[] = {{0.005f, 2}, {0.02f, 0}};
    for (const auto& c : cases) {
        generator.state = 12345;
        generator.count = 0;
        // The copy draws ahead without moving the real generator, so the count below shows the
        // placing's own draws.
        xRnd::eRandomizer expected = generator;
        const float u1 = float(expected.Next()) / 16777216.0f;
        const float u2 = float(expected.Next()) / 16777216.0f;
        // The unit faces from the reference to the spot: an offset of 0.02 gives (1, 0) without a
        // draw, 0.005 is too close and costs two.
        Game::AI::PlaceEntityFacing(unit, Vec3(40, 40, 0), Vec3(40 - c.offset, 40, 0));
        EXPECT_EQ(generator.count, c.draws) << c.offset;
        EXPECT_EQ(unit->Position(), Vec3(40, 40, 0)) << c.offset;
        const Vec3& facing = unit->Forward();
        if (c.draws) {
            // The first draw gives y and the second x, both shifted by half so the facing can
            // point either way.
            const float length = std::sqrt((u2 - 0.5f) * (u2 - 0.5f) + (u1 - 0.5f) * (u1 - 0.5f));
            EXPECT_NEAR(facing.x, (u2 - 0.5f) / length, 1e-5f);
            EXPECT_NEAR(facing.y, (u1 - 0.5f) / length, 1e-5f);
        } else {
            EXPECT_NEAR(facing.x, 1.0f, 1e-5f);
            EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
        }
    }
    // No mover: nothing at all.
    xEntity::eEntity* plain = scene.Entity({});
    Game::AI::PlaceEntityRandomFacing(plain, Vec3(30, 30, 0));
    EXPECT_NE(plain->Position(), Vec3(30, 30, 0));
}

TEST_F(PlacementTest, AUnitStepsOutOfABlockOneRadiusAStepThenTwo)
{
    // A wall along +x from the spot: free after 4 steps of 0.5 (touching
    // its end is blocked); one that
    // never ends: 21 steps, 10 + 22 = 32 step lengths out, placed there.
    const struct {
        float wallEnd;
        float x;
    } cases[] = {{51.0f, 52.0f}, {99.0f, 50.0f + 32 * 0.5f}};
    for (const auto& c : cases) {
        Box(Vec2(49, 49), Vec2(c.wallEnd, 51));
        xEntity::eEntity* unit = Unit(Vec3(10, 10, 0));
        // With the reference one unit behind on x the way out runs along +x. For the wall to 51 it
        // tries 50.5, 51, 51.5 and then 52.
        Game::AI::PlaceEntityFacing(unit, Vec3(50, 50, 0), Vec3(49, 50, 0));
        EXPECT_NEAR(unit->Position().x, c.x, 1e-4f) << c.wallEnd;
        EXPECT_NEAR(unit->Position().y, 50.0f, 1e-4f);
        Vec3 at(50, 50, 0);
        // The result tells whether a free spot was reached, so the endless wall gives false.
        EXPECT_EQ(Game::AI::StepOutOfBlock(eIMover::Get(unit), at, Vec3(0.5f, 0, 0)), c.wallEnd < 60) << c.wallEnd;
        // A long wall left standing would still block the exit at 52 in a case with a short one.
        for (auto& box : boxes)
            box->area.Remove();
        boxes.clear();
    }
}

}  // namespace
