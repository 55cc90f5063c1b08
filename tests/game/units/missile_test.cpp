// The missile: its set-up, its flight along the arc to a moving or still
// target, the ways it arrives, its speed answer and its block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/weapon/weapon_missile.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity_api_physics.h"
#include "support/sdl_text.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Missile;

// Flies missiles through a small scene in steps of 40 ms and checks when they go and what they do
// to the target's health. The fixture makes one target with 100 health, 20 units away along x, and
// one hit record of 25 against it; Shoot places a missile entity and sets it up with that record.
// The tests follow the missile through a soft link, since its entity leaves the scene on arrival
// and a plain pointer would then dangle. One landed hit shows as a health of 75.
class MissileTest : public testing::Test {
protected:
    MissileTest()
    {
        Game::UnitActions::ActionLogicEffectsApplier::Init();
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
        Place(target, Vec3(20.0f, 0.0f, 0.0f));
        Game::HitInfo hit;
        hit.target = target;
        hit.targetDamage = 25.0f;
        hit.effects.TryPushBack({eTag(), 0.0f, 0, false, Game::UnitActions::LogicEffectKind::Damage});
        hits.TryPushBack(hit);
    }

    static void Place(xEntity::eEntity* entity, const Vec3& at) { entity->SetPlacement(&at, nullptr); }
    // A missile entity at the point, set up at the target unless told not.
    Missile* Shoot(const Vec3& from, float speed, xEntity::eEntity* at)
    {
        xEntity::eEntity* entity = scene.Entity({"missile"});
        // Set free: a missile is not held on the land.
        entity->SetPlacementMatrix(Matrix34(Matrix33::ID, from), nullptr);
        Missile* missile = Game::Extender<Missile>(entity);
        // A null target is passed on as it is: Setup then warns and leaves the missile inactive.
        missile->Setup(from, at, hits, speed);
        return missile;
    }
    float Health() const { return Game::Health::Get(target)->Current(); }

    // Declared before the target, because the target's initialiser already makes an entity in this
    // scene.
    ExtenderScene scene;
    xEntity::eEntity* target = scene.Entity({"health", "ideath.unitdeath"});
    Game::HitRecords hits;
};

TEST_F(MissileTest, AShotRisesAndFallsOntoItsTargetAndHitsIt)
{
    Missile* missile = Shoot(Vec3(0.0f, 0.0f, 0.0f), 10.0f, target);
    const eSoftLink<xEntity::eEntity> arrow(missile->Owner());
    float highest = 0.0f;
    int quants = 0;
    // The limit of 100 quants ends the loop if the missile never arrives; the checks below then
    // fail instead of the test hanging.
    while (arrow.Get() && quants < 100) {
        scene.Step(40);
        ++quants;
        if (arrow.Get()) {
            highest = std::max(highest, arrow->Position().z);
            // It points along its flight.
            EXPECT_NEAR(arrow->Forward().Norm(), 1.0f, 1e-5f);
        }
    }
    // Start and target both lie at height 0, so any height comes from the arc.
    EXPECT_GT(highest, 0.5f);
    // At 10 units a second a quant covers 0.4, so the straight 20 units take 50 quants; the arc is
    // longer and may add up to ten.
    EXPECT_GE(quants, 50);
    EXPECT_LE(quants, 60);
    EXPECT_EQ(Health(), 75.0f);
}

TEST_F(MissileTest, ItArrivesAtOnceAboveTheTargetOrAtTheMaximumHeightAndLevelWithoutItsArc)
{
    const struct {
        const char* name;
        Vec3 from;
        bool parabolic;
        int quants;   // quants until it arrives
    } cases[] = {
        {"above the target", Vec3(20.0f, 0.0f, 5.0f), true, 1},
        {"at the maximum height", Vec3(0.0f, 0.0f, 200.0f), true, 1},
        {"one step short", Vec3(19.7f, 0.0f, 0.0f), true, 1},
        {"level, without its arc", Vec3(0.0f, 0.0f, 3.0f), false, 51},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The missile of the case before took 25, so each case starts again from full health.
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
        Missile* missile = Shoot(c.from, 10.0f, target);
        // Set between Setup and the first step, so the whole flight goes by it.
        missile->parabolic = c.parabolic;
        const eSoftLink<xEntity::eEntity> arrow(missile->Owner());
        int quants = 0;
        while (arrow.Get() && quants < 100) {
            scene.Step(40);
            ++quants;
            if (arrow.Get()) {
                // Reached only by the level case: the others are gone after their first step.
                // Without the arc the height stays exactly 3, though the target lies at 0.
                EXPECT_EQ(arrow->Position().z, c.from.z);
            }
        }
        // The level flight covers its 20 units in 50 steps of 0.4 and is gone in the 51st quant.
        // From x 19.7 only 0.3 is left, less than one step, so a single quant is enough.
        EXPECT_EQ(quants, c.quants);
        EXPECT_EQ(Health(), 75.0f);
    }
}

