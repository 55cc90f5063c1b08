// The scene's armour and weapon lists: copies of the unit decoration data's
// items under their collection names, renamed in lower case, filled anew on
// loading; the grades and weapons by name.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/inventoryitems/inventoryitems_armour_collection.h"
#include "game/inventoryitems/inventoryitems_bottle.h"
#include "game/inventoryitems/inventoryitems_bottle_editor.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/inventoryitems/inventoryitems_weapon_collection.h"
#include "game/inventoryitems/inventoryitems_weapon_editor.h"
#include "ui/group.h"
#include "ui/rix_editor.h"
#include "game/units/units_unit_decour.h"
#include "support/console_capture.h"

namespace {

using Game::UnitDecour;
using strings = std::vector<string>;

// A knight with armour grades 1 and 3, a sword in "blades" and a bow
// record without item in "bows"; the scene made after them.
class ItemsCollectionTest : public testing::Test {
protected:
    ItemsCollectionTest()
    {
        // The decoration tables are static and outlive a single test, so they are emptied before
        // being filled.
        UnitDecour::Clear();
        // Grade 2 is left out on purpose, so that lookups have a gap to miss. The costs are 10 and
        // 30.
        for (int grade : {1, 3})
            UnitDecour::Units()[eTag("knight")].armour[grade] = {Game::Cost(10.0f * float(grade), 0),
                                                                 std::make_unique<Game::Armour>()};
        auto sword = std::make_unique<UnitDecour::WeaponEntry>();
        auto item = std::make_unique<Game::Weapon>();
        item->item = xEntity::xRaw::eId("sword");
        sword->item = std::move(item);
        sword->name = eTag("sword");
        // Weapons() holds a plain pointer while Groups() owns the entry. The pointer has to be
        // taken first, because sword is null once it has been moved.
        UnitDecour::Weapons()[eTag("sword")] = sword.get();
        UnitDecour::Groups()[eTag("blades")].push_back(std::move(sword));
        // This entry has a null item, the case the weapon list reports and skips.
        UnitDecour::Groups()[eTag("bows")].push_back(std::make_unique<UnitDecour::WeaponEntry>());
        scene = std::make_unique<ExtenderScene>();
    }
    ~ItemsCollectionTest() override
    {
        // Teardown reverses the construction: the scene with its lists goes first, then the tables
        // they were filled from. A test may have reset the scene already; a second reset does
        // nothing.
        scene.reset();
        UnitDecour::Clear();
    }
    // Gathers the names a collection offers for browsing, in the order it gives them. CollectNames
    // is static and finds the scene's list itself, so a scene must exist.
    template <class T>
    static strings Names()
    {
        xRix::eBrowseItems names;
        T::CollectNames(names, nullptr, xRix::eGetItemsReason());
        return names.items;
    }

    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(ItemsCollectionTest, ArmourItemsAreCopiesOfEveryGradeAndGradesAreFoundAsEightBitValues)
{
    Game::ArmourCollection& armour = *Game::ArmourCollection::Get();
    armour.Load();
    EXPECT_EQ(Names<Game::ArmourCollection>(), (strings{"knight/1", "knight/3"}));
    const auto& grades = UnitDecour::Units()[eTag("knight")].armour;
    ASSERT_NE(armour.FindItem("knight/3"), nullptr);
    // Different addresses show that the list holds its own item, so editing it leaves the
    // decoration data's grade untouched.
    EXPECT_NE(armour.FindItem("knight/3"), grades.at(3).item.get());
    EXPECT_EQ(armour.FindItem("knight/2"), nullptr);
    // Only its own options survive of the list's: items are walked as levels.
    EXPECT_EQ(armour.VectorInfo().Bits(), 1);

    // A null grade means that the name must not be found.
    struct Case {
        const char* name;
        const UnitDecour::ArmourEntry* grade;
    };
    // The number after the slash is cut to eight bits: 259 = 256 + 3, so "knight/259" finds grade
    // 3. A missing grade, an unknown unit and a name without a number all give null.
    const Case cases[] = {
        {"knight/3", &grades.at(3)}, {"knight/259", &grades.at(3)}, {"knight/1", &grades.at(1)},
        {"knight/2", nullptr},       {"peasant/1", nullptr},        {"knight", nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::ArmourCollection::FindGrade(eTag(c.name)), c.grade) << c.name;
}

TEST_F(ItemsCollectionTest, WeaponsAreNamedByGroupAndRawIdAndARecordWithoutItemIsReported)
{
    // The capture has to exist before Load, which is the call that prints the report.
    xTest::eConsoleCapture console;
    Game::WeaponCollection& weapons = *Game::WeaponCollection::Get();
    weapons.Load();
    // The name is the group, a slash and the item's raw id. The entry without an item adds no name
    // for "bows".
    EXPECT_EQ(Names<Game::WeaponCollection>(), strings{"blades/sword"});
    EXPECT_NE(console.Text().find("Error in unit_decour. Empty weapon etalon in bows weapon group"),
              std::string::npos);
    // The list makes no new weapons, even for a class name the item factory knows, and its size
    // stays at 1.
    EXPECT_EQ(weapons.Item_New("Weapon"), nullptr);
    EXPECT_EQ(weapons.Size(), 1);
}

TEST_F(ItemsCollectionTest, ARenameIsLowerCasedAndLoadingFillsTheListAnew)
{
    Game::WeaponCollection& weapons = *Game::WeaponCollection::Get();
    weapons.Load();
    // The new name is given in mixed case; it is stored, and then found, in lower case.
    ASSERT_TRUE(weapons.Item_Name(weapons.At(0), "Blades/LongSword"));
    EXPECT_EQ(weapons.At(0)->GetEditorName().str(), "blades/longsword");
    EXPECT_NE(weapons.FindItem("blades/longsword"), nullptr);
    // Storing a list without resource writes nothing and keeps the edits.
    weapons.Store();
    EXPECT_NE(weapons.FindItem("blades/longsword"), nullptr);
    // Load replaces the content instead of adding to it: the renamed item is gone and a single
    // fresh copy stands under its first name. Item pointers taken before this call are no longer
    // valid.
    weapons.Load();
    EXPECT_EQ(Names<Game::WeaponCollection>(), strings{"blades/sword"});
}

// A list read from a resource the repository lacks.
struct MissingFileList : Game::InventoryItemsCollection {
    MissingFileList() : InventoryItemsCollection("/set/inventory/none.set") {}
    // Counts the calls, so the test can tell that Load never reached Fill when the resource was
    // missing.
    void Fill() override { ++fills; }
    xRix::eServer* Item_New(const string&) override { return nullptr; }
    int fills = 0;
};

TEST(InventoryItemsCollectionTest, AMissingResourceIsWarnedOfAndLeavesTheListEmpty)
{
    MissingFileList list;
    EXPECT_EQ(list.VectorInfo().Bits(), 0xD5);
    // Gives Load something to remove: the size of 0 below then shows that the old items are
    // dropped even though nothing could be read. Append also lower-cases the name.
    list.Append(std::make_unique<Game::Armour>(), "Knight/1");
    EXPECT_EQ(list.At(0)->GetEditorName().str(), "knight/1");
    xTest::eConsoleCapture console;
    list.Load();
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(list.fills, 0);
    EXPECT_NE(console.Text().find("Can't load inventory items collection from resource /set/inventory/none.set. "
                                  "Resource not found."),
              std::string::npos);
    // The same capture serves both checks, as the store message differs in wording from the load
    // message.
    list.Store();
    EXPECT_NE(console.Text().find("Can't store inventory items collection to resource /set/inventory/none.set"),
              std::string::npos);
}

// The weapon editor on the scene's list, created as its window is.
class WeaponEditorTest : public ItemsCollectionTest {
protected:
    // Make returns a base pointer, hence the cast; the unique_ptr owns the window from here on.
    WeaponEditorTest() : editor(static_cast<Game::WeaponEditor*>(Game::WeaponEditor::Make(nullptr))) {}
    // Selects through the tree, as a user would, by the full name with slashes; a group name alone
    // picks the folder.
    void Choose(const char* name) { editor->itemsTree->TreeSelect(editor->itemsTree->TreeFind(name)); }

    Game::WeaponCollection& weapons = *Game::WeaponCollection::SE_Find();
    // Being a member of the derived fixture, the editor is destroyed before the base destructor
    // resets the scene, so its trees never outlast the list they show.
    std::unique_ptr<Game::WeaponEditor> editor;
};

TEST_F(WeaponEditorTest, ChoosingAnItemShowsItsPropertiesAndAFolderClearsThem)
{
    EXPECT_EQ(editor->Width(), 640);
    EXPECT_EQ(editor->Height(), 480);
    EXPECT_EQ(editor->Title(), "Weapon editor");
    EXPECT_EQ(editor->itemsTree->Server(), &weapons);
    EXPECT_EQ(editor->itemsTree->Info().viewFlags, 13);
    EXPECT_EQ(editor->itemsTree->Info().widths[2], 90);
    EXPECT_EQ(editor->propertiesTree->Info().viewFlags, 14);
    EXPECT_EQ(editor->propertiesTree->Info().flags2, 2 | 8 | 128);
    EXPECT_EQ(editor->propertiesGroup->Left(), 223 + 50);
    EXPECT_EQ(editor->selected, nullptr);

    Choose("blades/sword");
    ASSERT_NE(editor->selected, nullptr);
    // The editor works on the list's own item, not on a copy, so property edits act on the list
    // directly.
    EXPECT_EQ(editor->selected, weapons.FindItem("blades/sword"));
    EXPECT_EQ(editor->propertiesTree->Server(), editor->selected);
    // A folder has no item behind it, so both the selection and the property tree's server become
    // null.
    Choose("blades");
    EXPECT_EQ(editor->selected, nullptr);
    EXPECT_EQ(editor->propertiesTree->Server(), nullptr);
}

TEST_F(WeaponEditorTest, CancelRefillsTheRenamedListAndOkStoresNothing)
{
    // An item is selected first so that Cancel has a selection to clear when reloading deletes
    // that item.
    Choose("blades/sword");
    weapons.Item_Name(weapons.At(0), "Blades/Renamed");
    // Cancel loads the list again, which undoes the rename, and then ends the dialog with its own
    // code.
    editor->SelfNotify(Game::InventoryItemsEditor::kCancel, nullptr);
    EXPECT_EQ(editor->EndCode(), Game::InventoryItemsEditor::kCancel);
    EXPECT_EQ(weapons.At(0)->GetEditorName().str(), "blades/sword");
    // The properties of the item the loading deleted are gone with it.
    EXPECT_EQ(editor->selected, nullptr);
    EXPECT_EQ(editor->propertiesTree->Server(), nullptr);

    // The item is fetched anew through At(0), since the reload replaced the earlier one. Ok does
    // not reload, so this name stays.
    weapons.Item_Name(weapons.At(0), "blades/kept");
    editor->SelfNotify(Game::InventoryItemsEditor::kOk, nullptr);
    EXPECT_EQ(editor->EndCode(), Game::InventoryItemsEditor::kOk);
    EXPECT_EQ(weapons.At(0)->GetEditorName().str(), "blades/kept");
}

TEST_F(ItemsCollectionTest, WithoutWeaponListTheEditorIsEmptyAndItsButtonsOnlyEndIt)
{
    // Destroying the scene takes the weapon list with it, so the editor created next finds no
    // collection.
    scene.reset();
    Game::WeaponEditor editor;
    editor.Create();
    EXPECT_EQ(editor.collection, nullptr);
    EXPECT_TRUE(editor.itemsTree->Tree().empty());
    // Cancel must cope with the null collection: there is nothing to reload, yet the end code is
    // still set.
    editor.SelfNotify(Game::InventoryItemsEditor::kCancel, nullptr);
    EXPECT_EQ(editor.EndCode(), Game::InventoryItemsEditor::kCancel);
}

TEST(BottleEditorTest, TheCatalogueIsEditedAsAListAndCancelReadsItsResourceAgain)
{
    ExtenderScene scene;
    Game::BottlesCollection& catalogue = *Game::BottlesCollection::Get();
    // Fills the first place, so the entry created next is number 1 and gets the name
    // "manapotion_1" from its lower-cased class.
    catalogue.Add(eTag("small_heal"), std::make_unique<Game::HealthPotion>());
    // A new entry from the editor is one wrap of the class, named by count.
    ASSERT_NE(catalogue.Item_Create("ManaPotion"), nullptr);
    // A class that is not offered yields null and adds no entry, which the size of 2 confirms.
    EXPECT_EQ(catalogue.Item_Create("Wine"), nullptr);
    ASSERT_EQ(catalogue.Size(), 2);
    EXPECT_EQ(catalogue.At(1)->GetEditorName(), eTag("manapotion_1"));
    strings offered;
    catalogue.Item_GetList(offered);
    EXPECT_EQ(offered, (strings{"Elixir", "ManaPotion", "HealthPotion"}));

    std::unique_ptr<xUi::eDialog> window(Game::BottleEditor::Make(nullptr));
    // window keeps the ownership; editor is only a typed view of the same dialog.
    auto& editor = static_cast<Game::BottleEditor&>(*window);
    EXPECT_EQ(editor.Title(), "Bottle editor");
    editor.itemsTree->TreeSelect(editor.itemsTree->TreeFind("small_heal"));
    EXPECT_EQ(editor.selected, catalogue.At(0));
    xTest::eConsoleCapture console;
    editor.SelfNotify(Game::InventoryItemsEditor::kCancel, nullptr);
    // Cancel empties the catalogue before reading its resource. As that is not found, both entries
    // added by hand are gone, and the properties of the selected one are cleared too.
    EXPECT_EQ(catalogue.Size(), 0);
    EXPECT_EQ(editor.propertiesTree->Server(), nullptr);
    EXPECT_NE(console.Text().find("Resource not found."), std::string::npos);
}

}  // namespace
