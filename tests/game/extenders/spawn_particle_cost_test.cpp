// The fade-in spawn's timing and stored form, the self-deleting effect's
// deadline, the splash-hit property's default and block, and the prime
// cost's refusals.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "game/extenders/extenders_entity_prime_cost.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_smart_spawn.h"
#include "game/extenders/extenders_splash_hit_property.h"
#include "game/extenders/extenders_vh_particle.h"
#include "loombase/soft_link.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_opacity.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

// Goes through reflection by property name, as an editor would. The assertion covers only that the
// property was reached: a value the setter refuses still passes. When it fails, it leaves this
// helper but not the calling test.
void SetFloat(xRix::eServer* server, const char* name, float value)
{
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    ASSERT_TRUE(xRix::xService::Set(server, name, packed, &typeid(float))) << name;
}

void Load(eResource& extender, const char* block)
{
    xTest::eTextReader reader(block);
    extender.Load(reader.reader);
}

TEST(SmartSpawnTest, HiddenForTheDelayShownPastATenthOpaqueAfterTheTimeThenIdle)
{
    ExtenderScene scene;
    // Created unspawned, so that the times can be set before Spawn() hides the entity and starts
    // the wait.
    xEntity::eEntity* temple = scene.Entity({"smart_spawn"}, false);
    ASSERT_TRUE(Game::SmartSpawn::SetSpawnTime(temple, 1.0f, 2.0f));
    // An entity without the extender is reported by false, and none is added for it.
    EXPECT_FALSE(Game::SmartSpawn::SetSpawnTime(scene.Entity({}), 1.0f, 2.0f));
    temple->Spawn();
    EXPECT_FALSE(temple->Visible());
    auto* spawn = Game::Extender<Game::SmartSpawn>(temple);
    int ms = 0;
    // Runs for ms 0 to 1800, which is 19 steps and ends at 1.9 s, one step short of the 2 s delay.
    for (; ms < 1900; ms += 100) {
        scene.Step(100);
        ASSERT_FALSE(temple->Visible()) << ms;
    }
    scene.Step(100);  // 2.0 s: the fade begins, opacity 0.1
    EXPECT_TRUE(spawn->Spawning());
    EXPECT_FALSE(temple->Visible());
    // The step that reaches the deadline already counts for the fade: 0.1 s of a 1 s fade gives
    // 0.1. The entity is shown only above a tenth, so it stays hidden here and appears at 0.2.
    EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(temple), 0.1f);
    scene.Step(100);  // 2.1 s
    EXPECT_TRUE(temple->Visible());
    // Seven steps lead from 2.1 s to 2.8 s, where the fade stands at about 0.9.
    for (int step = 0; step < 7; ++step)
        scene.Step(100);
    EXPECT_LT(spawn->Visibility(), 1.0f);  // 2.8 s
    // The quant at the deadline took the first tenth: opaque at 2.9 s, and
    // at 3.0 s the fade is over.
    scene.Step(100);
    EXPECT_EQ(spawn->Visibility(), 1.0f);
    EXPECT_EQ(xEntity::xOpacity::Get(temple), 1.0f);
    scene.Step(100);
    // A finished fade puts the time back to -1, the same value that stands for no fade, and stops
    // listening for quants. An entity that has appeared therefore costs nothing per step.
    EXPECT_EQ(spawn->Time(), -1.0f);
    EXPECT_FALSE(spawn->NotifyEnabled<xEntity::NC_Quant>());
}

// The negative time removes the fade but not the delay: the entity stays hidden for 0.5 s and is
// then fully opaque in the same step.
TEST(SmartSpawnTest, ANegativeTimeShowsAtOnceAndTheStoredFormRoundTrips)
{
    ExtenderScene scene;
    xEntity::eEntity* post = scene.Entity({"smart_spawn"}, false);
    Game::SmartSpawn::SetSpawnTime(post, -1.0f, 0.5f);
    post->Spawn();
    // Written before the first step, so the timer still holds the whole delay of 0.5.
    const string saved = xTest::Written([&](auto& w) { Game::Extender<Game::SmartSpawn>(post)->Store(w, nullptr); });
    EXPECT_EQ(saved, "{time -1}\r\n{delay 0.5}\r\n{visibility 0}\r\n{timer 0.5}\r\n{is_spawn 0}\r\n");
    scene.Step(400);
    EXPECT_FALSE(post->Visible());
    scene.Step(100);
    EXPECT_TRUE(post->Visible());
    EXPECT_EQ(xEntity::xOpacity::Get(post), 1.0f);

    // This extender belongs to no entity, so loading must work from the text alone.
    Game::SmartSpawn loaded;
    Load(loaded, saved.c_str());
    EXPECT_EQ(loaded.Time(), -1.0f);
    EXPECT_EQ(loaded.Delay(), 0.5f);
    EXPECT_TRUE(loaded.Timer().IsSet());

    // The editor's values: a negative one is refused with its text.
    auto* spawn = Game::Extender<Game::SmartSpawn>(post);
    for (const char* name : {"time", "delay"}) {
        xTest::eConsoleCapture capture;
        // The refusal happens inside the setter and shows only as console text, because SetFloat()
        // itself still succeeds. The message carries the property's own name, hence the check for
        // each of the two.
        SetFloat(spawn, name, -2.0f);
        EXPECT_NE(capture.Text().find(string("Invalid value, uses: (") + name + " >= 0.0f)."), string::npos)
            << capture.Text();
        SetFloat(spawn, name, 3.0f);
    }
    EXPECT_EQ(spawn->Time(), 3.0f);
    EXPECT_EQ(spawn->Delay(), 3.0f);
}

