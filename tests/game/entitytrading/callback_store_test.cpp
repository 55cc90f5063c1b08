// The callbacks' factory and stored form: every class comes back from its
// text, "NULL" is no callback, and the factory refuses what it cannot make.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/extender_scene.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "io/sdl_iterator.h"
#include "support/sdl_text.h"

namespace {

using namespace Game::Trading;

// Takes callbacks through their stored text and back, and compares the text rather than the
// objects' fields. Stored writes a callback, or null, and Read parses the result, so a test needs
// no access to the entities a callback keeps. Reading makes the object through the factory by the
// class name in the text, which is why both tests call RegisterCallbacks first.
std::string Stored(const TradeOrderCallback* callback)
{
    return xTest::Written([&](auto& w) { WriteTradeOrderCallback(w, callback); });
}

std::unique_ptr<TradeOrderCallback> Read(const std::string& text)
{
    xTest::eTextReader in(text);
    auto item = in.reader.begin();
    std::unique_ptr<TradeOrderCallback> callback = ReadTradeOrderCallback(item);
    ++item;
    return callback;
}

TEST(CallbackStoreTest, EveryClassComesBackFromItsStoredFormWithItsEntities)
{
    RegisterCallbacks();
    ExtenderScene scene;
    xEntity::eEntity* hero = scene.Entity({});
    xEntity::eEntity* guild = scene.Entity({});
    // The checks below pick entries by index, so a new class belongs at the end. The upgrade gets
    // two different entities, so a reader that swapped them would give another text.
    const std::unique_ptr<TradeOrderCallback> callbacks[] = {
        std::make_unique<InventionOrderCallback>(guild),
        std::make_unique<BuyWeaponOrderCallback>(hero),
        std::make_unique<BuyUnitUpgradeOrderCallback>(hero, guild),
        std::make_unique<BuyTemporaryActionOrderCallback>(guild),
        std::make_unique<BuyRestOrderCallback>(hero),
        std::make_unique<BuyEnchantOrderCallback>(hero),
        std::make_unique<BuyElixirOrderCallback>(hero),
        std::make_unique<BuyBottleOrderCallback>(hero),
        std::make_unique<BuyArtefactOrderCallback>(hero),
        std::make_unique<BuyArmourOrderCallback>(hero),
        std::make_unique<BuyActionOrderCallback>(hero),
        std::make_unique<RecruitHeroOrderCallback>(guild),
        std::make_unique<BuyBuildingOrderCallback>(guild, Vec3(40.5f, 12, -3)),
    };
    for (const auto& callback : callbacks) {
        const std::string text = Stored(callback.get());
        SCOPED_TRACE(text);
        const std::unique_ptr<TradeOrderCallback> back = Read(text);
        // Stops the test before a null result is dereferenced below.
        ASSERT_NE(back, nullptr);
        EXPECT_STREQ(back->ClassName(), callback->ClassName());
        // Equal text covers the entities too, since they are part of what is written.
        EXPECT_EQ(Stored(back.get()), text);
        EXPECT_EQ(back->Position(), callback->Position());
    }
    // Entry 3 is the temporary action, 2 the unit upgrade and 12 the building. The round trip
    // alone would pass with a renamed key, so the keys themselves are checked here.
    EXPECT_NE(Stored(callbacks[3].get()).find("{seller "), std::string::npos);
    EXPECT_NE(Stored(callbacks[2].get()).find("{upgrading_unit "), std::string::npos);
    EXPECT_NE(Stored(callbacks[12].get()).find("{buildingguild "), std::string::npos);
    EXPECT_NE(Stored(callbacks[12].get()).find("{pos 40.5 12 -3}"), std::string::npos);
}

TEST(CallbackStoreTest, NullIsNoCallbackAndTheFactoryRefusesWhatItCannotMake)
{
    // Runs again when the other test shares the process, so it must bear repetition, unlike the
    // direct RegisterClass below.
    RegisterCallbacks();
    EXPECT_EQ(Read(Stored(nullptr)), nullptr);
    EXPECT_THROW(Read("{\"SellCastleOrderCallback\" {owner 0x1}}"), CallbackFactory::EClassNotFound);
    EXPECT_THROW(CallbackFactory::instance->Create("SellCastleOrderCallback"), CallbackFactory::EClassNotFound);
    const size_t before = CallbackFactory::instance->Names().size();
    EXPECT_THROW(CallbackFactory::RegisterClass<BuyWeaponOrderCallback>(
                     "BuyWeaponOrderCallback",
                     new Utility::TrivialConstructorObjectCreator<BuyWeaponOrderCallback, TradeOrderCallback>(
                         "BuyWeaponOrderCallback")),
                 CallbackFactory::EDublicateError);
    // The refused duplicate must leave the list of names as it was.
    EXPECT_EQ(CallbackFactory::instance->Names().size(), before);
}

}  // namespace
