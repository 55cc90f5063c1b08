// The stay in a safe building: how long a hero sleeps, who leaves the game
// there and when, the exit condition's pace, an ordered stay, and the
// stored form with its timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/ai/ai_sleep_in_guild.h"
#include "game/ai/tasks/tasks_go_safety_building_movement.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity_property.h"
#include "support/sdl_text.h"
#include "tests/support/setting_guard.h"

namespace {

using Game::AI::GoSafetyBuildingMovement;

// Answers as told; counts the questions.
class Exit : public Game::AI::ExitCondition {
public:
    bool Check(xEntity::eEntity*) override
    {
        ++asked;
        return yes;
    }
    bool yes = false;
    int asked = 0;
};

// The stored text without its line breaks and indents.
std::string Stored(const GoSafetyBuildingMovement& movement)
{
    std::string text = xTest::Written([&](xIo::xSdl::eWriter& writer) { movement.Store(writer); });
    std::erase_if(text, [](char c) -> bool { return c == '\r' || c == '\n' || c == '\t'; });
    return text;
}

class SafetyMovementTest : public testing::Test {
protected:
    xEntity::eEntity* Unit(bool hero)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_entity_classes", "health"});
        if (hero)
            Game::Extender<Game::EntityClasses>(unit)->Add(eTag("hero"));
        return unit;
    }
    static void Sleeps(xEntity::eEntity* unit, float time)
    {
        auto* sleep = static_cast<Game::SleepInGuild*>(xEntity::eProperty::E_Create("sleep_in_guild"));
        sleep->time = time;
        unit->CreateProperties()->E_Add(sleep);
    }
    // Steps of 100 ms until the movement lets the unit out; the seconds it
    // took, at most twenty.
    float Stay(GoSafetyBuildingMovement& movement, xEntity::eEntity* unit)
    {
        for (int i = 1; i <= 200; ++i) {
            scene.Step(100);
            if (movement.CanLeave(unit, guild))
                return float(i) * 0.1f;
        }
        return -1.0f;
    }

    ReportRecorder reports;
    ExtenderScene scene;
    xEntity::eEntity* guild = scene.Entity({"test_building", "home"});
};

