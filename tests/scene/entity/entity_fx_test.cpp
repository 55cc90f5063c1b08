// The effect extender: its block, the delay groups drawn for each effect
// and started by the quant clock, the end time from the sprites'
// animations, deletion once finished, fire put out in water, sprites turned
// with the entity, and the spawner.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/global_module.h"
#include "entity_fx_views.h"
#include "entity_support.h"
#include "probe.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/sprite/sprite.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_fx.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_spawn.h"
#include "scene/land/land_queries.h"
#include "scene/scene/scene.h"
#include "scene/view/view_sprite.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/shore_land.h"
#include "tests/support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::eRecordingView;
using xTest::eTimedSprite;

// Land of the water kind 4 west of x = 0 and dry land (kind 1) east of it,
// the water surface at height 2, the ground at 0.
class eLake : public xTest::eShoreLand {
public:
    eLake() : eShoreLand(0, 0, 2) {}
};

// Prototypes written as descriptions under "/entity/fx/", spawned into a
// live scene at a quant time of 10 seconds.
class Fx : public RepositoryTest {
protected:
    Fx() : savedClock_(eQuantImpl::current)
    {
        GlobalDestroy("mod");
        scene.Create();
        scene.Init();
        eQuantImpl::current = 10000;
    }
    ~Fx() override
    {
        scene.Destroy();
        GlobalDestroy("mod");
        eQuantImpl::current = savedClock_;
    }

    // Writes the prototype of that name with the effect block.
    void Effect(const std::string& name, const std::string& block)
    {
        Write("d/Entity/FX/" + name + ".def", "{entity {\"fx\" " + block + "}}");
    }
    void Mount() { xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0); }
    eEntity* Spawn(const char* name, const Vec3& where = Vec3(5, 5, 0))
    {
        eEntity* entity = eSpawn(xRaw::eId(name)).Position(where);
        EXPECT_NE(entity, nullptr) << name;
        return entity;
    }
    static eFxExtender* Fx_(const eEntity* entity)
    {
        return static_cast<eFxExtender*>(entity->ExtenderFind("fx"));
    }
    static eView* View(const eEntity* entity, size_t index) { return entity->Skeleton()->Views().at(index); }
    // One quant's notice at the time, in milliseconds after 10 seconds.
    static void QuantAt(eEntity* entity, uint32_t after)
    {
        eQuantImpl::current = 10000 + after;
        NC_Quant().Send(entity);
    }

    const xTest::eFxViewKinds kinds;
    xScene::eScene scene;

private:
    uint32_t savedClock_;
};

TEST_F(Fx, TheBlockSetsTheEffectAndItsEntityAndReadsItsViewsFromTheFxFolder)
{
    Effect("Spark", "{sound \"fx/crack\"} {fire 1} {endless 1} {fromfxeditor 0} {ground}"
                    "{timed_sprite {bitmap \"$/spark\"}} {no_such_view {sprite 1}} {delay 2} {recording_view}");
    Effect("Smoke", "{storeable} {recording_view}");
    Mount();
    const eEntity* spark = xRaw::eId("spark").Entity();
    ASSERT_NE(spark, nullptr);
    const eFxExtender* fx = Fx_(spark);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Sound(), "fx/crack");
    EXPECT_EQ(fx->Flags(), eFxExtender::F_FIRE | eFxExtender::F_ENDLESS | eFxExtender::F_GROUND);
    // The unknown kind made no view.
    ASSERT_EQ(spark->Skeleton()->Views().size(), 2u);
    EXPECT_EQ(static_cast<eTimedSprite*>(View(spark, 0))->bitmap, "/texture/fx/spark");
    ASSERT_EQ(fx->Delays().size(), 1u);
    EXPECT_EQ(fx->Delays()[0].first, 1);
    EXPECT_FLOAT_EQ(fx->Delays()[0].drawn, 2);
    EXPECT_EQ(spark->ConstrainMode(), eEntity::eCM_Ground);
    EXPECT_FALSE(spark->Flag(xFlags::storeable));
    const eEntity* smoke = xRaw::eId("smoke").Entity();
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->Flag(xFlags::storeable));
    EXPECT_EQ(smoke->ConstrainMode(), eEntity::eCM_None);

    // The default folder is gone once the block is read.
    string after = "$/spark";
    xRender::xBitmap::ExpandName(&after);
    EXPECT_NE(after, "/texture/fx/spark");

    // Instances keep what their prototype's block asked for.
    eEntity* instance = Spawn("spark");
    EXPECT_EQ(instance->ConstrainMode(), eEntity::eCM_Ground);
    EXPECT_EQ(Spawn("smoke")->ConstrainMode(), eEntity::eCM_None);
}

