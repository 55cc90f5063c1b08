// The entity-classes extender: the set, its queries, its stored form, its
// reflection, and the global list of classes.
#include "game/units/units_entity_classes.h"

#include <utility>

#include "base/text.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/utility/utility_settings_file.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/context.h"
#include "rix/param.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kClassesFile{"Game/Units/EntityClasses", 0};
constexpr const char* kClassesPath = "/set/entity_classes.set";

// Takes the name by value, so lowering it leaves the caller's string alone. Tags are compared by
// identity, so "Hero" has to become "hero" here before it can match Tags().hero. Add and Has do
// not lower what they get; a caller that passes other text must do it first.
eTag Lowered(string name)
{
    AsciiLower(&name);
    return eTag(name);
}

// The strings up to the end of the block (or of the source), lowered.
template <class Take>
void ReadNames(xIo::xSdl::eReader& reader, Take take)
{
    while (!reader.End() && !reader.Test(xIo::xSdl::lexEos))
        take(Lowered(reader.GetString()));
}

// The class test comes first and already answers false for a null entity. An entity with the class
// "castle" but without a Building extender is not a castle here.
bool BuildingOf(const xEntity::eEntity* entity, const eTag& name)
{
    return EntityClasses::Has(entity, name) && Extender<Building>(entity);
}

// The flag is kept apart from the list, because an empty list can also be the result of a read and
// must not cause another one.
struct AllClasses {
    std::vector<eTag> list;
    bool loaded = false;
};

// Built on first use and handed out by reference, so that GetAllClasses and ForgetAllClasses work
// on the same object.
AllClasses& All()
{
    static AllClasses all;
    return all;
}

}  // namespace

const EntityClasses::Names& EntityClasses::Tags()
{
    // Filled by position: the strings must stand in the order in which Names declares its members.
    // Dropping "castle", for instance, would still compile, but the member castle would hold
    // "statue" and each later member would shift by one.
    static const Names names{
        "unit", "building", "hero", "monster", "taxer", "peasant", "caravan", "rogue", "dwarf", "cleric", "priest",
        "hall_lords", "castle", "statue", "temple", "tower_guard", "smithy", "market", "tavern", "tradepost", "loot",
        "loot_locked", "chest", "citizen", "creature", "decore_creature", "beast", "undead", "magical", "guard",
        "mage", "hunter", "warrior", "elf", "ice_mage", "darkpriest", "paladin", "marksman", "blademaster",
        "beastmaster", "peasant_house", "tower_magic"};
    return names;
}

int EntityClasses::FastId()
{
    // The id is drawn on the first call and kept for the rest of the run.
    static const int id = xEntity::NextFastId();
    return id;
}

void EntityClasses::OnNotify(xEntity::eNotify&)
{
    if (Notify<xEntity::NC_Rix>()) {
    }
}

void EntityClasses::Add(const eTag& name)
{
    // A class already held changes nothing, so the stamp stays and the building is not told.
    if (Has(name))
        return;
    // Inserting at the lower bound keeps the vector sorted without a new sort: "loot" added to
    // "hero", "unit" lands between them.
    classes_.insert(std::lower_bound(classes_.begin(), classes_.end(), name), name);
    Changed();
}

void EntityClasses::Remove(const eTag& name)
{
    const auto found = std::find(classes_.begin(), classes_.end(), name);
    // Removing a class that is not held is no change either, so what others keep under the current
    // stamp stays valid.
    if (found == classes_.end())
        return;
    classes_.erase(found);
    Changed();
}

// One counter serves all entities. It starts at 1, which leaves 0 free for a keeper to mean
// "nothing read yet".
uint64_t EntityClasses::changeStamp_ = 1;

// Call it after classes_ has been altered, since the building is handed this object and reads the
// new set from it. It can be const because the stamp is static and the set itself is not touched.
void EntityClasses::Changed() const
{
    ++changeStamp_;
    if (Building* building = Extender<Building>(Owner()))
        building->ClassesChanged(*this);
}