// The delay is in seconds and counts from the moment the notice is sent. It has to be set as a
// member before Send().
void DelayedDelete(xEntity::eEntity* fx, float delay)
{
    xEntity::NS_Custom notice(Game::VhParticle::kDelayedDelete, fx);
    notice.SetMember("delay", delay);
    notice.Send();
}

TEST(VhParticleTest, DeletedOnTheFirstQuantAtTheDeadlineWhichALaterNoticeMoves)
{
    ExtenderScene scene;
    xEntity::eEntity* fx = scene.Entity({"vhparticle"});
    const eSoftLink<xEntity::eEntity> link(fx);
    // Deletion may be pending or complete when a test looks, so both count. The link is asked
    // rather than fx, which would dangle once the entity is freed.
    auto gone = [&] { return link.Get() == nullptr || link->Deleting(); };
    DelayedDelete(fx, 0.5f);
    scene.Step(300);
    DelayedDelete(fx, 0.5f);  // now 800 ms from the start
    scene.Step(400);
    // At 700 ms the first deadline of 500 ms has passed, so still being alive proves that the
    // second notice replaced it.
    EXPECT_FALSE(gone());
    scene.Step(100);
    EXPECT_TRUE(gone());
    // Other script notices set nothing.
    xEntity::eEntity* other = scene.Entity({"vhparticle"});
    xEntity::NS_Custom("spawn", other).Send();
    EXPECT_FALSE(Game::Extender<Game::VhParticle>(other)->DeleteTime().IsSet());
}

TEST(SplashHitPropertyTest, AnEntityWithoutOneReadsTheDefaultAndABlockSetsLowerCasedTags)
{
    ExtenderScene scene;
    xEntity::eEntity* plain = scene.Entity({});
    const Game::SplashHitProperty& fallback = Game::SplashHitProperty::Of(plain);
    EXPECT_EQ(fallback.name.str(), "blood_splash");
    EXPECT_EQ(fallback.place.str(), "chest_fx_point");
    // Compared by address: null and an entity without the property both get the same shared
    // object, not a copy.
    EXPECT_EQ(&Game::SplashHitProperty::Of(nullptr), &fallback);

    xEntity::eEntity* golem = scene.Entity({});
    auto* own = new Game::SplashHitProperty;
    golem->CreateProperties()->E_Add(own);
    // The unknown key colour is passed over, and an empty place stays empty instead of turning
    // into the default chest_fx_point.
    Load(*own, "{name \"Stone_Chips\"} {place \"\"} {colour 3}");
    EXPECT_EQ(&Game::SplashHitProperty::Of(golem), own);
    EXPECT_EQ(own->name.str(), "stone_chips");
    EXPECT_TRUE(own->place.empty());
    // Nothing is written even without a base to compare with, so the property has to come from its
    // data block again.
    EXPECT_EQ(xTest::Written([&](auto& w) { own->Store(w, nullptr); }), "");
    EXPECT_STREQ(own->E_Name(), "splash_hit");
}

TEST(EntityPrimeCostTest, ANegativeCostIsRefusedFromDataAndFromTheEditor)
{
    ExtenderScene scene;
    xEntity::eEntity* target = scene.Entity({"entityprimecost"});
    auto* cost = Game::Extender<Game::EntityPrimeCost>(target);
    {
        xTest::eConsoleCapture capture;
        Load(*cost, "{cost -1}");
        EXPECT_NE(capture.Text().find("Invalid cost, uses (cost >= 0.0f)."), string::npos) << capture.Text();
    }
    // The refused -1 leaves the cost at 0 and does not reach CostOf().
    EXPECT_EQ(Game::EntityPrimeCost::CostOf(target), 0.0f);
    Load(*cost, "{cost 250}");
    EXPECT_EQ(Game::EntityPrimeCost::CostOf(target), 250.0f);
    {
        xTest::eConsoleCapture capture;
        // The editor knows the value as "prime cost" while data uses the key "cost". Each path has
        // its own message, so both are tested.
        SetFloat(cost, "prime cost", -3.0f);
        EXPECT_NE(capture.Text().find("Invalid prime cost, uses (prime cost >= 0.0f)."), string::npos);
    }
    SetFloat(cost, "prime cost", 40.0f);
    EXPECT_EQ(cost->Cost(), 40.0f);
    // A missing extender reads as a cost of 0, so callers need not check for one.
    EXPECT_EQ(Game::EntityPrimeCost::CostOf(scene.Entity({})), 0.0f);
    Game::EntityPrimeCost same;
    same.MakeInstance(cost, 0);
    // Store() leaves out what equals its base: the instance has the same 40 as cost and writes
    // nothing, while without a base the full block appears.
    EXPECT_EQ(xTest::Written([&](auto& w) { same.Store(w, cost); }), "");
    EXPECT_EQ(xTest::Written([&](auto& w) { cost->Store(w, nullptr); }), "{cost 40}\r\n");
}

}  // namespace