TEST_F(Fx, TheFxFolderIsLeftEvenWhenAViewBlockFails)
{
    Effect("Broken", "{timed_sprite {times 1}}");
    Mount();
    const xTest::eThrowingHandlerGuard guard;
    EXPECT_FALSE(xTest::ErrorTextOf([] { xRaw::eId("broken").Entity(); }).empty());
    string name = "$/spark";
    xRender::xBitmap::ExpandName(&name);
    EXPECT_NE(name, "/texture/fx/spark");
}

TEST_F(Fx, EachInstanceDrawsTheDelaysWithASpreadFromTheEngineRandomizer)
{
    Effect("Burst", "{delay 0.5 0.2} {delay 1} {delay \"2 4\"}");
    Mount();
    const eFxExtender* prototype = Fx_(xRaw::eId("burst").Entity());
    ASSERT_NE(prototype, nullptr);
    ASSERT_EQ(prototype->Delays().size(), 3u);
    EXPECT_FLOAT_EQ(prototype->Delays()[2].delay.centre, 3);
    EXPECT_FLOAT_EQ(prototype->Delays()[2].delay.spread, 1);

    xRnd::eRandomizer* const saved = xRnd::randomizer;
    for (const uint32_t seed : {0u, 1u, 0x12345678u, 0xFFFFFFFFu, 0x80000000u}) {
        xRnd::eRandomizer generator{seed, 7};
        xRnd::randomizer = &generator;
        std::unique_ptr<eExtender> instance(prototype->GetInstance(1));
        xRnd::randomizer = saved;
        const auto& groups = static_cast<eFxExtender*>(instance.get())->Delays();
        ASSERT_EQ(groups.size(), 3u);
        // Two draws: the groups without spread draw nothing.
        EXPECT_EQ(generator.count, 9u) << seed;
        uint32_t x = seed * 0x7FF8A3EDu + 0x2AA01D31u;
        const float first = 0.5f + 0.2f * ((float((x >> 8)) - 8388608.0f + 0.5f) / 8388608.0f);
        x = x * 0x7FF8A3EDu + 0x2AA01D31u;
        const float third = 3.0f + 1.0f * ((float((x >> 8)) - 8388608.0f + 0.5f) / 8388608.0f);
        EXPECT_FLOAT_EQ(groups[0].drawn, first) << seed;
        EXPECT_FLOAT_EQ(groups[1].drawn, 1) << seed;
        EXPECT_FLOAT_EQ(groups[2].drawn, third) << seed;
        EXPECT_TRUE(groups[0].drawn >= 0.3f && groups[0].drawn < 0.7f) << groups[0].drawn;
    }
    // The prototype keeps its centres.
    EXPECT_FLOAT_EQ(prototype->Delays()[0].drawn, 0.5f);
}

TEST_F(Fx, GroupsStartWhenTheSumOfTheirDelaysHasPassed)
{
    Effect("Fountain", "{recording_view} {recording_view} {delay 0.5} {recording_view} {delay 1.0} {recording_view} {recording_view}");
    Effect("Flash", "{delay 0} {recording_view} {delay 0.2} {recording_view} {delay 0.2} {recording_view}");
    Mount();
    eEntity* effect = Spawn("fountain");
    eFxExtender* fx = Fx_(effect);
    const auto started = [&]() {
        std::string text;
        for (eView* view : effect->Skeleton()->Views())
            text += static_cast<eRecordingView*>(view)->animations.empty() ? '-' : '+';
        return text;
    };
    // The views before the first group start at spawn.
    EXPECT_EQ(started(), "++---");
    EXPECT_EQ(fx->SpawnedAt(), 10000u);
    struct eStep {
        uint32_t after;
        const char* started;
        uint16_t next;
    };
    for (const eStep& step : {eStep{499, "++---", 0}, eStep{500, "+++--", 1}, eStep{1499, "+++--", 1},
                              eStep{1500, "+++++", 2}}) {
        QuantAt(effect, step.after);
        EXPECT_EQ(started(), step.started) << step.after;
        EXPECT_EQ(fx->NextGroup(), step.next) << step.after;
    }
    EXPECT_TRUE(fx->Flags() & eFxExtender::F_STARTED);
    // Each view was started once, with 5.
    for (eView* view : effect->Skeleton()->Views())
        EXPECT_EQ(static_cast<eRecordingView*>(view)->animations, std::vector<int>{5});

    // Groups due together start in one quant; a group of delay 0 with the
    // spawn.
    eQuantImpl::current = 10000;
    eEntity* flash = Spawn("flash");
    ASSERT_NE(flash, nullptr);
    effect = flash;
    EXPECT_EQ(started(), "+--");
    QuantAt(flash, 450);
    EXPECT_EQ(started(), "+++");
    EXPECT_EQ(Fx_(flash)->NextGroup(), 3);
}

