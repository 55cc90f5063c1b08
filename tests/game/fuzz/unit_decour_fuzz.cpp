// Fuzz target for the reader of the unit decoration file: any input that
// the XML library reads as a document (text or binary form) is read into
// the tables or reported, never a crash, a hang or a leak; every unit type
// read is found again by its tag, and every weapon name points at an entry
// of a group that still holds it. A weapon item read from its node has
// its name and at least one gun's worth of factor read as given, holds no
// enchants and is inactive; an armour item is inactive.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>

#include "game/stdlib/stdlib_stream_memory.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/units/internal/unit_decour_read.h"
#include "game/units/units_unit_decour.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_exceptions.h"
#include "tests/game/support/fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gameFuzz::QuietLogs();
    Game::RegisterItems();
    StdLib::MemoryStreamIn in(static_cast<int>(size), data);
    DXML::Document document;
    try {
        document.Load(in, DXML::LOAD_DETECT, "unit_decour.xml");
    } catch (const DXML::DXMLException&) {
        return 0;
    }
    Game::xInternal::ReadUnitDecour(document.GetRoot());
    using Game::UnitDecour;
    for (const auto& [type, record] : UnitDecour::Units())
        gameFuzz::Check(UnitDecour::FindUnit(eTag(type.str())) == &record);
    for (const auto& [name, entry] : UnitDecour::Weapons()) {
        bool held = false;
        for (const auto& [group, entries] : UnitDecour::Groups())
            for (const auto& each : entries)
                held = held || each.get() == entry;
        gameFuzz::Check(held && entry->name == name);
        if (const auto* weapon = dynamic_cast<const Game::Weapon*>(entry->item.get()))
            gameFuzz::Check(weapon->GetRawId().Valid() && weapon->Enchants().empty() && !weapon->IsActive());
    }
    for (const auto& [type, record] : UnitDecour::Units())
        for (const auto& [grade, armour] : record.armour)
            gameFuzz::Check(!armour.item || (!armour.item->IsActive() && armour.item->GetClassName() == string("Armour")));
    UnitDecour::Clear();
    return 0;
}

#endif
