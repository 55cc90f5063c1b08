// The unit inventory: its reads over the active items, taking and giving up
// items with their events, the spawn's activations, death and life, and
// the mended removals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "../support/totals_probe.h"
#include "game/extenders/extenders_codes.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_artefact.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_items_attachment.h"
#include "item_fixtures.h"
#include "scene/entity/entity_notify_codes.h"

namespace {

using E = Game::EffectorChangeEvent;

// Puts probe items with known values into an inventory and compares three views of them: the reads
// over active items, the inventory's cash of everything it was told, and the RPG module's cash.
// Strong makes the usual item, one for group 1 with a given strength. Activation decides what the
// reads see, while adding and removing change the cash, active or not. The recording inventory
// keeps the changes it hears, so that their order can be checked as well as their sum. The spawn
// tests at the end add items first and then look at which of them Spawn has activated.
std::unique_ptr<ProbeItem> Strong(float strength)
{
    return ProbeItem::With(1, [=](Game::EffectorParams& p) { p.SetStrength(strength, nullptr, false); });
}

class InventoryTest : public testing::Test {
protected:
    // The order of these members matters: the unit is made in the world, and the inventory is
    // found on the unit.
    ItemScene world;
    xEntity::eEntity* unit = world.Unit();
    RecordingInventory* inventory = ItemScene::Inventory(unit);
    ReportRecorder reports;
};

TEST_F(InventoryTest, ReadsSumAndMultiplyOnlyTheActiveItems)
{
    // An empty inventory gives the neutral value of each read: 0 for what is summed, 1 for what is
    // multiplied.
    EXPECT_EQ(inventory->GetStrength(), 0.0f);
    EXPECT_EQ(inventory->GetDps(2), 0.0f);
    EXPECT_EQ(inventory->GetDefence(0), 0.0f);
    EXPECT_EQ(inventory->GetMovement(), 1.0f);
    EXPECT_EQ(inventory->GetFrequencyFactor(), 1.0f);

    for (float strength : {2.0f, 3.0f, 7.0f}) {
        auto item = Strong(strength);
        item->effects.SetMovement(2.0f, nullptr, false);
        item->effects.SetDps(1, strength, nullptr, false);
        // The inventory owns the item from here on; the returned pointer is for switching it on.
        Game::InventoryItem* held = inventory->AddItem(std::move(item), true);
        if (strength != 7.0f)
            held->Activate();
    }
    // The items of 2 and 3 are active and the one of 7 is not: 2 + 3 = 5 for strength and for dps
    // slot 1, and 2 * 2 = 4 for movement. With the third item they would be 12 and 8.
    EXPECT_EQ(inventory->GetStrength(), 5.0f);
    EXPECT_EQ(inventory->GetDps(1), 5.0f);
    EXPECT_EQ(inventory->GetMovement(), 4.0f);
}

TEST_F(InventoryTest, AddingAndDeletingTellTheCashAndTheOwner)
{
    Game::InventoryItem* item = inventory->AddItem(Strong(4.0f), false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Owner(), unit);
    EXPECT_FALSE(item->IsActive());
    // The item is inactive, but the cash counts it from the moment it is added.
    EXPECT_EQ(inventory->Cash().GetStrength(), 4.0f);
    item->Activate();
    inventory->DeleteFromInventory(item, false);
    EXPECT_TRUE(inventory->Items(1).empty());
    EXPECT_EQ(inventory->Cash().GetStrength(), 0.0f);
    // The pointer is only compared here and no longer followed, as the inventory has given the
    // item up.
    EXPECT_EQ(ItemScene::Notices(unit)->deleted, (std::vector<const Game::InventoryItem*>{item}));
    // The constructed factors are 1, not 0: they are told too, changing nothing.
    const std::vector<HeardChange> heard{{E::kStrength, 4.0f, 0},  {E::kMovement, 1.0f, 0},
                                         {E::kFrequencyFactor, 1.0f, 0}, {E::kStrength, -4.0f, 0},
                                         {E::kMovement, 1.0f, 0},  {E::kFrequencyFactor, 1.0f, 0}};
    // Deleting tells each value again to take it back: a sum by its negative, 4 and then -4, a
    // factor by its inverse, which for 1 is 1 again.
    EXPECT_EQ(inventory->heard, heard);

    // An item of no group here is reported and left alone.
    ProbeItem stranger;
    // The stranger lives on the stack, so the inventory must not take ownership of it or free it.
    inventory->DeleteFromInventory(&stranger, false);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{
                                 "Inventory/Inventory(78) : VhInventory::DeleteFromInventory: trying to delete item "
                                 "not from this inventory"}));
}