bool EntityClasses::Has(const xEntity::eEntity* entity, const eTag& name)
{
    const EntityClasses* classes = Extender<EntityClasses>(entity);
    return classes && classes->Has(name);
}

bool EntityClasses::IsUnit(const xEntity::eEntity* e) { return Has(e, Tags().unit); }
bool EntityClasses::IsHero(const xEntity::eEntity* e) { return Has(e, Tags().hero); }
bool EntityClasses::IsMonster(const xEntity::eEntity* e) { return Has(e, Tags().monster); }
bool EntityClasses::IsTaxer(const xEntity::eEntity* e) { return Has(e, Tags().taxer); }
bool EntityClasses::IsPeasant(const xEntity::eEntity* e) { return Has(e, Tags().peasant); }
bool EntityClasses::IsCaravan(const xEntity::eEntity* e) { return Has(e, Tags().caravan); }
bool EntityClasses::IsRogue(const xEntity::eEntity* e) { return Has(e, Tags().rogue); }
bool EntityClasses::IsDwarf(const xEntity::eEntity* e) { return Has(e, Tags().dwarf); }
bool EntityClasses::IsCleric(const xEntity::eEntity* e) { return Has(e, Tags().cleric); }
bool EntityClasses::IsPriest(const xEntity::eEntity* e) { return Has(e, Tags().priest); }
bool EntityClasses::IsLoot(const xEntity::eEntity* e) { return Has(e, Tags().loot); }
// A tag of its own: an entity that has "loot_locked" alone is not loot for IsLoot.
bool EntityClasses::IsLockedLoot(const xEntity::eEntity* e) { return Has(e, Tags().lootLocked); }
bool EntityClasses::IsChest(const xEntity::eEntity* e) { return Has(e, Tags().chest); }
// Each building query tests just its own class. An entity with the extender and "castle" but not
// "building" passes IsCastle and fails IsBuilding.
bool EntityClasses::IsBuilding(const xEntity::eEntity* e) { return BuildingOf(e, Tags().building); }
bool EntityClasses::IsHallOfLords(const xEntity::eEntity* e) { return BuildingOf(e, Tags().hallLords); }
bool EntityClasses::IsCastle(const xEntity::eEntity* e) { return BuildingOf(e, Tags().castle); }
bool EntityClasses::IsStatue(const xEntity::eEntity* e) { return BuildingOf(e, Tags().statue); }
bool EntityClasses::IsTemple(const xEntity::eEntity* e) { return BuildingOf(e, Tags().temple); }
bool EntityClasses::IsTowerGuard(const xEntity::eEntity* e) { return BuildingOf(e, Tags().towerGuard); }
bool EntityClasses::IsSmithy(const xEntity::eEntity* e) { return BuildingOf(e, Tags().smithy); }
bool EntityClasses::IsMarket(const xEntity::eEntity* e) { return BuildingOf(e, Tags().market); }
bool EntityClasses::IsTavern(const xEntity::eEntity* e) { return BuildingOf(e, Tags().tavern); }
bool EntityClasses::IsTradepost(const xEntity::eEntity* e) { return BuildingOf(e, Tags().tradepost); }

void EntityClasses::Load(xIo::xSdl::eReader& reader)
{
    // Going through Add sorts the names and drops repeats, whatever their order in the source.
    // Each new name moves the stamp and informs the building separately.
    ReadNames(reader, [this](const eTag& name) { Add(name); });
}

void EntityClasses::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    // The prototype is not consulted, so the whole set is written, including classes that were
    // copied from it.
    for (const eTag& name : classes_)
        writer << name.str() << xIo::xSdl::endl;
}