TEST_F(MissileTest, WithoutATargetItWarnsAndGoesWithoutHitting)
{
    // The capture has to stand before Shoot, as the warning is printed during the set-up and not
    // in a later step.
    xTest::eConsoleCapture console;
    Missile* missile = Shoot(Vec3(0.0f, 0.0f, 0.0f), 10.0f, nullptr);
    EXPECT_NE(console.Text().find("Info for setup missile is not complete. Canceling"), std::string::npos);
    EXPECT_FALSE(missile->active);
    const eSoftLink<xEntity::eEntity> arrow(missile->Owner());
    // The cancelled missile still has its entity until this step, which removes it.
    scene.Step(40);
    EXPECT_EQ(arrow.Get(), nullptr);
    EXPECT_EQ(Health(), 100.0f);
}

TEST_F(MissileTest, AMissileThatCannotReachItsTargetArrivesAfterTenSeconds)
{
    // Speed 0 never moves at all; speed 10 makes 0.4 a quant against the target's 0.8, so the gap
    // only grows.
    for (const float speed : {0.0f, 10.0f}) {
        SCOPED_TRACE(speed);
        Game::Health::Get(target)->SetValue({100.0f, 0.0f, 100.0f}, true);
        // The round before left the target 251 times 0.8 further along x, so it is put back.
        Place(target, Vec3(20.0f, 0.0f, 0.0f));
        Missile* missile = Shoot(Vec3(0.0f, 0.0f, 0.0f), speed, target);
        const eSoftLink<xEntity::eEntity> arrow(missile->Owner());
        int quants = 0;
        while (arrow.Get() && quants < 400) {
            // The target runs off faster than the missile flies.
            const Vec3 away = target->Position() + Vec3(0.8f, 0.0f, 0.0f);
            Place(target, away);
            scene.Step(40);
            ++quants;
        }
        // Ten seconds are 250 quants of 40 ms, and the missile goes in the next one. The hit still
        // lands, however far off the target is.
        EXPECT_EQ(quants, 251);
        EXPECT_EQ(Health(), 75.0f);
    }
}

TEST_F(MissileTest, ItsSpeedIsAnsweredAsADistanceAQuantWhileActive)
{
    Missile* missile = Shoot(Vec3(0.0f, 0.0f, 0.0f), 10.0f, target);
    scene.Step(40);
    const Vec3 velocity = xEntity::Velocity(missile->Owner());
    // 10 units a second over 0.04 s give 0.4 a quant.
    EXPECT_NEAR(velocity.Norm(), 0.4f, 1e-5f);
    EXPECT_NEAR(velocity.x, 0.4f * missile->Owner()->Forward().x, 1e-6f);
    // No step may come before the next check: a missile without a target is removed in the first
    // one.
    Missile* idle = Shoot(Vec3(0.0f, 0.0f, 0.0f), 10.0f, nullptr);
    EXPECT_EQ(xEntity::Velocity(idle->Owner()).Norm(), 0.0f);
}

TEST_F(MissileTest, TheBlockComesBackAndKeepsThirtyHitRecords)
{
    Missile* missile = Shoot(Vec3(1.0f, 2.0f, 3.0f), 12.0f, target);
    const std::string stored = xTest::Written([&](auto& w) { missile->Store(w, nullptr); }, 4096);
    Missile* copy = Game::Extender<Missile>(scene.Entity({"missile"}));
    {
        // The extra item follows the stored ones, and the checks below show that they load
        // unchanged beside it.
        xTest::eTextReader in(stored + " {frequency 3}");
        copy->Load(in.reader);
    }
    EXPECT_EQ(copy->startpt, missile->startpt);
    EXPECT_EQ(copy->targetpt, missile->targetpt);
    EXPECT_EQ(copy->velocity, 12.0f);
    EXPECT_EQ(copy->k, missile->k);
    EXPECT_EQ(copy->alphafactor, missile->alphafactor);
    EXPECT_TRUE(copy->active);
    ASSERT_EQ(copy->damages.size(), 1u);
    // The stored link leads back to the same entity, which still lives in this scene.
    EXPECT_EQ(copy->damages[0].target.Get(), target);
    EXPECT_EQ(copy->damages[0].targetDamage, 25.0f);
    EXPECT_EQ(copy->damages[0].effects[0].kind, Game::UnitActions::LogicEffectKind::Damage);

    std::string many = "{damages";
    // The damages run from 0 to 30, so the last record kept tells which ones were dropped.
    for (int i = 0; i < 31; ++i)
        many += " {damage {target_damage " + std::to_string(i) + "}}";
    many += "}";
    ReportRecorder reports;
    xTest::eTextReader in(many);
    copy->Load(in.reader);
    EXPECT_EQ(copy->damages.size(), 30u);
    // The first thirty are kept, 0 to 29. The record loaded before is replaced: had it stayed in
    // front, the last one would be 28.
    EXPECT_EQ(copy->damages.back().targetDamage, 29.0f);
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{"Weapon\\Missile(1) : A missile carries 30 hit records at most; the rest are dropped"}));
}

}  // namespace