TEST_F(InventoryTest, AFullGroupOrANullItemIsReportedAndTheItemStaysTheCallers)
{
    // Fills group 0 to its limit of 80; the asserts stop the test early if an item is refused
    // before that.
    for (size_t i = 0; i < Game::VhInventory::kMaxItems; ++i)
        ASSERT_NE(inventory->AddItem(std::make_unique<ProbeItem>(0), true), nullptr);
    auto extra = std::make_unique<ProbeItem>(0);
    // The move is only an offer: AddItem takes the pointer by reference and leaves it alone when
    // it refuses. Taken by value, `extra` would be null afterwards and the item gone.
    EXPECT_EQ(inventory->AddItem(std::move(extra), true), nullptr);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Owner(), nullptr);
    EXPECT_EQ(inventory->Items(0).size(), 80u);
    EXPECT_EQ(inventory->AddItem(nullptr, false), nullptr);
    ASSERT_EQ(reports.lines.size(), 2u);
    // The 81 is the count the group would have reached, not the one it has.
    EXPECT_NE(reports.lines[0].find("Add item to inventory failed. Too much items (81) in inventory, max 80.: "
                                    "expression failed: allItems[item->GetInventoryType()].capacity() > "
                                    "allItems[item->GetInventoryType()].size()"),
              std::string::npos)
        << reports.lines[0];
    EXPECT_NE(reports.lines[1].find("Trying add invalid item.: expression failed: item != NULL"), std::string::npos)
        << reports.lines[1];
}

TEST_F(InventoryTest, RemovalsByNameClearAndMovesTakeTheirEffectsBack)
{
    Game::InventoryItem* first = inventory->AddItem(Strong(1.0f), false);
    inventory->AddItem(Strong(2.0f), false);
    Game::InventoryItem* last = inventory->AddItem(Strong(4.0f), false);
    first->Activate();
    EXPECT_FALSE(inventory->RemoveFromGroupByName(1, "nothing"));
    EXPECT_EQ(inventory->Cash().GetStrength(), 7.0f);
    // All three items are called "probe", and the first match goes, though it is active: 7 - 1 =
    // 6.
    EXPECT_TRUE(inventory->RemoveFromGroupByName(1, "probe"));
    ASSERT_EQ(inventory->Items(1).size(), 2u);
    // The last item has filled the gap, so the group is now 4, 2. Removing does not keep the
    // order, and an index taken before it may mean another item afterwards.
    EXPECT_EQ(inventory->Items(1)[0].get(), last);
    EXPECT_EQ(inventory->Cash().GetStrength(), 6.0f);

    // Looting takes the transferable items and their values with them.
    xEntity::eEntity* other = world.Unit();
    RecordingInventory* taker = ItemScene::Inventory(other);
    // Index 0 is the item of 4 after the removal above, so that one can be taken and the one of 2
    // stays.
    static_cast<ProbeItem*>(inventory->Items(1)[0].get())->transferable = true;
    taker->MoveAllItemsFrom(*inventory, nullptr);
    EXPECT_EQ(inventory->Items(1).size(), 1u);
    // The value moves with the item: 6 - 4 = 2 stay here and the taker has 4.
    EXPECT_EQ(inventory->Cash().GetStrength(), 2.0f);
    EXPECT_EQ(taker->Cash().GetStrength(), 4.0f);

    inventory->Clear();
    EXPECT_TRUE(inventory->Items(1).empty());
    // Clear takes back what is left, 2 - 2 = 0, and does not just drop the items.
    EXPECT_EQ(inventory->Cash().GetStrength(), 0.0f);
}

