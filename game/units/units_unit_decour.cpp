// The unit decoration tables: their file and their look-ups.
#include "game/units/units_unit_decour.h"

#include "base/console.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/internal/unit_decour_read.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "io/name.h"

namespace Game {
namespace {

constexpr xConsole::eMode kInfo = 3;
constexpr xDebug::eWhere kSyntax{"Units/UnitDecour", 54};

// The tables live as long as the program; the items they own go with them.
struct Tables {
    std::map<eTag, UnitDecour::Group> groups;
    // These pointers lead to entries owned by groups, so an entry that leaves its group has to
    // leave this table too.
    std::map<eTag, UnitDecour::WeaponEntry*> weapons;
    std::map<eTag, UnitDecour::UnitRecord> units;
};

Tables& TheTables()
{
    static Tables tables;
    return tables;
}

}  // namespace

std::map<eTag, UnitDecour::Group>& UnitDecour::Groups() { return TheTables().groups; }
std::map<eTag, UnitDecour::WeaponEntry*>& UnitDecour::Weapons() { return TheTables().weapons; }
std::map<eTag, UnitDecour::UnitRecord>& UnitDecour::Units() { return TheTables().units; }

void UnitDecour::Clear()
{
    // The weapons go first, so the table never holds pointers to entries that clearing the groups
    // has destroyed.
    Weapons().clear();
    Groups().clear();
    Units().clear();
}

void UnitDecour::Load(bool force)
{
    // Only the groups are tested: after a document without weapon groups, the next unforced call
    // reads the file again.
    if (!force && !Groups().empty())
        return;
    // An engine fault while reading ends the read; what was read before it
    // stays in the tables.
    OutsideData::Run(kSyntax, kFile, [] {
        // The file is parsed into a local document, and the tables stay untouched until parsing
        // has succeeded.
        DXML::Document document;
        try {
            Utility::EngineFileStreamIn in(kFile);
            if (!in.IsOpen() || !document.Load(in, DXML::LOAD_DETECT, kFile)) {
                xConsole::eWriter(kInfo) << "Can't load file \"" << kFile << "\"" << xConsole::endl;
                return;
            }
        } catch (const DXML::DXMLException& e) {
            ReportError(kSyntax, e.what());
            return;
        }
        // The reader begins by clearing the tables, so pointers handed out earlier by Find and
        // FindUnit are dead after this call.
        xInternal::ReadUnitDecour(document.GetRoot());
    });
}

const UnitDecour::WeaponEntry* UnitDecour::Find(const eTag& weapon)
{
    const auto found = Weapons().find(weapon);
    return found == Weapons().end() ? nullptr : found->second;
}

const UnitDecour::UnitRecord* UnitDecour::FindUnit(const eTag& unit)
{
    const auto found = Units().find(unit);
    // The address stays good while other units are added, since map nodes do not move, but not
    // past a Clear.
    return found == Units().end() ? nullptr : &found->second;
}

const UnitDecour::UnitRecord* UnitDecour::FindUnit(const xEntity::xRaw::eId& unit)
{
    // The tag cache lower-cases the name.
    return FindUnit(eTag(unit.c_str()));
}

bool UnitDecour::CanUseWeapon(const xEntity::xRaw::eId& unit, const string& weapon)
{
    const UnitRecord* record = FindUnit(unit);
    if (!record)
        return false;
    // The name is normalised first, so "Sword" and "sword" ask for the same prototype.
    const xEntity::xRaw::eId wanted{xIo::eResourceName(weapon)};
    for (const eTag& groupName : record->useableWeapons) {
        // A unit may name a group that was never read; it is skipped. Using find avoids adding an
        // empty group, which would make Load(false) believe the file is loaded.
        const auto group = Groups().find(groupName);
        if (group == Groups().end())
            continue;
        // An entry whose item could not be made stays in its group with a null item, hence the
        // test before the comparison.
        for (const auto& entry : group->second)
            if (entry->item && entry->item->GetRawId() == wanted)
                return true;
    }
    return false;
}

}  // namespace Game
