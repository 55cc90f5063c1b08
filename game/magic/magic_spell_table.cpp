// The spell table: its build from the spells' file and its name lists.
#include "game/magic/magic_spell_table.h"

#include <exception>

#include "game/magic/magic_cost_cache.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game::Magic {
namespace {

// Fills one table of spells for the whole process from the spells' file and answers name lists and
// invention queries by walking it in table order. At start-up InitMagic runs LoadSpells, which
// hands the document's root to BuildSpells, and then loads the cost cache from the same file. The
// queries read the table as it stands at the call, so before a load they find nothing.
constexpr xDebug::eWhere kWhere{"Magic/SpellLibrary", 0};
constexpr xDebug::eWhere kFull{"Magic/SpellLibrary", 1};

string CannotLoad() { return string("can not load \"") + kSpellsFile + "\""; }

template <class Keep>
void Names(std::vector<string>& names, Keep keep)
{
    // Names are appended and what the vector already holds stays, so a caller that wants a fresh
    // list passes an empty one.
    for (const Spell& spell : Spells())
        if (keep(spell))
            names.push_back(spell.name.str());
}

}  // namespace

SpellTable& Spells()
{
    // Allocated once and not deleted, so references to the table stay good even while other
    // statics are being destroyed at exit.
    static SpellTable* table = new SpellTable;
    return *table;
}

void BuildSpells(const DXML::Node& root)
{
    SpellTable& table = Spells();
    table.clear();
    const DXML::Node& spells = root.GetNode("spells");
    SpellTable::CheckReserve(size_t(spells.GetNodeCount()));
    for (int i = 0; i < spells.GetNodeCount(); ++i) {
        // The entry is pushed first and read in place, so if Read throws, the entries pushed so
        // far stay in the table.
        if (!table.TryPushBack(Spell(), kFull))
            return;
        table.back().Read(spells.GetNode(i));
        table.back().Validate();
    }
}

void LoadSpells()
{
    // Cleared before the load because BuildSpells, which clears too, does not run when the file
    // fails to load.
    Spells().clear();
    DXML::Document document;
    if (DXML::LoadResourceDocument(document, kSpellsFile, kWhere, CannotLoad()))
        BuildSpells(document.GetRoot());
}

void InitMagic()
{
    // The catch covers the spells alone, so an error halfway through them still lets the cost
    // ranges load below.
    try {
        LoadSpells();
    } catch (const std::exception& error) {
        ReportError(kWhere, error.what());
    }
    CostCache::Instance().Load(kSpellsFile);
}

bool IsSpellInvention(const string& invention)
{
    const eTag tag(invention);
    for (const Spell& spell : Spells())
        if (spell.invention == tag)
            return true;
    return false;
}

void GetAllSpellNames(std::vector<string>& names)
{
    Names(names, [](const Spell&) { return true; });
}

void GetSpells(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason) { GetAllSpellNames(list.items); }

void GetRegalSpells(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    GetSpecialSpellNames(list.items);
}

void GetPointSpellNames(std::vector<string>& names)
{
    // The comparison is exact and the area list uses its opposite, so each spell lands in just one
    // of the two: area 0 here, area 0.5 there.
    Names(names, [](const Spell& spell) { return spell.area == 0.0f; });
}

void GetAreaSpellNames(std::vector<string>& names)
{
    Names(names, [](const Spell& spell) { return spell.area != 0.0f; });
}

void GetUnitSpells(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason) { GetPointSpellNames(list.items); }

void GetZoneSpells(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason) { GetAreaSpellNames(list.items); }

void GetSpecialSpellNames(std::vector<string>& names)
{
    Names(names, [](const Spell& spell) { return spell.special; });
}

}  // namespace Game::Magic
