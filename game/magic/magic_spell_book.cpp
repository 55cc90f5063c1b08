// A spell book: its defaults, its changes and its stored form.
#include "game/magic/magic_spell_book.h"

#include <algorithm>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/inventions/inventions_db.h"
#include "game/inventions/inventions_inventions.h"
#include "game/magic/magic_spell_table.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::Magic {
namespace {

// Keeps a player's book as a bounded list of spell names and looks each name up in the shared
// spell table when its data is needed. Names enter through Append and leave through Erase, which
// both raise the change counter; Load also clears the list directly and counts that itself.
// AddSpell and AddSpellsOfInvention ask Has first, which keeps the list free of duplicates. The
// constructor fills in the defaults, so a Load that follows replaces them.
constexpr xDebug::eWhere kFull{"Magic/SpellBook", 0};

}  // namespace

bool IsInventionAvailable(const eTag& invention)
{
    if (invention.empty())
        return true;
    const InventionInfo* record = FindInvention(invention);
    const Inventions* research = Inventions::SE_Find();
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (!record || !research || !observer)
        return false;
    // One matching building is enough: it must not be deleting or destroyed, its raw id text must
    // equal the one in the invention's record, and the research must count the invention as made
    // there.
    for (xEntity::eEntity* entity : observer->Buildings()) {
        const Building* building = entity && !entity->Deleting() ? Extender<Building>(entity) : nullptr;
        if (building && !building->destroyed && entity->RawId().Text() == record->building.Text() &&
            research->IsInvented(invention, record, building))
            return true;
    }
    return false;
}

SpellBook::SpellBook() { FillDefaults(); }

SpellBook::~SpellBook() = default;

const Spell* SpellBook::FindSpellDescription(const eTag& name)
{
    for (const Spell& spell : Spells())
        if (spell.name == name)
            return &spell;
    return nullptr;
}

bool SpellBook::Has(const eTag& name) const { return std::find(spells.begin(), spells.end(), name) != spells.end(); }

bool SpellBook::Append(const eTag& name)
{
    // A refused name leaves the counter alone, and the false result lets the filling loops stop at
    // the first spell that finds no room.
    if (!spells.TryPushBack(name, kFull))
        return false;
    ++changes;
    return true;
}

void SpellBook::Erase(size_t index)
{
    spells.erase(index);
    ++changes;
}

void SpellBook::FillDefaults()
{
    // Has is not asked here, so the method counts on a book that holds none of these spells yet,
    // as in the constructor.
    for (const Spell& spell : Spells())
        if (!spell.special && (spell.icon.empty() || spell.invention.empty()))
            if (!Append(spell.name))
                return;
}

// The pointer leads into the table itself, so the caller must not delete it.
const Spell* SpellBook::GetSpell(const eTag& name) const { return Has(name) ? FindSpellDescription(name) : nullptr; }

void SpellBook::AddSpell(const eTag& name)
{
    if (!Has(name) && FindSpellDescription(name))
        Append(name);
}

bool SpellBook::RemoveSpell(const eTag& name)
{
    const auto found = std::find(spells.begin(), spells.end(), name);
    if (found == spells.end())
        return false;
    Erase(size_t(found - spells.begin()));
    return true;
}

void SpellBook::AddSpellsOfInvention(const eTag& invention)
{
    if (invention.empty())
        return;
    for (const Spell& spell : Spells())
        if (spell.invention == invention && !Has(spell.name))
            if (!Append(spell.name))
                return;
}

void SpellBook::RemoveUnavailable(bool remove)
{
    if (!remove)
        return;
    // Runs from the back because Erase moves later names down: with three names it visits 2, 1, 0
    // and skips none. An empty book never enters the loop, so the unsigned index is not used after
    // wrapping.
    for (size_t i = spells.size(); i-- > 0;) {
        const Spell* spell = FindSpellDescription(spells[i]);
        if (spell && !spell->invention.empty() && !IsInventionAvailable(spell->invention))
            Erase(i);
    }
}

void SpellBook::Load(xIo::xSdl::eReader& reader)
{
    // Clearing counts as one change however many names go. Loading two valid spells over a book of
    // three raises the counter by 1 + 2 = 3.
    if (!spells.empty())
        ++changes;
    spells.clear();
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("spell")) {
            SkipItem(item);
            continue;
        }
        string name;
        item >> name;
        // Going through AddSpell drops stored names that the table lacks or that occur twice.
        AddSpell(eTag(name));
    }
}

void SpellBook::Store(xIo::xSdl::eWriter& writer) const
{
    for (const eTag& name : spells)
        writer["spell"] << name.str();
}

}  // namespace Game::Magic
