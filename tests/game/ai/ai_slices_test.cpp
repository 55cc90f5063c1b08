// The AI's start-up settings, the parameters built for one call, the
// fixed-capacity arrays and the multiplayer null layer.
#include <gtest/gtest.h>

#include <string>

#include "../support/log_capture.h"
#include "base/set.h"
#include "game/ai/ai_lookups.h"
#include "game/ai/ai_settings.h"
#include "game/ai/ai_static_params.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/multiplayer/multiplayer_user_action.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "game/units/units_settings.h"
#include "loombase/tag.h"
#include "support/sdl_text.h"

namespace {

TEST(AISlicesTest, TheSettingsAreRegisteredWithTheirDefaultsAndReadTheirShares)
{
    // Registration has to come first, since the look-ups below find only what is registered.
    Game::RegisterAll();
    struct Case {
        const char* name;
        float value;
        float* share;
    };
    const Case cases[] = {
        {"vhBehaviour_UpdatePeriod", 0.1f, &Game::AI::Settings::behaviourUpdatePeriod},
        {"vhBehavoiur_UpdateFrequency", 1.0f, &Game::AI::Settings::behaviourUpdateFrequency},
        {"vhBehaviour_UseElixirPeriod", 10.0f, &Game::AI::Settings::behaviourUseElixirPeriod},
        {"vhBehaviour_HeroAskPeriod", 30.0f, &Game::AI::Settings::behaviourHeroAskPeriod},
        // No prefix, unlike the behaviour's others.
        {"Behaviour_SafetyTimer", 5.0f, &Game::AI::Settings::behaviourSafetyTimer},
        {"vhPurchaseManager_ActionCost", 2.0f, &Game::AI::Settings::purchaseActionCost},
        {"vhWaypointBoldTask_UpdateTime", 1.0f, &Game::AI::Settings::waypointBoldUpdateTime},
        {"vhTemplesObserver_SpawnDelay", 10.0f, &Game::UnitSettings::templesSpawnDelay},
        {"cam_viewAngleMinA", 5.0f, &Game::UnitSettings::camViewAngleMinA},
        {"vhRadius_PresentPrize", 10.0f, &Game::AI::Lookups::radiusPresentPrize},
        {"vhExploreFlag_FogRadius", 10.0f, &Game::AI::Lookups::exploreFlagFogRadius},
        {"vhExploreFlag_ActivationRadius", 10.0f, &Game::AI::Lookups::exploreFlagActivationRadius},
        {"vhEconomics_PercentTreasuresForDie", 20.0f, &Game::AI::Lookups::percentTreasuresForDie},
    };
    for (const Case& c : cases) {
        // The look-up is given the type as well as the name, which is what the cast to a float
        // setting relies on.
        auto* setting = static_cast<xSet::eSet<float>*>(xSet::Find(c.name, &typeid(float)));
        ASSERT_NE(setting, nullptr) << c.name;
        EXPECT_FLOAT_EQ(setting->Value(), c.value) << c.name;
        // Compares addresses, not values: the setting must hold the very variable that the game
        // reads, so that a change made through the registry takes effect there.
        EXPECT_EQ(&setting->Value(), c.share) << c.name;
    }
    // The safety timer is found only under its unprefixed name, so adding the prefix for
    // consistency would break the look-up.
    EXPECT_EQ(xSet::Find("vhBehaviour_SafetyTimer", &typeid(float)), nullptr);
    auto* fix = static_cast<xSet::eSet<bool>*>(xSet::Find("vhAIFix1", &typeid(bool)));
    ASSERT_NE(fix, nullptr);
    EXPECT_TRUE(fix->Value());
    // The tag cache lowers names: both spellings are one tag.
    EXPECT_EQ(eTag("DEATH"), eTag("death"));
}

TEST(AISlicesTest, ParametersBuiltForOneCallStoreAndLoadNothingAndAreAlwaysValid)
{
    Game::AI::GoHomeStaticParams home;
    Game::AI::GoSafetyBuildingStaticParams safety;
    Game::AI::WaypointBoldStaticParams bold;
    Game::AI::WaypointTimidStaticParams timid;
    bold.group = "north";
    // The casts give the braced list a single element type; four different pointer types could not
    // be deduced as one.
    for (Game::AI::StaticParams* params : {static_cast<Game::AI::StaticParams*>(&home),
                                           static_cast<Game::AI::StaticParams*>(&safety),
                                           static_cast<Game::AI::StaticParams*>(&bold),
                                           static_cast<Game::AI::StaticParams*>(&timid)}) {
        EXPECT_TRUE(params->IsValid());
        EXPECT_EQ(xTest::Written([&](auto& w) { params->Store(w); }), "");
        // The text names another group on purpose. If Load read it, or Reset cleared the field,
        // the group would no longer be "north" after the loop.
        xTest::eTextReader reader("{group \"south\"}");
        params->Load(reader.reader);
        params->Reset();
    }
    EXPECT_EQ(bold.group, "north");
    EXPECT_FALSE(bold.aggressive);
    // The home is still null here, so the validity seen in the loop does not depend on having one.
    EXPECT_EQ(home.home.Get(), nullptr);
}

TEST(AISlicesTest, AFullStackArrayReportsTheAppendAndStaysAsItWas)
{
    // Has to exist before the overflowing append, whose report it collects.
    ReportRecorder reports;
    Game::StackArray<int, 2> values;
    EXPECT_TRUE(values.TryPushBack(1));
    EXPECT_TRUE(values.TryPushBack(2));
    // An append to a full array returns false and reports once, and neither the size nor the
    // stored entries change.
    EXPECT_FALSE(values.TryPushBack(3));
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1], 2);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "StdLib/StackArray(41) : StackArray<2>: overflow 3");
    values.clear();
    EXPECT_TRUE(values.empty());
}