TEST_F(InventoryTest, WithoutTransferableItemsAMoveOfAllMovesNothing)
{
    inventory->AddItem(Strong(1.0f), false);
    xEntity::eEntity* other = world.Unit();
    // The one item is not marked transferable, so it has to stay, and the call has to cope with
    // having nothing to move.
    ItemScene::Inventory(other)->MoveAllItemsFrom(*inventory, nullptr);
    EXPECT_EQ(inventory->Items(1).size(), 1u);
    EXPECT_TRUE(ItemScene::Inventory(other)->Items(1).empty());
}

TEST_F(InventoryTest, DeathAndLifeSwitchOnlyTheArtefacts)
{
    // Both items are switched on by hand, so a later change of their state comes from the two
    // notices.
    auto* weapon = static_cast<Game::Weapon*>(inventory->AddItem(std::make_unique<Game::Weapon>(), true));
    auto* artefact = inventory->AddItem(std::make_unique<Game::Artefact>(), true);
    weapon->Activate();
    artefact->Activate();
    Game::NC_HealthZero(nullptr, 0.0f).Send(unit);
    EXPECT_FALSE(artefact->IsActive());
    EXPECT_TRUE(weapon->IsActive());
    Game::NC_AliveAgain().Send(unit);
    EXPECT_TRUE(artefact->IsActive());
    EXPECT_TRUE(weapon->IsActive());
}

// An item with six values, then one taking two of them back, added and the
// first deleted again.
void AddAndDelete(Game::VhInventory& inventory)
{
    // Traced for strength: 5, then 5 - 5 = 0 with both items held, then 0 - 5 = -5 after the first
    // is deleted. For movement: 1.25, then 1.25 * 0.8 = 1, then 1 / 1.25 = 0.8. Agility, dps and
    // defence return to 0 and the frequency factor to 1.
    Game::InventoryItem* held = inventory.AddItem(ProbeItem::With(1,
                                                                  [](Game::EffectorParams& p) {
                                                                      p.SetStrength(5.0f, nullptr, false);
                                                                      p.SetAgility(3.0f, nullptr, false);
                                                                      p.SetMovement(1.25f, nullptr, false);
                                                                      p.SetDps(0, 2.0f, nullptr, false);
                                                                      p.SetDefence(2, 1.0f, nullptr, false);
                                                                      p.SetFrequencyFactor(0.5f, nullptr, false);
                                                                  }),
                                                  false);
    inventory.AddItem(ProbeItem::With(0,
                                      [](Game::EffectorParams& p) {
                                          p.SetStrength(-5.0f, nullptr, false);
                                          p.SetMovement(0.8f, nullptr, false);
                                      }),
                      false);
    // `held` is still good here, since adding the second item does not move the first, which is
    // owned by pointer.
    inventory.DeleteFromInventory(held, false);
}

