// The falling tree: its deletion scheduled once, the direction and spin of
// its fall and the draws they take, its landing, and its stored form.
#include <gtest/gtest.h>

#include <cmath>

#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_soft_deleter.h"
#include "game/world/world_nature_tree.h"
#include "loombase/randomizer.h"
#include "loombase/soft_link.h"
#include "rix/call.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_pillar.h"
#include "scene/land/land_queries.h"
#include "support/sdl_text.h"
#include "tests/game/engine_control/engine_commands_support.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Nature::Tree;

class TreeTest : public testing::Test {
protected:
    // A spawned tree at (x, y), with a pillar to topple when asked.
    xEntity::eEntity* Oak(float x, float y, bool pillar, float fade = 4.0f)
    {
        // The entity is created without being spawned, so that the pillar and the placement are in
        // place before Spawn runs.
        xEntity::eEntity* entity = world.scene.Entity({"tree_extender"}, false);
        if (pillar)
            entity->ExtenderCreate("simulator.pillar");
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        Game::Extender<Tree>(entity)->fadeTime = fade;
        return entity;
    }
    static Tree* Of(xEntity::eEntity* entity) { return Game::Extender<Tree>(entity); }
    // The rigid body is dereferenced unchecked, so this suits a tree that was given a pillar and
    // has been felled.
    static Vec3 Spin(xEntity::eEntity* entity) { return xEntity::xPhysics::RigidBody(entity)->AngularVelocity(); }

    CommandScene world;
    // The fixed seed makes the draws repeatable, so a test can predict a fall and count how many
    // draws it took.
    xRnd::eSeeded seed{12345};
};

// The value in [-1, 1) a draw of the state gives.
float Signed(uint32_t state) { return (float(state >> 8) - 8388608.0f + 0.5f) * 1.1920929e-7f; }

TEST_F(TreeTest, FelledTwiceItsDeletionIsScheduledOnceAndWithoutAPillarItOnlyDraws)
{
    xEntity::eEntity* oak = Oak(10, 0, false);
    const uint32_t before = xRnd::randomizer->count;
    Of(oak)->FallDown();
    const uint32_t due = Game::Extender<Game::SoftDeleter>(oak)->DeletionTime();
    // The fade time is in seconds and the clock in milliseconds: 4.0 gives 4000 from now. The
    // second fall, 1000 later, must not push this moment back.
    EXPECT_EQ(due, eQuantImpl::current + 4000);
    world.scene.Step(1000);
    Of(oak)->FallDown();
    EXPECT_EQ(Game::Extender<Game::SoftDeleter>(oak)->DeletionTime(), due);
    // Three draws each time, none for a spin.
    EXPECT_EQ(xRnd::randomizer->count - before, 6u);
    EXPECT_FALSE(Of(oak)->fallen);
    // Scripts fell through "Vh_Fall".
    xEntity::eEntity* birch = Oak(20, 0, false);
    EXPECT_TRUE(xRix::Call(Of(birch), xRix::eName("Vh_Fall")));
    EXPECT_NE(Game::Extender<Game::SoftDeleter>(birch), nullptr);
}

TEST_F(TreeTest, ARandomFallTakesTheThirdAndSecondDrawsAndAFourthForTheSpin)
{
    xEntity::eEntity* oak = Oak(0, 0, true);
    // The randomizer is copied by value, so drawing from the copy foretells the fall without
    // moving the state that FallDown will use.
    xRnd::eRandomizer copy = *xRnd::randomizer;
    // The comma advances the copy first and then reads its new state. Signed takes the upper 24
    // bits of it: state 0x80000000 gives 0.5 x 1.1920929e-7, just above 0.
    const float first = Signed((copy.Next(), copy.state));
    const float second = Signed((copy.Next(), copy.state));
    const float third = Signed((copy.Next(), copy.state));
    const uint32_t spinDraw = copy.Next();
    const float length = std::sqrt(third * third + second * second + first * first);
    // The third draw is x and the second is y. The first counts in the length as the vertical part
    // but is dropped from the direction.
    const float dx = third / length, dy = second / length;
    // Dividing by the horizontal length makes the spin's speed independent of how steep the drawn
    // direction was. The offset 1.0681416 is the slowest spin.
    const float scale = (float(spinDraw) * 7.490141e-8f + 1.0681416f) / std::sqrt(dx * dx + dy * dy);

    Of(oak)->FallDown();
    EXPECT_EQ(xRnd::randomizer->count, copy.count);
    ASSERT_TRUE(xEntity::xPhysics::Simulating(oak));
    // The axis is the fall direction turned by a quarter, (-dy, dx), so the top tips towards (dx,
    // dy).
    EXPECT_EQ(Spin(oak), Vec3(-(dy * scale), dx * scale, 0));
    auto* pillar = dynamic_cast<xEntity::xPhysics::ePillarSimulator*>(xEntity::xPhysics::Simulator(oak));
    EXPECT_TRUE(pillar->Flags() & 8u);
}

