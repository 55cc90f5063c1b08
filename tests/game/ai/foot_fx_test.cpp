// Splashes: the squared steps between them, the requests the camera lets
// through, the nearest-first spawn under the cap of live effects, and the
// synced state they leave alone.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "base/event.h"
#include "base/global_module.h"
#include "game/ai/ai_foot_fx.h"
#include "game/ai/ai_foot_fx_render.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "scene/scene/scene_events.h"
#include "support/camera_look_down.h"
#include "support/sdl_text.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::AI::FootFX;
using Game::AI::FootFXRender;

TEST(FootFXTest, ASplashIsDueEachTimeTheSquaredStepsPassTheSpacing)
{
    struct Case {
        const char* block;
        bool moving;
        std::vector<int> due;  // the quants of 1 length unit that splash, of 25
    };
    const Case cases[] = {
        {"{name {nested {deeper 1}}} {dist 3}", true, {10, 20}},
        {"{dist 0.05}", true, {}},  // a spacing of 0.0025 makes none
        {"{dist 3}", false, {}},
        {"{dist 1}", true, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
    };
    for (const Case& c : cases) {
        FootFX fx;
        xTest::eTextReader in(c.block);
        fx.Load(in.reader);
        std::vector<int> due;
        for (int quant = 1; quant <= 25; ++quant)
            if (fx.Walk(Vec3(float(quant - 1), 0, 0), Vec3(float(quant), 0, 0), c.moving))
                due.push_back(quant);
        EXPECT_EQ(due, c.due) << c.block;
    }
}

// A scene with the splash prototype and the camera 100 above the origin
// looking down: depth is 100 minus the height.
class FootFXRenderTest : public RepositoryTest {
protected:
    FootFXRenderTest() : look_(Vec3(0, 0, 0))
    {
        GlobalDestroy("mod");
        Write("d/entity/fx/unit_water_splash.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
    }
    ~FootFXRenderTest() override { scene.reset(); }
    static void Look(const Vec3& at) { xTest::eLookDown::Look(at); }
    FootFXRender& Render() { return *FootFXRender::Get(); }
    // n requests in view, at x = 0 .. n - 1, the later ones higher (nearer).
    void Requests(int n)
    {
        for (int i = 0; i < n; ++i)
            Render().Request(Vec3(float(i), 0, float(i)));
    }

    // Declared first: the camera is given back after the scene went.
    xTest::eLookDown look_;
    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(FootFXRenderTest, OnlyRequestsInViewAreTakenAndNoMoreThanNineteen)
{
    ASSERT_NE(FootFXRender::Get(), nullptr);
    EXPECT_EQ(Render().StorePlace(), xScene::ESP_None);
    Render().Request(Vec3(500, 0, 0));
    EXPECT_EQ(Render().RequestCount(), 0u);
    Requests(25);
    EXPECT_EQ(Render().RequestCount(), 19u);
    // A unit off water asks for nothing.
    xEntity::eEntity* unit = scene->Entity({});
    FootFX fx{1.0f, 5.0f};
    scene->Step(40);
    fx.Step(unit, Vec3(0, 0, 0), Vec3(3, 0, 0), true);
    EXPECT_EQ(Render().RequestCount(), 0u);
}

TEST_F(FootFXRenderTest, EachSplashCountsTwiceAgainstTheCapAndTheNearestComeFirst)
{
    struct Round {
        uint32_t liveBefore;
        uint32_t spawned;
    };
    for (const Round& r : {Round{0, 10}, Round{10, 5}, Round{15, 3}, Round{18, 1}, Round{19, 1}, Round{20, 0}}) {
        ASSERT_EQ(Render().LiveCount(), r.liveBefore);
        Requests(19);
        scene->Step(40);
        EXPECT_EQ(Render().RequestCount(), 0u);  // consumed, spawned or not
        EXPECT_EQ(Render().LiveCount(), r.liveBefore + r.spawned);
    }
    // The first round took the ten highest requests, highest first.
    for (uint32_t i = 0; i < 10; ++i)
        EXPECT_FLOAT_EQ(Render().Live(i)->Position().x, float(18 - i)) << i;

    // Effects marked deleted go when requests come, the others in order.
    xEntity::eEntity* third = Render().Live(2);
    Render().Live(0)->SetDeleting();
    Render().Live(1)->SetDeleting();
    Render().Request(Vec3(500, 0, 0));  // out of view: no quant work
    scene->Step(40);
    EXPECT_EQ(Render().LiveCount(), 20u);
    Requests(1);
    scene->Step(40);
    EXPECT_EQ(Render().LiveCount(), 19u);  // 18 kept, one spawned
    EXPECT_EQ(Render().Live(0), third);

    // The scene's destruction deletes them all at once.
    const eSoftLink<xEntity::eEntity> kept(Render().Live(0));
    eEvent(xScene::EVENT_DESTROYING).Send();
    EXPECT_EQ(Render().LiveCount(), 0u);
    EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(FootFXRenderTest, SplashesLeaveTheSyncedStateAsTwoCamerasWouldSeeIt)
{
    struct Seen {
        uint32_t splashes;
        uint16_t nextId;
        uint32_t synced;
    };
    std::vector<Seen> seen;
    for (const Vec3& look : {Vec3(0, 0, 0), Vec3(5000, 5000, 0)}) {
        scene.reset();
        Look(look);
        scene = std::make_unique<ExtenderScene>();
        xRnd::synced.state = 77;
        scene->Entity({});
        Requests(5);
        scene->Step(40);
        if (Render().LiveCount() > 0) {
            EXPECT_EQ(scene->scene.FindEntity(Render().Live(0)->Id()), nullptr);
        }
        seen.push_back({Render().LiveCount(), scene->Entity({})->Id().Get(), xRnd::synced.state});
    }
    EXPECT_EQ(seen[0].splashes, 5u);
    EXPECT_EQ(seen[1].splashes, 0u);
    EXPECT_EQ(seen[0].nextId, seen[1].nextId);
    EXPECT_EQ(seen[0].synced, seen[1].synced);
}

}  // namespace