// A list built with its free slots unset: what is appended reads back, and
// a copy takes the entries, for plain values and for built ones.
TEST(AISlicesTest, AStackArrayWithUnsetSlotsHoldsWhatIsAppended)
{
    // The free slots hold no defined values, so copying and comparing may read only the entries
    // below the size: two of the four here.
    Game::StackArray<int, 4> values(Game::kUnsetSlots);
    EXPECT_TRUE(values.empty());
    EXPECT_TRUE(values.TryPushBack(5));
    EXPECT_TRUE(values.TryPushBack(6));
    const Game::StackArray<int, 4> copy = values;
    EXPECT_EQ(copy, values);
    // Erases by index and moves the later entries down, so 6 lands in slot 0. The copy has storage
    // of its own and keeps 5.
    values.erase(0);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], 6);
    EXPECT_EQ(copy[0], 5);

    // A string, unlike an int, must be constructed before it can be assigned or copied, so this
    // covers the path where unset slots cannot be treated as plain memory.
    Game::StackArray<std::string, 2> names(Game::kUnsetSlots);
    EXPECT_TRUE(names.TryPushBack("north"));
    const Game::StackArray<std::string, 2> namesCopy = names;
    EXPECT_EQ(namesCopy, names);
    EXPECT_EQ(namesCopy[0], "north");
}

struct CountingAction : Game::UserAction {
    void Load(xIo::xSdl::eReader&) override {}
    void Store(xIo::xSdl::eWriter&) const override {}
    void Execute() override { ++executed; }
    const char* GetClassName() const override { return "CountingAction"; }
    // Static because the factory makes the object and the test holds it only through the base
    // class. It carries over between runs, so a test sets it to 0 before counting.
    static int executed;
};
int CountingAction::executed = 0;

TEST(AISlicesTest, TheMultiplayerNullLayerRunsAlone)
{
    EXPECT_FALSE(Game::Multiplayer::Initialized());
    Game::Multiplayer::SetInitialized(true);
    EXPECT_TRUE(Game::Multiplayer::Initialized());
    // The flag is shared by the whole program and is put back for the tests that follow.
    Game::Multiplayer::SetInitialized(false);
    EXPECT_EQ(Game::Multiplayer::MySessionClientID(), 0u);
    Game::Multiplayer::SendVisualPatchData("red_roofs");
    Game::Multiplayer::SendVisualPatchData("blue_walls");
    EXPECT_EQ(Game::Multiplayer::SentVisualPatchData(), (std::vector<string>{"red_roofs", "blue_walls"}));
    // The sent names pile up in order in shared storage, so they are cleared once compared.
    Game::Multiplayer::ClearSentVisualPatchData();

    ReportRecorder reports;
    {
        // The block bounds the registrators' lifetime: both are destroyed at its end, and the
        // check after it depends on that. Registering the name a second time gives the one report,
        // and the action can still be created.
        const Game::UserActionRegistrator<CountingAction> registrator("CountingAction");
        const Game::UserActionRegistrator<CountingAction> twice("CountingAction");
        EXPECT_EQ(reports.lines.size(), 1u);
        // Create hands over ownership, which the unique pointer takes. The action is thus
        // destroyed before the registrators, which were declared earlier.
        std::unique_ptr<Game::UserAction> made(Game::UserActionFactory::instance->Create("CountingAction"));
        CountingAction::executed = 0;
        Game::ApplyUserAction(*made);
        EXPECT_EQ(CountingAction::executed, 1);
    }
    // Gone with its registrator; the game's own actions stay.
    EXPECT_TRUE(!Game::UserActionFactory::instance || !Game::UserActionFactory::instance->Find("CountingAction"));
}

}  // namespace
