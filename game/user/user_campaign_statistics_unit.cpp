// A lord's record taken from a live unit and given back to one, over the
// unit's name, level, health, mana, unit, RPG-module, action-manager and
// inventory extenders.
#include <exception>
#include <memory>

#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/extenders/extenders_name.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_item.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_action_manager.h"
#include "game/units/units_unit.h"
#include "game/user/user_campaign_statistics.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// An entity without a name gives the default tag. StoreUnit and RestoreUnit both go through here,
// so their types compare alike.
eTag TypeOf(const xEntity::eEntity* unit)
{
    const string name = xEntity::Name(unit);
    return name.empty() ? eTag() : eTag(name);
}

constexpr int kStateCapacity = 0x1000;
// An artefact: the kind a lord's record made in play puts to use again.
constexpr unsigned kArtefactCategory = 2;

// What the store writes, as the bytes of a memory stream.
template <class Store>
string StateText(Store&& store)
{
    // Both constructor arguments get the same 4096.
    xIo::eMemoryStream stream(kStateCapacity, kStateCapacity);
    {
        // The inner scope destroys the writer before the stream's bytes are taken, so whatever it
        // still puts out at its end is in the text.
        xIo::xSdl::eWriter writer(&stream);
        store(writer);
    }
    // Built from pointer and length, so zero bytes in the state are kept. The copy is made while
    // the stream still owns its buffer.
    return string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

// A reader over the text for the load.
template <class Load>
void ReadState(const string& text, Load&& load)
{
    // Stream and reader last only for this call, so load must not keep a pointer to either.
    xIo::eBufferStream stream(text.data(), static_cast<unsigned long>(text.size()));
    xIo::xSdl::eReader reader(&stream);
    load(reader);
}

// A new item of the class through the item factory, or null.
std::unique_ptr<InventoryItem> MakeItem(const string& className)
{
    if (!ItemFactory::instance || !ItemFactory::instance->Find(className))
        return nullptr;
    // An exception from the factory becomes null, so one item that cannot be made costs the lord
    // that item and not the whole restore.
    try {
        return std::unique_ptr<InventoryItem>(ItemFactory::instance->Create(className));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

// Null leaves the record untouched. Otherwise the fields of an extender the unit lacks keep their
// earlier values, while actions and items are emptied in any case. The mission is not set here: it
// comes from FindOrAddUnitRecord.
void CampaignStatistics::StoreUnit(UnitRecord& record, const xEntity::eEntity* unit)
{
    if (!unit)
        return;
    record.unitType = TypeOf(unit);
    if (const NameExtender* names = Extender<NameExtender>(unit)) {
        record.unitNamePrefix = names->LocalizedName().prefix;
        record.unitNameName = names->LocalizedName().name;
        record.unitNameSurname = names->LocalizedName().surname;
    }
    if (const Level* level = Extender<Level>(unit)) {
        // The floors for level, experience, health and mana are those of the profile reader, so
        // these values are not raised again on loading: a level of -1 is kept as 0, a maximum
        // health of 0.2 as 1.
        record.unitLevel = level->CurrentLevel() < 0 ? 0 : level->CurrentLevel();
        record.exp = level->Experience() < 0.0f ? 0.0f : level->Experience();
    }
    if (const Health* health = Extender<Health>(unit))
        record.maxHealth = health->Max() < 1.0f ? 1.0f : health->Max();
    if (const Mana* mana = Extender<Mana>(unit))
        record.maxMana = mana->Max() < 0.0f ? 0.0f : mana->Max();
    record.gold = 0.0f;
    if (const RPGModule* rpg = RPGModule::Get(unit))
        record.rpgModule = StateText([rpg](xIo::xSdl::eWriter& writer) { rpg->Store(writer, nullptr); });
    // A record is reused when its mission is stored again; without this the new actions would pile
    // up on the old ones.
    record.actions.clear();
    if (const UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(unit))
        for (const UnitActions::UnitAction& action : actions->Actions()) {
            // Actions past the twentieth are left out without a report.
            if (record.actions.full())
                break;
            // An action without its record is reported "Static data not set"
            // by Name(); the empty tag it answers is not kept.
            const eTag& id = action.Name();
            if (!id.empty())
                record.actions.TryPushBack(id);
        }
    record.items.clear();
    if (const VhInventory* inventory = Extender<VhInventory>(unit))
        for (int group = 0; group < VhInventory::kGroups; ++group)
            for (const auto& item : inventory->Items(group)) {
                // This leaves the whole method, not just the inner loop, once 80 items are held.
                // It works because the items are the last step; anything added after these loops
                // would be missed for a full inventory.
                if (record.items.full())
                    return;
                ItemRecord kept;
                // A string must not be built from a null pointer, so an item without a class name
                // is kept under an empty one.
                kept.className = item->GetClassName() ? item->GetClassName() : "";
                kept.state = StateText([&item](xIo::xSdl::eWriter& writer) { item->Store(writer); });
                record.items.TryPushBack(std::move(kept));
            }
}

void CampaignStatistics::RestoreUnit(const UnitRecord& record, xEntity::eEntity* unit)
{
    // The type is compared before anything is changed, so a unit of another type keeps all its own
    // state.
    if (!unit || TypeOf(unit) != record.unitType)
        return;
    if (NameExtender* names = Extender<NameExtender>(unit)) {
        // A reference, so the assignments reach the extender's own name. Compose comes after all
        // three parts are in place, so that it works from the restored ones.
        LocalizeUnitName& name = names->LocalizedName();
        name.prefix = record.unitNamePrefix;
        name.name = record.unitNameName;
        name.surname = record.unitNameSurname;
        name.Compose();
    }
    if (Level* level = Extender<Level>(unit)) {
        level->SetLevel(record.unitLevel);
        level->AddExperience(record.exp);
    }
    if (Health* health = Extender<Health>(unit))
        health->SetMaxHealth(record.maxHealth);
    if (Mana* mana = Extender<Mana>(unit))
        mana->SetMaxMana(record.maxMana);
    if (Unit* own = Extender<Unit>(unit)) {
        own->purse.SetUsed(0, true);
        own->purse.Set(0, record.gold);
    }
    // An empty text means no state was recorded, and the unit's module then stays as it is.
    if (RPGModule* rpg = RPGModule::Get(unit); rpg && !record.rpgModule.empty())
        ReadState(record.rpgModule, [rpg](xIo::xSdl::eReader& reader) { rpg->Load(reader); });
    // The recorded actions are added to those the unit already has; none is removed first.
    if (UnitActions::ActionManager* actions = UnitActions::ActionManager::Of(unit))
        for (const eTag& id : record.actions)
            actions->AddAction(id);
    VhInventory* inventory = Extender<VhInventory>(unit);
    // Tested before the inventory is cleared, so a record without items leaves the unit with what
    // it carries.
    if (!inventory || record.items.empty())
        return;
    inventory->Clear();
    for (const ItemRecord& kept : record.items) {
        std::unique_ptr<InventoryItem> item = MakeItem(kept.className);
        // An item whose class is unknown or cannot be made is passed over, and the rest still
        // follow in recorded order.
        if (!item)
            continue;
        // The state is loaded while this code still owns the item, so the inventory receives it
        // complete.
        ReadState(kept.state, [&item](xIo::xSdl::eReader& reader) { item->Load(reader); });
        // Asked before the item is moved into the inventory, because the pointer is null
        // afterwards.
        const bool artefact = item->GetCategory() == kArtefactCategory;
        InventoryItem* held = inventory->AddItem(std::move(item), false);
        // Three conditions must hold: the inventory answered an item, it is an artefact, and the
        // record was made in play. A lord read from the profile with version 1 gets the same
        // artefact without this activation.
        if (held && artefact && record.version < 1)
            held->Activate();
    }
}

}  // namespace Game
