// The weapon's stored keys and its reflection.
#include <cstdio>
#include <utility>

#include "base/console.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/units_unit_decour.h"
#include "game/utility/utility_rix_call.h"
#include "io/name.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game {
namespace {

// Saves a weapon as its base block, raw id text and enchants, and restores the rest from the unit
// decoration data by that id. Sound, second model and list names aren't written by Store, so a
// loaded weapon follows the present definition. The reflection part lists the enchants and serves
// the functions that test, add and remove them.
constexpr xConsole::eMode kError = 3;

eTag TagOf(const string& text) { return text.empty() ? eTag() : eTag(text.c_str()); }

}  // namespace

void Weapon::Store(xIo::xSdl::eWriter& writer) const
{
    StoreBaseBlock(writer, "w_base");
    // Without a valid id no name is written, so a later Load does no lookup for this weapon.
    if (item.Valid())
        writer["weapon_name"] << item.Text();
    for (const eTag& enchant : enchants)
        writer["enchant"] << enchant.str();
}

void Weapon::Load(xIo::xSdl::eReader& reader)
{
    // Keys take effect in stream order, and Store's order matters: "weapon_name" copies a whole
    // definition, enchants included, over what was read before it. An "enchant" placed ahead of it
    // would be lost.
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        if (it.IsKey("w_base")) {
            InventoryItem::Load(reader);
        } else if (it.IsKey("weapon_name")) {
            string name;
            it >> name;
            item = xEntity::xRaw::eId(xIo::eResourceName(name));
            // The definitions have to be loaded before the lookup below.
            UnitDecour::Load(false);
            const UnitDecour::WeaponEntry* entry = UnitDecour::Find(eTag(item.c_str()));
            if (entry && entry->item) {
                // The definition's owner, flag and values: the inventory
                // sets the owner and activates the weapon at spawn.
                CopyFrom(*entry->item);
            } else {
                // The weapon keeps the id just read, while its other fields stay as they were;
                // reading goes on with the next key.
                xConsole::eWriter(kError) << "Fighting/Weapon 150 Information on weapon \"" << item.Text()
                                          << "\" not found in file gameData/units/unit_decour.xml."
                                          << xConsole::endl;
            }
        } else if (it.IsKey("enchant")) {
            string name;
            it >> name;
            // Repeats and names beyond the limit are dropped here without a message: a, a, b loads
            // as a, b. Names copied from the definition count towards the five.
            AddEnchant(TagOf(name));
        } else {
            // An unknown key is passed over, so the keys after it are still read.
            SkipItem(it);
        }
    }
}

void Weapon::Reflect(eEventable* target)
{
    InventoryItem::Reflect(target);
    RIX_Handle();
}

void Weapon::RIX_Handle()
{
    if (xRix::SublevelBegin("enchants")) {
        for (size_t i = 0; i < enchants.size(); ++i) {
            char number[16];
            // Labels count from one: index 0 is shown as "1".
            std::snprintf(number, sizeof(number), "%d", int(i + 1));
            // A copy: an edit of the text leaves the weapon as it is.
            string name = enchants[i].str();
            xRix::Param(number, name);
        }
        xRix::SublevelEnd();
    }
    if (!Utility::FunctionsRequested())
        return;
    // One argument text shared by the three functions: each one's first lambda offers it as the
    // parameter, and its second reads it for the call.
    string name;
    using Operation = bool (Weapon::*)(const eTag&);
    struct Row {
        const char* function;
        Operation operation;
    };
    // CanAddEnchant is const, so its pointer doesn't fit Operation; that is why it is served apart
    // from this table.
    static const Row rows[] = {{"Add enchant", &Weapon::AddEnchant}, {"Remove enchant", &Weapon::RemoveEnchant}};
    Utility::ServeFunction(
        "Can add enchant", &typeid(bool), [&] { xRix::Param("name", name); },
        [&] { Utility::AnswerCall(CanAddEnchant(TagOf(name))); });
    for (const Row& row : rows)
        Utility::ServeFunction(
            row.function, &typeid(bool), [&] { xRix::Param("name", name); },
            [&] { Utility::AnswerCall((this->*row.operation)(TagOf(name))); });
}

}  // namespace Game