TEST_F(TreeTest, AFallFromAPositionTopplesAwayFromItAndFromStraightAboveSpinsAboutY)
{
    const struct {
        Vec3 from;
        bool fixed;
    } cases[] = {{Vec3(20, 20, 9), true}, {Vec3(10, 20, 0), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.x);
        xEntity::eEntity* oak = Oak(20, 20, true);
        const uint32_t before = xRnd::randomizer->count;
        {
            // FallDown takes no arguments: it finds the position through the notification that is
            // alive around the call. The block ends it before the next tree is made.
            xEntity::NS_Custom blow("blast", oak);
            blow.NoSend();
            blow.SetMember("position", c.from);
            Of(oak)->FallDown();
        }
        // Only the spin's draw.
        EXPECT_EQ(xRnd::randomizer->count - before, 1u);
        const Vec3 spin = Spin(oak);
        if (c.fixed) {
            // Straight above, the horizontal offset is 0 and gives no direction, so a fixed spin
            // about y stands in for it. The draw for the speed is still taken.
            EXPECT_EQ(spin, Vec3(0, 1, 0));
        } else {
            // Away from x = 10: the top tips towards +x, about +y.
            EXPECT_EQ(spin.x, 0.0f);
            EXPECT_GE(spin.y, 1.0681416f);
            EXPECT_LE(spin.y, 2.3247786f);
        }
    }
}

TEST_F(TreeTest, LandedItIsFallenRaisesItsDustAndGoesAfterItsFadeTimeFromThen)
{
    CommandScene::Prototype("fx/dust", {});
    const struct {
        float fade;
        uint32_t stepsToGo;
    } cases[] = {{0.0f, 1}, {0.5f, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fade);
        xEntity::eEntity* oak = Oak(5, 5, false, c.fade);
        // The tree may be deleted during the steps below, which would leave a raw pointer
        // dangling; the soft link can be asked whether it is still there.
        const eSoftLink<xEntity::eEntity> link(oak);
        Of(oak)->effect = xEntity::xRaw::eId("fx/dust");
        Of(oak)->FallDown();
        // Landing later re-arms the deletion from then.
        if (c.fade > 0.0f)
            world.scene.Step(200);
        xEntity::NS_Custom(Tree::kFallen, oak).Send();
        EXPECT_TRUE(Of(oak)->fallen);
        const std::vector<xEntity::eEntity*> dust = CommandScene::Of("fx/dust");
        ASSERT_EQ(dust.size(), 1u);
        EXPECT_EQ(dust[0]->Position(), Vec3(5, 5, xScene::LandAltitude(Vec2(5, 5))));
        // The dust is removed so that the next case again finds exactly one.
        xEntity::Delete(dust[0], xEntity::DM_PLAIN);
        uint32_t steps = 0;
        // Steps last 40 ms, so 0.5 seconds take 500 / 40 = 12.5, hence 13 steps. Had the deletion
        // still counted from the fall 200 ms earlier, 8 would do. The limit of 100 ends the loop
        // if the tree stays.
        while (link.Get() && !link->Deleting() && steps < 100) {
            world.scene.Step(40);
            ++steps;
        }
        EXPECT_EQ(steps, c.stepsToGo);
    }
}

TEST_F(TreeTest, FallenIsStoredAgainstThePrototypeAndAnUnknownEffectIsTold)
{
    Tree prototype;
    {
        xTest::eConsoleCapture console;
        xTest::eTextReader reader("{fadetime 2.5} {elapsedtime 9} {fx \"Dust/No_Such\"}");
        prototype.Load(reader.reader);
        EXPECT_EQ(console.Lines(),
                  strings{"Error while loading tree extender. Fx \"dust/no_such\" not found\n"});
    }
    EXPECT_EQ(prototype.fadeTime, 2.5f);
    // The id comes out in lower case and is kept although no such effect exists; the load goes on
    // after telling it.
    EXPECT_EQ(prototype.effect.Text(), "dust/no_such");
    Tree standing;
    standing.MakeInstance(&prototype, 0);
    EXPECT_EQ(standing.fadeTime, 2.5f);
    // Against a prototype just the difference is written, so a standing tree gives no text.
    // Without one, the flag is written even when it is 0.
    EXPECT_EQ(xTest::Written([&](auto& w) { standing.Store(w, &prototype); }), "");
    EXPECT_EQ(xTest::Written([&](auto& w) { standing.Store(w, nullptr); }), "{fallen 0}\r\n");
    standing.fallen = true;
    const string saved = xTest::Written([&](auto& w) { standing.Store(w, &prototype); });
    EXPECT_EQ(saved, "{fallen 1}\r\n");
    Tree loaded;
    loaded.MakeInstance(&prototype, 0);
    xTest::eTextReader reader(saved + " {elapsedtime 3}");
    loaded.Load(reader.reader);
    EXPECT_TRUE(loaded.fallen);
    // The fade time is not in the saved text; it comes from the prototype through MakeInstance,
    // which is why that call precedes the load.
    EXPECT_EQ(loaded.fadeTime, 2.5f);
}

}  // namespace