TEST_F(InventoryTest, AnInventoryOfItsOwnClassTellsTheModuleWhatOneHearingEachEventTells)
{
    // The recording inventory hears each event through its own handler; the
    // plain one takes an item's values in one.
    xEntity::eEntity* heard = world.Unit({"test_rpg", "totals_probe"});
    // Both units get the same module and probe and differ only in the class of their inventory, so
    // a difference in what is told can come from nothing else.
    xEntity::eEntity* plain = world.scene.Entity({"test_rpg", "test_inventory", "totals_probe"});
    for (xEntity::eEntity* each : {heard, plain})
        AddAndDelete(*Game::Extender<Game::VhInventory>(each));

    auto told = [](const xEntity::eEntity* each) {
        return static_cast<const TotalsProbe*>(each->ExtenderFind("totals_probe"))->told;
    };
    // Compares the full lists, so the number of notices and their order have to agree, not just
    // the totals at the end.
    EXPECT_EQ(told(plain), told(heard));
    // The first item's six values in the order of the reads, each with the
    // totals it changes.
    const std::vector<int> first{60, 66, 61, 66, 65, 66, 67, 68};
    // Six values give eight codes here, because 66 comes three times, after or between others.
    // Only this beginning of the list is checked by number; the assert keeps the indices within
    // it.
    ASSERT_GE(told(plain).size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(told(plain)[i].code, first[i]) << i;

    const Game::EffectorParams& a = Game::RPGModule::Get(plain)->cash;
    const Game::EffectorParams& b = Game::RPGModule::Get(heard)->cash;
    EXPECT_EQ(a.GetStrength(), b.GetStrength());
    // The second item's -5 remains, while the first item's 5 has been added and taken back.
    EXPECT_EQ(a.GetStrength(), -5.0f);
    EXPECT_EQ(a.GetAgility(), 0.0f);
    // The factor has been multiplied and divided in floats, so it is compared with 0.8 within
    // rounding. The next line asks for exact equality, as both units must have done the same
    // steps.
    EXPECT_FLOAT_EQ(a.GetMovement(), 0.8f);
    EXPECT_EQ(a.GetMovement(), b.GetMovement());
    EXPECT_EQ(a.GetFrequencyFactor(), b.GetFrequencyFactor());
    EXPECT_EQ(a.GetDefence(2), b.GetDefence(2));
    // The inventories' own cashes have to agree too, not just those of the modules.
    EXPECT_EQ(Game::Extender<Game::VhInventory>(plain)->Cash().GetMovement(),
              ItemScene::Inventory(heard)->Cash().GetMovement());
}

TEST_F(InventoryTest, AnRpgModuleTakenAwayAndMadeAgainGetsTheChangesThatFollow)
{
    xEntity::eEntity* plain = world.scene.Entity({"test_rpg", "test_inventory"});
    Game::VhInventory* held = Game::Extender<Game::VhInventory>(plain);
    held->AddItem(Strong(2.0f), false);
    EXPECT_EQ(Game::RPGModule::Get(plain)->cash.GetStrength(), 2.0f);
    // From here the unit has no module. Adding must still work, and the inventory's cash goes on
    // alone: 2 + 3 = 5.
    plain->Extenders()->Remove(Game::RPGModule::Get(plain));
    ASSERT_EQ(Game::RPGModule::Get(plain), nullptr);
    held->AddItem(Strong(3.0f), false);
    EXPECT_EQ(held->Cash().GetStrength(), 5.0f);
    plain->ExtenderCreate("test_rpg");
    held->AddItem(Strong(4.0f), false);
    // The new module starts empty and hears only what follows, so it has 4 and not 2 + 3 + 4 = 9.
    // Nothing told earlier is repeated to it.
    EXPECT_EQ(Game::RPGModule::Get(plain)->cash.GetStrength(), 4.0f);
}

// A unit with a hand point and an items attachment, spawned after its
// inventory got a weapon, an armour and two artefacts.
class InventorySpawnTest : public InventoryTest {
protected:
    xEntity::eEntity* Armed(bool somethingInHand)
    {
        // Left unspawned until the items are in, because it is Spawn that chooses which ones to
        // activate.
        xEntity::eEntity* armed = world.Unit({}, false);
        ExtenderScene::Bones(armed, {"p_weapon"});
        armed->ExtenderCreate("test_items_attachment");
        RecordingInventory* held = ItemScene::Inventory(armed);
        // The order of adding gives the indices the test reads: weapon 0, armour 1, artefacts 2
        // and 3, probe 4.
        held->AddItem(std::make_unique<Game::Weapon>(), true);
        held->AddItem(std::make_unique<Game::Armour>(), true);
        held->AddItem(std::make_unique<Game::Artefact>(), true);
        held->AddItem(std::make_unique<Game::Artefact>(), true);
        held->AddItem(std::make_unique<ProbeItem>(1, 4), true);
        // Fills the hand before the spawn, so that the weapon finds its point taken.
        if (somethingInHand)
            Game::Extender<Game::ItemsAttachment>(armed)->Attach(xEntity::xRaw::eId("club"), eTag("p_weapon"), true);
        armed->Spawn();
        return armed;
    }
};

TEST_F(InventorySpawnTest, TheWeaponIsTakenUpOnlyWithAnEmptyHand)
{
    for (bool somethingInHand : {false, true}) {
        const Game::VhInventory::Group& items = ItemScene::Inventory(Armed(somethingInHand))->Items(1);
        // Something in the hand holds back the weapon alone; the armour and both artefacts become
        // active in either round.
        EXPECT_EQ(items[0]->IsActive(), !somethingInHand);
        EXPECT_TRUE(items[1]->IsActive());
        EXPECT_TRUE(items[2]->IsActive());
        EXPECT_TRUE(items[3]->IsActive());
        EXPECT_FALSE(items[4]->IsActive()) << "an enchant stays off";
    }
}

}  // namespace
