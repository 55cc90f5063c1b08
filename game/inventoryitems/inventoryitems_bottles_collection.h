#pragma once
// The shops' bottle catalogue of the scene ("bottles_collection"): bottle
// wraps in catalogue order, read from "/set/inventory/bottles.set" when the
// scene sets it up; a bottle is known by its editor name.
//
//     if (const Game::Bottle* bottle = Game::BottlesCollection::Get()->Find(eTag("big_heal")))
//         bottle->GetPurchaseNeed();
//     collection->NewItem("HealthPotion");   // a wrap whose bottle is "healthpotion_<count>"
#include <memory>
#include <vector>

#include "base/debug.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_bottle_wrap.h"
#include "game/inventoryitems/inventoryitems_items_collection.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API BottlesCollection : public xScene::eExtender, public InventoryItemsCollection {
public:
    SCENE_EXTENDER_KIND(BottlesCollection);
    BottlesCollection() : InventoryItemsCollection(kResource) {}

    // The list's loading and storing beside the resource's own.
    using InventoryItemsCollection::Load;
    using InventoryItemsCollection::Store;
    using xScene::eExtender::Load;
    using xScene::eExtender::Store;
    xRix::eServer* RIX_Server() override { return this; }
    using Wraps = std::vector<std::unique_ptr<BottleWrap>>;
    static constexpr const char* kResource = "/set/inventory/bottles.set";
    static constexpr xDebug::eWhere kMissingWhere{"InventoryItems/Bottle/BottleCollection", 174};

    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_None; }
    // Loads the catalogue.
    void Init() override;

    // Empties the catalogue and reads the resource's "bottle_wrap" blocks
    // in order; a missing resource is reported and leaves it empty.
    void LoadResource();
    // The same.
    void Load() override { LoadResource(); }
    // Writes the catalogue to its resource; a failure is a console line.
    void Store() override;
    // The catalogue has its resource.
    void Fill() override {}
    // A new wrap of the class, its bottle named "<class>_<count>", not yet
    // in the catalogue; null for a class the bottle factory lacks.
    xRix::eServer* Item_New(const string& className) override;
    // The classes a new item may be.
    void Item_GetList(strings& names) const override { names = NewItemClasses(); }
    // The "bottle_wrap" blocks of a reader, appended in order.
    void Read(xIo::xSdl::eReader& reader);
    // Every wrap as a "bottle_wrap" block, in order.
    void Write(xIo::xSdl::eWriter& writer) const;
    // The same for any list of wraps.
    static void ReadWraps(xIo::xSdl::eReader& reader, Wraps& into);
    static void WriteWraps(xIo::xSdl::eWriter& writer, const Wraps& wraps);

    // The concrete bottle of the first wrap of the editor name, or null.
    const Bottle* Find(const eTag& name) const;
    // A ready bottle under the name, in place of a wrap of that name.
    void Add(const eTag& name, std::unique_ptr<Bottle> bottle);
    // A new wrap of the class, its bottle named "<class>_<count>"; null for
    // a class the bottle factory lacks.
    BottleWrap* NewItem(const string& className);
    // The classes a new item may be: the bottle factory's, in order.
    static std::vector<string> NewItemClasses();
    // The editor names of the scene's catalogue, appended in order.
    static void CollectNames(std::vector<string>& names);

    // The wraps in order.
    std::vector<BottleWrap*> Items() const;

private:
    static void WriteWrap(xIo::xSdl::eWriter& writer, const BottleWrap& wrap);
};

}  // namespace Game
