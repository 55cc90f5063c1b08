// The item base: activation guards, copies, the stored keys, the change
// events of its values and the factory's classes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/inventoryitems/inventoryitems_registry.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "item_fixtures.h"
#include "scene/entity/entity.h"
#include "tests/support/sdl_text.h"

namespace {

using E = Game::EffectorChangeEvent;

TEST(ItemBaseTest, ActivationRunsItsHooksOnlyOnAChange)
{
    ProbeItem item;
    // A fresh item is inactive already, so this call changes nothing and must not reach
    // OnDeactivate; the zero checked below depends on it.
    item.Deactivate();
    item.Activate();
    // The item is active by now, so a second Activate is ignored and the count stays at 1.
    item.Activate();
    EXPECT_EQ(item.activations, 1);
    EXPECT_EQ(item.deactivations, 0);
    item.Deactivate();
    item.Deactivate();
    EXPECT_EQ(item.deactivations, 1);
    EXPECT_FALSE(item.IsActive());
}

TEST(ItemBaseTest, ACopyStaysInactiveAndKeepsItsOwnEditorName)
{
    ProbeItem source;
    source.effects.SetStrength(4.0f, nullptr, false);
    source.SetEditorName(eTag("Source"));
    source.Activate();
    ProbeItem copy;
    copy.SetEditorName(eTag("copy"));
    // The copy gets its name before the copying, so the checks show that CopyFrom leaves name and
    // activation alone while the effect values come across.
    copy.CopyFrom(source);
    EXPECT_FALSE(copy.IsActive());
    EXPECT_EQ(copy.activations, 0);
    EXPECT_EQ(copy.GetEditorName(), eTag("copy"));
    EXPECT_EQ(copy.GetStrength(), 4.0f);
}

TEST(ItemBaseTest, TheStoredKeysComeBackWithoutActivatingAndALostOwnerIsNone)
{
    ItemScene world;
    xEntity::eEntity* unit = world.Unit();
    ProbeItem item;
    item.SetOwner(unit);
    item.SetEditorName(eTag("Blade"));
    item.effects.SetAgility(3.0f, nullptr, false);
    item.Activate();
    // The item is stored while active and owned, so both facts have to survive the text; the name
    // is written in lower case.
    const std::string text = xTest::Written([&](xIo::xSdl::eWriter& w) { item.Store(w); });
    EXPECT_NE(text.find("editorname \"blade\""), std::string::npos) << text;

    ProbeItem loaded;
    // A further block is appended by hand; the values checked below must load as if it were
    // absent.
    xTest::eTextReader stored(text + "{effectorparamsapplied 1 2 3}");
    loaded.Load(stored.reader);
    EXPECT_TRUE(loaded.IsActive());
    // The active state is read back as a plain flag: OnActivate does not run, so the count stays 0
    // although IsActive is true.
    EXPECT_EQ(loaded.activations, 0);
    EXPECT_EQ(loaded.Owner(), unit);
    EXPECT_EQ(loaded.GetAgility(), 3.0f);
    EXPECT_EQ(loaded.GetEditorName(), eTag("blade"));

    // An id no entity has any more.
    ProbeItem orphan;
    // The owner is stored as a 16-bit id in hex, and dec puts the writer back to decimal. Loading
    // looks the id up and yields null when no entity answers to it.
    xTest::eTextReader lost(xTest::Written([](xIo::xSdl::eWriter& w) {
        w["owner"] << xIo::xSdl::hex << static_cast<unsigned short>(0x7ff0) << xIo::xSdl::dec;
    }));
    orphan.Load(lost.reader);
    EXPECT_EQ(orphan.Owner(), nullptr);
}

TEST(ItemBaseTest, TheNonZeroValuesAreAnnouncedAndWithdrawnWithReciprocalFactors)
{
    ItemScene world;
    xEntity::eEntity* unit = world.Unit();
    RecordingInventory* inventory = ItemScene::Inventory(unit);
    ProbeItem item;
    item.effects.SetStrength(5.0f, nullptr, false);
    item.effects.SetMovement(1.25f, nullptr, false);
    // A factor of zero counts as unset: it is neither announced nor withdrawn, and it would have
    // no reciprocal.
    item.effects.SetFrequencyFactor(0.0f, nullptr, false);
    item.SetOwner(unit);
    item.AnnounceEffects();
    item.WithdrawEffects();
    // Strength is a sum, so 5 is withdrawn as -5; movement is a factor, so 1.25 is withdrawn as 1
    // / 1.25 = 0.8.
    const std::vector<HeardChange> expected{{E::kStrength, 5.0f, 0},
                                            {E::kMovement, 1.25f, 0},
                                            {E::kStrength, -5.0f, 0},
                                            {E::kMovement, 0.8f, 0}};
    EXPECT_EQ(inventory->heard, expected);
    // Both values return to neutral: 5 - 5 = 0 for the sum, and 1.25 * 0.8 = 1 for the factor.
    EXPECT_EQ(inventory->Cash().GetStrength(), 0.0f);
    EXPECT_FLOAT_EQ(inventory->Cash().GetMovement(), 1.0f);
}

TEST(ItemBaseTest, TheFactoryKnowsTheItemClassesInTheirOrder)
{
    Game::RegisterItems();
    ASSERT_NE(Game::ItemFactory::instance, nullptr);
    // The vectors are compared element by element, so a class registered in another place fails
    // the test just as a missing one does.
    const std::vector<string> expected{"Armour", "Artefact", "Weapon", "Enchant",
                                       "Elixir", "HealthPotion", "ManaPotion"};
    EXPECT_EQ(Game::ItemFactory::instance->Names(), expected);
    for (const string& name : expected) {
        // Create hands over a raw pointer that the caller owns.
        std::unique_ptr<Game::InventoryItem> item(Game::ItemFactory::instance->Create(name));
        EXPECT_EQ(item->GetClassName(), name);
    }
    // An unknown class name throws instead of returning null.
    EXPECT_THROW(Game::ItemFactory::instance->Create("Bottle"), Game::ItemFactory::EClassNotFound);
}

}  // namespace
