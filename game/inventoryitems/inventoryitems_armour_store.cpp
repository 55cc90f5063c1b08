// The armour's stored keys: its unit type and grade, which bring back the
// grade's definition, then the base keys.
#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_armour.h"
#include "game/units/units_unit_decour.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"

namespace Game {
namespace {

// Keeps an armour as a reference to its unit's definition plus its own base keys. Store names the
// owner's unit and the grade; Load looks that pair up in UnitDecour, copies the item found there
// and reads the base keys into the result. A pair that leads to no item is reported to the console
// in this mode, and loading goes on with the next key.
constexpr xConsole::eMode kError = 3;

}  // namespace

void Armour::Store(xIo::xSdl::eWriter& writer) const
{
    // An armour without an owner has no unit type to name.
    if (const xEntity::eEntity* owner = Owner())
        writer["type"] << xEntity::Name(owner) << grade;
    // Comes after the type, so that on loading the base keys land on top of the copied definition.
    StoreBaseBlock(writer, "inventoryitem");
}

void Armour::Load(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("inventoryitem")) {
            InventoryItem::Load(reader);
        } else if (it.IsKey("type")) {
            string unit;
            it >> unit >> grade;
            UnitDecour::Load(false);
            const UnitDecour::UnitRecord* record = UnitDecour::FindUnit(eTag(unit.c_str()));
            // Stays null for an unknown unit and for a grade the unit lacks; the record then tells
            // which message fits.
            const UnitDecour::ArmourEntry* entry = nullptr;
            if (record)
                if (const auto found = record->armour.find(grade); found != record->armour.end())
                    entry = &found->second;
            if (entry && entry->item) {
                CopyFrom(*entry->item);
            } else if (record) {
                xConsole::eWriter(kError) << "Unit \"" << unit << "\" has no armour level " << grade
                                          << " (look gameData/units/unit_decour.xml)" << xConsole::endl;
            } else {
                xConsole::eWriter(kError) << "Information on unit \"" << unit
                                          << "\" not found in file gameData/units/unit_decour.xml" << xConsole::endl;
            }
        } else {
            SkipItem(it);
        }
    }
}

}  // namespace Game