void EntityClasses::MakeInstance(const eResource* prototype, unsigned long key)
{
    eExtender::MakeInstance(prototype, key);
    const auto* source = dynamic_cast<const EntityClasses*>(prototype);
    // A prototype that is null or of another type gives a null source, and then the present
    // classes stay. Otherwise the source's set replaces them rather than joining them, and its
    // order carries over with the copy.
    if (source && source != this) {
        classes_ = source->classes_;
        Changed();
    }
}

void EntityClasses::RIX_Handle()
{
    eExtender::RIX_Handle();
    // Each class shows up as a parameter that bears its name, with an empty text for a value. The
    // set is changed through the functions below, not through these parameters.
    for (const eTag& name : classes_)
        xRix::Param(name.c_str(), std::as_const(StrUtils::EmptyString()));
    // The functions answer function requests not yet done alone.
    const xRix::eContext* context = xRix::eContext::current;
    // Without a context or a request the kind is 0, which lacks the function bit, so the test
    // below returns.
    const uint32_t kind = context && context->request ? context->request->kind : 0;
    if (!(kind & xRix::xRequest::eFunctionBit) || (kind & xRix::xRequest::eDone))
        return;
    // Both functions take one class name and return nothing, so they share this loop. The argument
    // is served for either answer of FunctionEx, but the set changes only once PopForCall says
    // yes.
    for (const char* function : {"AddClass", "RemoveClass"}) {
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx(function, &typeid(void), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            string className;
            xRix::Param("className", className);
            if (call.PopForCall()) {
                // The first letter tells AddClass from RemoveClass; another name starting with 'A'
                // in the list would be taken for an addition.
                if (function[0] == 'A')
                    Add(Lowered(className));
                else
                    Remove(Lowered(className));
            }
            break;
        }
        default:
            break;
        }
    }
    xRix::eContext call(nullptr, true);
    // Kept out of the loop because it returns a bool, which has to be packed into the result of
    // the request.
    switch (xRix::FunctionEx("HasClass", &typeid(bool), call)) {
    case xRix::eFunctionArgs:
    case xRix::eFunctionCall: {
        string className;
        xRix::Param("className", className);
        // The cast to eCall below relies on this test: the result is written only when there is a
        // call to answer.
        if (call.PopForCall())
            xRix::Pack(Has(Lowered(className)), static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result);
        break;
    }
    default:
        break;
    }
}

const std::vector<eTag>& EntityClasses::GetAllClasses()
{
    AllClasses& all = All();
    if (all.loaded)
        return all.list;
    // Read at most once, whatever the file holds.
    all.loaded = true;
    // A broken file keeps the classes read before its fault.
    Utility::ReadSettingsFile(kClassesFile, kClassesPath, [&](xIo::xSdl::eReader& reader) {
        // Without an opening block the list stays empty, and it is not read again until
        // ForgetAllClasses. Unlike an entity's set, this list keeps the order of the file and any
        // repeated names.
        if (reader.Check(xIo::xSdl::lexBlockStart))
            ReadNames(reader, [&](const eTag& name) { all.list.push_back(name); });
    });
    return all.list;
}

// Resets list and flag together, so the next GetAllClasses reads the file again. A reference
// obtained earlier still points to the same list and sees it emptied.
void EntityClasses::ForgetAllClasses() { All() = AllClasses(); }

void EntityClasses::BrowseClasses(xRix::eBrowseItems& items)
{
    const std::vector<eTag>& all = GetAllClasses();
    items.items.reserve(items.items.size() + all.size());
    for (const eTag& name : all)
        items.items.push_back(name.str());
}

int CountBuildingMembersOfKind(const xEntity::eEntity* building, const xEntity::xRaw::eId& prototype)
{
    const Building* extender = Extender<Building>(building);
    if (!extender)
        return 0;
    int count = 0;
    // Members may be null and are skipped. For members A, null, B, A and the prototype A the count
    // is 2.
    for (const xEntity::eEntity* member : extender->Members())
        if (member && member->RawId() == prototype)
            ++count;
    return count;
}

}  // namespace Game