TEST_F(SafetyMovementTest, AHeroSleepsItsOwnTimeOrTenSecondsUnlessAfraidOrOrdered)
{
    struct Case {
        const char* name;
        bool hero;
        float property;  // below 0: none
        bool fear;
        float stays;
    };
    const Case cases[] = {
        {"a hero without the property", true, -1.0f, false, 10.0f},
        {"a hero with time 3", true, 3.0f, false, 3.0f},
        {"an afraid hero", true, 3.0f, true, 0.1f},
        {"a peasant", false, -1.0f, false, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        xEntity::eEntity* unit = Unit(c.hero);
        if (c.property >= 0.0f)
            Sleeps(unit, c.property);
        GoSafetyBuildingMovement movement;
        movement.isFear = c.fear;
        movement.OnEnter(unit, guild);
        EXPECT_NEAR(Stay(movement, unit), c.stays, 0.05f);
        EXPECT_FALSE(movement.SleepTimer().IsSet());
    }
    // The default instance stands for the property, not for a hero without.
    EXPECT_EQ(Game::SleepInGuild::Default().time, 1.0f);
    EXPECT_EQ(Game::FindSleepInGuild(Unit(true)), nullptr);

    // Ordered: it never leaves by itself, with or without an exit condition.
    for (const bool withCondition : {false, true}) {
        xEntity::eEntity* unit = Unit(true);
        GoSafetyBuildingMovement movement;
        Exit exit;
        exit.yes = true;
        if (withCondition)
            movement.SetExitCondition(&exit);
        movement.isOrder = true;
        movement.OnEnter(unit, guild);
        EXPECT_EQ(Stay(movement, unit), -1.0f) << withCondition;
        movement.OnLeave(unit, guild);
        EXPECT_FALSE(movement.isOrder);
        EXPECT_TRUE(movement.isComplit);
    }
}

TEST_F(SafetyMovementTest, SentInToLeaveTheGameAHeroIsHealedAndGoesAfterTheDeleteTimeAnyOtherAtOnce)
{
    xTest::eSetting<float> after("vhGoSafetyBuildingMovement_DeleteTime", 2.0f);
    xEntity::eEntity* peasant = Unit(false);
    Game::Extender<Game::Home>(guild)->AddInhabitant(peasant);
    GoSafetyBuildingMovement movement;
    movement.isDie = true;
    movement.OnEnter(peasant, guild);
    EXPECT_TRUE(peasant->Deleting());
    EXPECT_FALSE(Game::Extender<Game::Home>(guild)->IsInhabitant(peasant));

    xEntity::eEntity* hero = Unit(true);
    Game::Health* health = Game::Extender<Game::Health>(hero);
    health->SetMaxHealth(100.0f);
    health->SetHealth(30.0f, true);
    GoSafetyBuildingMovement dying;
    dying.isDie = true;
    dying.OnEnter(hero, guild);
    EXPECT_EQ(health->Current(), 100.0f);
    EXPECT_FALSE(hero->Deleting());
    // It never leaves: after two seconds it is gone.
    int steps = 0;
    while (steps < 30 && !hero->Deleting()) {
        scene.Step(100);
        ++steps;
        EXPECT_FALSE(dying.CanLeave(hero, guild));
    }
    EXPECT_EQ(steps, 20);
    EXPECT_FALSE(dying.DeleteTimer().IsSet());

    // Released on the way out of the game: it comes out.
    xEntity::eEntity* freed = Unit(true);
    GoSafetyBuildingMovement released;
    released.isDie = true;
    released.OnEnter(freed, guild);
    released.isFree = true;
    EXPECT_TRUE(released.CanLeave(freed, guild));
    EXPECT_FALSE(freed->Deleting());
}

TEST_F(SafetyMovementTest, TheExitConditionIsAskedAtOnceThenEveryTwoAndAHalfSeconds)
{
    xEntity::eEntity* unit = Unit(false);
    GoSafetyBuildingMovement movement;
    Exit exit;
    movement.SetExitCondition(&exit);
    movement.OnEnter(unit, guild);
    EXPECT_FALSE(movement.CanLeave(unit, guild));
    EXPECT_EQ(exit.asked, 1);
    for (int i = 0; i < 50; ++i) {
        scene.Step(100);
        EXPECT_FALSE(movement.CanLeave(unit, guild));
    }
    // Five seconds: the first question and one or two more.
    EXPECT_GE(exit.asked, 2);
    EXPECT_LE(exit.asked, 3);
    exit.yes = true;
    EXPECT_GT(Stay(movement, unit), 0.0f);
    // Without a building it leaves at once.
    EXPECT_TRUE(movement.CanLeave(unit, nullptr));
}

TEST_F(SafetyMovementTest, TheStayIsStoredWithTheSecondsLeftAndOldKeysAreRead)
{
    xEntity::eEntity* hero = Unit(true);
    GoSafetyBuildingMovement movement;
    movement.OnEnter(hero, guild);
    scene.Step(2500);
    const std::string text = Stored(movement);
    EXPECT_NE(text.find("{is_die 0}{is_free 0}{is_fear 0}{is_order 0}{is_complit 1}{sleep_timer 7.5}"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("delete_timer"), std::string::npos) << text;

    // A deadline just passed is stored as a small number, never a wrapped one.
    scene.Step(8000);
    const std::string late = Stored(movement);
    EXPECT_NE(late.find("{sleep_timer 0.001}"), std::string::npos) << late;

    GoSafetyBuildingMovement loaded;
    xTest::eTextReader reader("{complit 0}{timer {a 1}}{is_order 1}{delete_timer 4}{sleep_timer 0}");
    loaded.Load(reader.reader);
    EXPECT_FALSE(loaded.isComplit);
    EXPECT_TRUE(loaded.isOrder);
    EXPECT_FALSE(loaded.SleepTimer().IsSet());
    ASSERT_TRUE(loaded.DeleteTimer().IsSet());
    EXPECT_NEAR(loaded.DeleteTimer().SecondsLeft(), 4.0f, 1e-3f);
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
}

}  // namespace