TEST_F(Fx, TheEndIsTheLatestEndOfTheSpritesThatTellTheirOwner)
{
    Effect("Blast", "{timed_sprite {notify_owner 1} {times 0.25 1}} {delay 0.5}"
                    "{timed_sprite {notify_owner 1} {times 0.5 0.5}} {timed_sprite {times 9 9}}"
                    "{timed_sprite {notify_owner 1}} {delay 1} {recording_view {notify_owner 1}}");
    Effect("Quiet", "{timed_sprite {times 9 9}} {recording_view}");
    Mount();
    // 0.5 + 0.5 + 0.5 of the second sprite beats 1.25 of the first.
    EXPECT_EQ(Fx_(Spawn("blast"))->EndsAt(), 11500u);
    EXPECT_EQ(Fx_(Spawn("quiet"))->EndsAt(), 10000u);
}

// Sprite views answer from their sprites: a pass of the FX animator's timer
// from where it begins, ping-pong there and back.
TEST_F(Fx, TheEndComesFromTheSpritesAnimationTimers)
{
    Effect("Sparks", "{sprite {notify_owner 1} {sprite \"spark\" {timer {duration 0.75}} {scale {linear {min 1} {max 2}}}}}"
                     "{delay 0.5}"
                     "{sprite {notify_owner 1} {sprite \"spark\" {timer {mode pingpong} {duration 0.5}} {turn 30}}}"
                     "{sprite {sprite \"spark\" {timer {duration 9}} {turn 30}}}"
                     "{sprite {notify_owner 1} {sprite \"still\"}}");
    Effect("Glint", "{sprite {notify_owner 1} {sprite \"spark\" {timer {duration 0.2 0.05}} {turn 30}}}");
    Mount();
    eEntity* sparks = Spawn("sparks");
    // The first runs from spawn; the second starts half a second later and
    // goes there and back; the long one does not tell its owner.
    EXPECT_EQ(Fx_(sparks)->EndsAt(), 11500u);
    const auto* first = static_cast<const eSpriteView*>(View(sparks, 0));
    ASSERT_NE(first->Sprite(), nullptr);
    EXPECT_TRUE(first->Sprite()->Animating());
    EXPECT_FALSE(static_cast<const eSpriteView*>(View(sparks, 1))->Sprite()->Animating());
    QuantAt(sparks, 1499);
    EXPECT_FALSE(sparks->Deleting());
    QuantAt(sparks, 1500);
    EXPECT_TRUE(sparks->Deleting());
    // A spread counts at its longest.
    EXPECT_EQ(Fx_(Spawn("glint"))->EndsAt(), eQuantImpl::current + 250);
}

TEST_F(Fx, AnEffectIsDeletedOnceItsTimeHasComeAndItsViewsHaveFinished)
{
    Effect("Puff", "{timed_sprite {notify_owner 1} {times 0.5 0.5}} {recording_view} {light}");
    Mount();
    eEntity* puff = Spawn("puff");
    QuantAt(puff, 999);
    EXPECT_FALSE(puff->Deleting());
    QuantAt(puff, 1000);
    // The logged view lives, the light shines.
    EXPECT_FALSE(puff->Deleting());
    View(puff, 1)->Flag(eView::F_DEAD, true);
    View(puff, 2)->Flag(eView::F_DEAD, true);
    QuantAt(puff, 1100);
    EXPECT_FALSE(puff->Deleting());
    View(puff, 2)->Animation(2);
    QuantAt(puff, 1200);
    EXPECT_TRUE(puff->Deleting());
}

TEST_F(Fx, EndlessEditorMadeAndUnregisteredEffectsStay)
{
    Effect("Forever", "{endless 1}");
    Effect("Edited", "{fromfxeditor 1}");
    Effect("Plain", "");
    Mount();
    for (const char* name : {"forever", "edited", "plain"}) {
        eEntity* effect = Spawn(name);
        QuantAt(effect, 60000);
        EXPECT_EQ(effect->Deleting(), string(name) == "plain") << name;
    }
    // An effect of no prototype is the editor's or the code's own.
    xTest::eOpenEntity loose;
    loose.Instance(0x30);
    loose.ExtenderCreate("fx");
    loose.Spawn();
    QuantAt(&loose, 60000);
    EXPECT_FALSE(loose.Deleting());
}

