// What the AI registers at load time for readers outside it: settings with
// their defaults, the parts observer's commands, extender names, tags and
// the purchaser's name tables.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "loombase/console_script.h"
#include "base/set.h"
#include "game/ai/ai_purchase_type.h"
#include "game/engine_control/engine_control_registration.h"
#include "script/base.h"

namespace {

// The values read are the live ones in the settings registry, so a test that changes one of them
// in the same process must put it back.
TEST(LoadTimeNamesTest, EverySettingShowsItsDefaultRightAfterStart)
{
    // Both tests register for themselves, so either can run alone or first.
    Game::RegisterAll();
    struct Case {
        const char* name;
        float value;
    };
    const Case cases[] = {
        {"vhBehaviour_UpdatePeriod", 0.1f},       {"vhBehaviour_UseElixirPeriod", 10.0f},
        {"vhParty_TranquillityRadius", 10.0f},    {"vhPurchaseMovement_BuyingTime", 2.0f},
        {"cam_mapLiftingTime", 2.0f},             {"vhRadius_PresentPrize", 10.0f},
        {"vhEconomics_PercentTreasuresForDie", 20.0f}, {"vhExploreFlag_FogRadius", 10.0f},
        {"vhPurchaseManager_ActionCost", 2.0f},   {"vhSafetyField_UpdatePeriod", 2.0f},
        {"vhEndCSSSpeedFactor", 20.0f},           {"vhFearFlag_EmissionPower", 0.2f},
        {"vhPartyGatherCost", 150.0f},            {"vhKingdomAIDelay", 2.0f},
        {"vhEntityOpacityHelperUpdateTime", 3.0f}, {"vhLongDay", 20.0f},
        // The movement tasks' own.
        {"vhPursueTask_LimitTime", 20.0f},        {"vhSleepTask_StandTime", 2.0f},
        {"vhSleepTask_SleepTime", 10.0f},
    };
    for (const Case& c : cases) {
        // The lookup takes the type along with the name, and the cast is unchecked, so the type id
        // and the cast must name the same type. The perk below is text and is therefore looked up
        // apart from this table.
        auto* setting = static_cast<xSet::eSet<float>*>(xSet::Find(c.name, &typeid(float)));
        ASSERT_NE(setting, nullptr) << c.name;
        EXPECT_FLOAT_EQ(setting->Value(), c.value) << c.name;
    }
    auto* perk = static_cast<xSet::eSet<string>*>(xSet::Find("vhSleepTask_ApplyPerk", &typeid(string)));
    ASSERT_NE(perk, nullptr);
    EXPECT_EQ(perk->Value(), "ogre_regeneration");
    // The commands are only looked up, not run, so no party is made or destroyed here.
    for (const char* command : {"vhPartsObserver_DestroyParties", "vhPartsObserver_CreateParty_2",
                                "vhPartsObserver_CreateParty_3", "vhPartsObserver_CreateParty_4"})
        EXPECT_NE(xConsole::StaticBase().AtomFind(command), nullptr) << command;
}

TEST(LoadTimeNamesTest, TheExtenderNamesMakeTheirExtendersAndTheNameTablesHoldTheirValues)
{
    Game::RegisterAll();
    ExtenderScene scene;
    for (const char* name : {"behaviour.taxerbehaviour", "behaviour.securityguardmonsterbehaviour",
                             "behaviour.peasantbehaviour", "behaviour.heromonsterbehaviour",
                             "behaviour.herobehaviour", "behaviour.guardtowerbehaviour", "behaviour.guardbehaviour",
                             "behaviour.caravanbehaviour", "parts_builder", "unit", "itemsattachment"}) {
        // A fresh entity for each name, so that no extender can lean on one created before it.
        xEntity::eEntity* entity = scene.Entity({}, false);
        EXPECT_NE(entity->ExtenderCreate(name), nullptr) << name;
    }
    using Game::AI::PurchaseType;
    // The tables are read both ways, from value to name and from name to value. The numbers pin
    // the order of the entries: one inserted before "elixir_regeneration" would move it off 19 and
    // fail here.
    EXPECT_STREQ(Game::AI::PurchaseTypeName(Game::AI::kPurchaseMoney), "money");
    EXPECT_STREQ(Game::AI::PurchaseTypeName(PurchaseType(19)), "elixir_regeneration");
    EXPECT_EQ(Game::AI::PurchaseTypeOf(eTag("enchant_static")), PurchaseType(8));
    // Necessity runs downwards: "max" is 0 and "min" is 4, so a larger number means a lesser need.
    EXPECT_STREQ(Game::AI::NecessityName(Game::AI::Necessity(0)), "max");
    EXPECT_EQ(Game::AI::NecessityOf(eTag("min")), Game::AI::Necessity(4));
}

}  // namespace
