// The console values, tags and callback registrations that neighbouring
// features read: each registered once with its default.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "base/set.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/entitytrading/entitytrading_service_callbacks.h"
#include "game/entitytrading/entitytrading_trade_order_callback.h"
#include "game/gui/gui_window_settings.h"
#include "loombase/tag.h"

namespace {

// Checks what other features look up by name after start-up: console values with their types and
// defaults, and trade order callbacks made by a factory. Both tests call RegisterAll() before any
// look-up, and it may run more than once in a process, so repeated calls must not register a name
// twice.
TEST(NeighbourRegistrationsTest, TheConsoleValuesHaveTheirDefaultsAndTheirShares)
{
    Game::RegisterAll();
    Game::RegisterAll();
    // The cast is valid only for the type passed to Find(), so the two must be changed together.
    auto* save = static_cast<xSet::eSet<string>*>(xSet::Find("lastSingleSaveName", &typeid(string)));
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Value(), "");
    // Equal addresses show that the console value and the settings variable are one object, so a
    // change through either is seen by both.
    EXPECT_EQ(&save->Value(), &Game::Ui::WindowSettings::lastSingleSaveName);
    auto* credits = static_cast<xSet::eSet<float>*>(xSet::Find("vhcreditsScrollSpeed", &typeid(float)));
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->Value(), 1.0f);
    EXPECT_EQ(&credits->Value(), &Game::Ui::WindowSettings::creditsScrollSpeed);
    EXPECT_EQ(xSet::Find("vhCreditsScrollSpeed", &typeid(float)), nullptr) << "a lower-case c";
    auto* delay = static_cast<xSet::eSet<float>*>(xSet::Find("vhUnitUpgradeDelay", &typeid(float)));
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->Value(), 1.0f);
}

TEST(NeighbourRegistrationsTest, ARestCallbackIsMadeByItsNameAfterStartUp)
{
    Game::RegisterAll();
    using Factory = Game::Trading::CallbackFactory;
    const std::unique_ptr<Game::Trading::TradeOrderCallback> rest(Factory::instance->Create("BuyRestOrderCallback"));
    ASSERT_NE(rest, nullptr);
    const Game::Trading::TradeOrderCallback& made = *rest;
    // Applied to a reference, typeid gives the class of the object made, not the declared base
    // class.
    EXPECT_EQ(typeid(made), typeid(Game::Trading::BuyRestOrderCallback));
    // The nine of the neighbouring features stand in this order, each once.
    const std::vector<string>& names = Factory::instance->Names();
    const char* nine[] = {"BuyUnitUpgradeOrderCallback", "BuyTemporaryActionOrderCallback", "BuyRestOrderCallback",
                          "BuyEnchantOrderCallback",     "BuyElixirOrderCallback",          "BuyBottleOrderCallback",
                          "BuyArtefactOrderCallback",    "BuyArmourOrderCallback",          "BuyActionOrderCallback"};
    // Each search starts where the last name was found, so a name standing earlier is missed and
    // fails. Other names may stand in between.
    auto at = names.begin();
    for (const char* name : nine) {
        // Counts over the whole list, because the ordered search below would not notice a
        // duplicate.
        EXPECT_EQ(std::count(names.begin(), names.end(), string(name)), 1) << name;
        at = std::find(at, names.end(), string(name));
        ASSERT_NE(at, names.end()) << name << " out of order";
    }
}

}  // namespace