TEST_F(Fx, AFireInWaterIsPutOutOnce)
{
    const eLake lake;
    Effect("Torch", "{fire 1} {endless 1} {recording_view} {delay 5} {recording_view}");
    Mount();
    struct eCase {
        Vec3 where;
        bool out;
    };
    for (const eCase& c : {eCase{Vec3(-5, 0, 1), 1}, eCase{Vec3(-5, 0, 2.04f), 1},
                           eCase{Vec3(-5, 0, 2.06f), 0}, eCase{Vec3(5, 0, 1), 0}}) {
        eQuantImpl::current = 10000;
        eEntity* torch = Spawn("torch", c.where);
        ASSERT_FLOAT_EQ(torch->Position().z, c.where.z);
        QuantAt(torch, 100);
        QuantAt(torch, 200);
        EXPECT_EQ((Fx_(torch)->Flags() & eFxExtender::F_FIRE) == 0, c.out) << c.where.z;
        // Every view, started or not, is stopped once.
        const std::vector<int> first = c.out ? std::vector<int>{5, 6} : std::vector<int>{5};
        const std::vector<int> second = c.out ? std::vector<int>{6} : std::vector<int>{};
        EXPECT_EQ(static_cast<eRecordingView*>(View(torch, 0))->animations, first) << c.where.z;
        EXPECT_EQ(static_cast<eRecordingView*>(View(torch, 1))->animations, second) << c.where.z;
    }
}

TEST_F(Fx, SpritesTurnWithTheEntityWhichKeepsItsOwnOrientation)
{
    Effect("Flag", "{timed_sprite {sprite \"flag\"} {orientation normal}}"
                   "{timed_sprite {sprite \"flag\"} {orientation billboard}} {recording_view}");
    Mount();
    eEntity* flag = Spawn("flag");
    Matrix33 turned;
    turned.SetRotateToVector(Vec3::I, Vec3(0, 1, 0));
    flag->SetPlacementMatrix(Matrix34(turned, Vec3(1, 2, 3)), nullptr);
    EXPECT_NEAR(static_cast<eSpriteView*>(View(flag, 0))->Angle(), 90, 1e-3);
    EXPECT_FLOAT_EQ(static_cast<eSpriteView*>(View(flag, 1))->Angle(), 0);

    // A placement asked for elsewhere keeps the turn.
    const Vec3 where(7, 8, 9);
    const Vec3 east = Vec3::I;
    flag->SetPlacement(&where, &east);
    EXPECT_TRUE(flag->Position().IsEqual(where, 1e-6f));
    EXPECT_TRUE(flag->Orientation().AxisX().IsEqual(Vec3(0, 1, 0), 1e-6f));
}

// The entity the last NC_UpdateVisibility named, heard by "fx_watch".
xTest::eLog watchLog;
eEntity* watched = nullptr;

eExtender* MakeWatch()
{
    auto* watch = new xTest::eProbe("fx_watch", {xTest::Plain<NC_UpdateVisibility>()}, &watchLog);
    watch->On(NC_UpdateVisibility::Id(),
              [](xTest::eProbe&, eNotify& n) { watched = static_cast<NC_UpdateVisibility&>(n).entity; });
    return watch;
}

TEST_F(Fx, TheSpawnerIsKeptUntilItGoesAndTheFogOwnerIsPassedOn)
{
    const eFactoryEntry watchFactory("fx_watch", &MakeWatch);
    Write("d/Entity/FX/Hit.def", "{entity {\"fx\"} {\"fx_watch\"}}");
    Mount();
    watchLog.clear();
    eEntity fog;
    eEntity* hit = eSpawn(xRaw::eId("hit")).Position(Vec3(1, 1, 0)).FogOwner(&fog);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(watchLog, xTest::eLog{"fx_watch:6"});
    EXPECT_EQ(watched, &fog);
    EXPECT_EQ(FXSpawner(hit), nullptr);

    EXPECT_EQ(FXSpawner(nullptr), nullptr);
    auto* archer = new eEntity;
    EXPECT_EQ(FXSpawner(archer), nullptr);
    hit = eSpawn(xRaw::eId("hit")).Position(Vec3(1, 1, 0)).Spawner(archer, false);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(FXSpawner(hit), archer);
    delete archer;
    EXPECT_EQ(FXSpawner(hit), nullptr);
}

}  // namespace
