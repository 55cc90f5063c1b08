// The inventory's stored block and its editor functions: the cash that
// makes the read items silent, a class no factory has, and deleting by the
// editor's running index.
#include <gtest/gtest.h>

#include <string>

#include "../support/log_capture.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "io/sdl_iterator.h"
#include "item_fixtures.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

// Takes inventories to text and back and looks at what the reading unit hears, holds and stores
// again. A unit is made unspawned, Load puts the items it reads among the pending ones, and Spawn
// moves them into their groups. Whether the text has a cash block decides if the items tell their
// values on the way. The editor's deletion is tested through the service call, with its refusals
// read from the console.
std::string Stored(const Game::VhInventory& inventory)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { inventory.Store(w, nullptr); }, 4096);
}

// Gives LoadIt each top-level block in turn; the unit has to be unspawned for the items to wait as
// pending.
void Load(Game::VhInventory& inventory, const std::string& text)
{
    xTest::eTextReader reader(text);
    for (auto it = reader.reader.begin(); it != reader.reader.end(); ++it)
        inventory.LoadIt(it);
}

// The text without its owners' ids, which differ from unit to unit.
std::string WithoutOwners(std::string text)
{
    // The erased block ends with the next closing brace. The search starts again at the same
    // position, as the following text has moved up to it.
    for (size_t at = text.find("{owner "); at != std::string::npos; at = text.find("{owner ", at))
        text.erase(at, text.find('}', at) - at + 1);
    return text;
}

// The text without its "effectorcash" block.
std::string WithoutCash(const std::string& text)
{
    // Counts braces to find the block's end, since blocks lie inside it: for "{effectorcash {a
    // 1}}" the depth goes 1, 2, 1, 0 and the last brace ends it. The text must contain the block
    // and have no braces inside quoted names.
    const size_t start = text.find("{effectorcash");
    size_t end = start;
    for (int depth = 0; end < text.size(); ++end) {
        depth += text[end] == '{' ? 1 : text[end] == '}' ? -1 : 0;
        if (depth == 0)
            break;
    }
    return text.substr(0, start) + text.substr(end + 1);
}

class InventoryStoreTest : public testing::Test {
protected:
    InventoryStoreTest() { Game::RegisterItems(); }

    // A unit whose inventory holds a weapon of strength 5.
    std::string StoredSword()
    {
        xEntity::eEntity* unit = world.Unit();
        auto sword = std::make_unique<Game::Weapon>();
        sword->effects.SetStrength(5.0f, nullptr, false);
        // Added with its changes told, so that the stored cash already holds the strength of 5.
        ItemScene::Inventory(unit)->AddItem(std::move(sword), false);
        return Stored(*ItemScene::Inventory(unit));
    }
    // A unit not yet spawned that read the text.
    xEntity::eEntity* Reader(const std::string& text)
    {
        // Not spawned, so that a test can look at the pending items before Spawn takes them over.
        xEntity::eEntity* unit = world.Unit({}, false);
        Load(*ItemScene::Inventory(unit), text);
        return unit;
    }

    ItemScene world;
    ReportRecorder reports;
};

TEST_F(InventoryStoreTest, AStoredCashMakesTheReadItemsSilentAtSpawn)
{
    const std::string text = StoredSword();
    xEntity::eEntity* unit = Reader(text);
    RecordingInventory* inventory = ItemScene::Inventory(unit);
    EXPECT_TRUE(inventory->CashLoaded());
    ASSERT_EQ(inventory->Pending().size(), 1u);
    unit->Spawn();
    EXPECT_TRUE(inventory->Pending().empty());
    ASSERT_EQ(inventory->Items(1).size(), 1u);
    EXPECT_EQ(inventory->Items(1)[0]->Owner(), unit);
    // No change was heard, yet the cash is 5: the value came from the text. Had the item told its
    // strength as well, the sum would be 10.
    EXPECT_TRUE(inventory->heard.empty());
    EXPECT_EQ(inventory->Cash().GetStrength(), 5.0f);
    EXPECT_EQ(WithoutOwners(Stored(*inventory)), WithoutOwners(text)) << "store, load, store";

    // The same text without the cash block: now the item has to tell its strength at spawn, and
    // the cash reaches the same 5 that way.
    xEntity::eEntity* plain = Reader(WithoutCash(text));
    plain->Spawn();
    EXPECT_FALSE(ItemScene::Inventory(plain)->heard.empty());
    EXPECT_EQ(ItemScene::Inventory(plain)->Cash().GetStrength(), 5.0f);
}

TEST_F(InventoryStoreTest, AClassNoFactoryHasIsSkippedAndTheOthersLoad)
{
    const std::string text = StoredSword();
    const size_t items = text.find("\"Weapon\"");
    ASSERT_NE(items, std::string::npos) << text;
    // `items` is at the quote before the class name, so `items - 1` is the brace that opens the
    // weapon's block. The unknown class goes in just before it, to show that the reader gets past
    // it to the weapon.
    const std::string stray = text.substr(0, items - 1) + "{\"Nothing\" {active 1}}" + text.substr(items - 1);
    xTest::eConsoleCapture console;
    xEntity::eEntity* unit = Reader(stray);
    EXPECT_EQ(ItemScene::Inventory(unit)->Pending().size(), 1u);
    EXPECT_NE(console.Text().find("Inventory item \"Nothing\" is not registered!\nUse REGISTER_INVENTORY_ITEM"),
              std::string::npos)
        << console.Text();
}

TEST_F(InventoryStoreTest, TheEditorDeletesOnlyAnInactiveItemOfAKnownIndex)
{
    xEntity::eEntity* unit = world.Unit();
    RecordingInventory* inventory = ItemScene::Inventory(unit);
    inventory->AddItem(std::make_unique<ProbeItem>(0), false);
    inventory->AddItem(std::make_unique<ProbeItem>(1), false)->Activate();
    // Calls the function by its name, with the index packed as its one argument. The call returns
    // true for the refused deletions too, so the outcome has to be read from the groups and the
    // console.
    const auto remove = [&](int32_t index) {
        xRix::eArgs args(1);
        xRix::Pack(index, &args[0].value);
        EXPECT_TRUE(xRix::xService::Call(inventory, "DeleteItem", nullptr, &args, &typeid(void)));
    };
    xTest::eConsoleCapture console;
    // The index runs on from group to group: 0 is the item in group 0, 1 the active one in group
    // 1, and 2 is past the end.
    remove(1);
    EXPECT_EQ(inventory->Items(1).size(), 1u);
    EXPECT_NE(console.Text().find("Can't delete active inventory item!"), std::string::npos) << console.Text();
    remove(2);
    EXPECT_NE(console.Text().find("Can't delete inventory item #2 - it's not found"), std::string::npos)
        << console.Text();
    // Done last, because taking out item 0 would move the active item down to index 0.
    remove(0);
    EXPECT_TRUE(inventory->Items(0).empty());
}

}  // namespace
