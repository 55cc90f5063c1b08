// The extenders through reflection: health's "value", "min" and "max"
// keep the bounds in order, and the level's "AddExperience" refuses a
// negative amount with a warning.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "rix/call.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/support/console_capture.h"

namespace {

// Packs the number as a reflection value and sets the property by name, passing the type the value
// has. A failed assertion ends only this helper; the calling test goes on.
void SetFloat(xRix::eServer* server, const char* name, float value)
{
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    ASSERT_TRUE(xRix::xService::Set(server, name, packed, &typeid(float))) << name;
}

TEST(ExtenderReflectionTest, HealthPropertiesMoveTheirBoundsAlong)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"health"});
    Game::Health* health = Game::Extender<Game::Health>(unit);
    health->SetValue(Utility::ValueBounds<float>(50, 0, 100), true);
    // The value lies above the maximum of 100, so the maximum is raised to 150 and the value is
    // not cut.
    SetFloat(health, "value", 150);
    EXPECT_EQ(health->Max(), 150);
    EXPECT_EQ(health->Current(), 150);
    // A minimum above both the maximum and the value lifts all three to 200; the lower maximum set
    // next pulls all three down to 100.
    SetFloat(health, "min", 200);
    EXPECT_EQ(health->Value().min, 200);
    EXPECT_EQ(health->Max(), 200);
    EXPECT_EQ(health->Current(), 200);
    SetFloat(health, "max", 100);
    EXPECT_EQ(health->Value().min, 100);
    EXPECT_EQ(health->Max(), 100);
    health->LocalLock(true);
    // All three already stand at 100, so this changes nothing; the next call is the one that shows
    // the lock.
    SetFloat(health, "value", 100);
    SetFloat(health, "value", 40);  // locked: the bounds move, the value stays
    EXPECT_EQ(health->Value().min, 40);
    EXPECT_EQ(health->Current(), 100);
}

TEST(ExtenderReflectionTest, NegativeExperienceIsRefusedWithAWarning)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"level"});
    Game::Level* level = Game::Level::FromEntity(unit);
    level->SetMaxLevel(10);
    // The call succeeds for both amounts, so a refusal shows only in the warning and in the
    // unchanged level. A new capture in each pass keeps the first warning out of the second check.
    for (float amount : {-5.0f, 130.0f}) {
        xTest::eConsoleCapture capture;
        xRix::eArgs arguments(1);
        xRix::Pack(amount, &arguments[0].value);
        ASSERT_TRUE(xRix::xService::Call(level, "AddExperience", nullptr, &arguments, &typeid(void)));
        EXPECT_EQ(capture.Text().find("Invalid experiens, uses: (experience >= 0.0f)") != string::npos, amount < 0)
            << capture.Text();
    }
    // These figures come from the 130 alone; had the -5 been added too, the experience left over
    // would not be 8.
    EXPECT_EQ(level->CurrentLevel(), 2);
    EXPECT_EQ(level->Experience(), 8);
}

}  // namespace
