/*
 * Counts a kingdom's units and buildings, by prototype or by class, and tests the number against
 * the target. Both counters take the same path: Value and the script keyword's Holds each call the
 * static Count, which adds a walk over the units listed for the kingdom to a walk over the
 * building observer's list. Storing and script writing go through the shared base, which puts the
 * kingdom after the counter's own name. No result is kept here, so each call walks the lists anew.
 */
#include "game/triggerssystem/counters/counters_kingdom.h"

#include "base/convert.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/triggerssystem/internal/triggerssystem_counter_fields.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_browse.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "rix/value_info.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_compiler.h"

namespace Game {
namespace {

using TriggerSystem::DescriptorOf;
using TriggerSystem::LoadTagField;
using TriggerSystem::LoadTextField;
using TriggerSystem::StoreTextField;

// The units the units observer lists for the kingdom, those that pass.
template <class Test>
int32_t Units(const string& kingdom, const Test& test)
{
    const UnitsObserver* observer = UnitsObserver::Get();
    // A missing observer and a kingdom without an entry both end as a null list, which counts as
    // zero and not as an error.
    const Utility::EntitySmartVector* list = observer ? observer->GetKingdomEntry(DescriptorOf(kingdom)) : nullptr;
    // A null entry in the list adds nothing: the && checks the pointer before the test
    // dereferences it, and the resulting bool adds 0 or 1.
    int32_t count = 0;
    if (list)
        for (const xEntity::eEntity* unit : list->entities)
            count += unit && test(*unit);
    return count;
}

// Fits the entity classes' browser to the callback form ServeTagField takes; neither the context
// nor the reason affects the list.
void BrowseClasses(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    EntityClasses::BrowseClasses(items);
}

// Nothing is put between the pieces, so a label must bring its own blanks: "Cl: ", "hero" and " C:
// " give "Cl: hero C: " and then the count.
void Append(string& text, const char* label, const string& name, const char* countLabel, float count)
{
    text += label;
    text += name;
    text += countLabel;
    text += ToString(count);
}

}  // namespace

void KingdomScriptCounter::HandleKingdom() { TriggerSystem::ServeTextField("kingdom", kingdom, &GetKingdoms); }

// The keys written here must stay the ones the Load methods test for; their order is free, as Load
// tries both keys on an item.
void KingdomScriptCounter::StoreWith(xIo::xSdl::eWriter& writer, const char* key, const string& name) const
{
    StoreTextField(writer, key, name);
    StoreTextField(writer, "kingdom", kingdom);
}

void KingdomScriptCounter::WriteWith(xHelper::eCompiler& compiler, const char* keyword, const string& name) const
{
    WriteOpening(compiler, keyword);
    compiler.Quoted(name);
    compiler.Quoted(kingdom);
    compiler << "}";
}

// Takes the prototype as text, so the class counter can pass its class name through the same walk.
int32_t KingdomScriptCounter::Buildings(const string& prototype, const string& kingdom)
{
    BuildingObserver* buildings = BuildingObserver::Get();
    if (!buildings)
        return 0;
    // Kingdom and prototype are resolved once, before the loop; the kingdoms are then compared as
    // tags, not as typed text.
    const eTag key = DescriptorOf(kingdom).tag;
    const xEntity::xRaw::eId raw = TriggerSystem::RawOf(prototype);
    int32_t count = 0;
    for (const xEntity::eEntity* building : buildings->Buildings()) {
        if (!building || building->RawId() != raw)
            continue;
        // Looked up only for buildings of the right prototype. One without the nationality
        // extender, or with hasFatherLand off, belongs to no kingdom, not even to that of the
        // empty tag.
        const auto* nation = Extender<EntityNationality>(building);
        count += nation && nation->hasFatherLand && nation->FatherLand().tag == key;
    }
    return count;
}

void RawScriptCounter::Load(xIo::xSdl::eReader& reader)
{
    // An item taken as "raw" is not tried as "kingdom"; one that matches neither is skipped. A
    // field missing from the block keeps the value it had.
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!LoadTextField(item, "raw", raw) && !LoadTextField(item, "kingdom", kingdom))
            SkipItem(item);
}

void RawScriptCounter::Store(xIo::xSdl::eWriter& writer) const { StoreWith(writer, "raw", raw); }

void RawScriptCounter::HandleParameters()
{
    TriggerSystem::ServeTextField("raw", raw, &Utility::GetRawUnitsAndBuildings);
    HandleKingdom();
    HandleCount();
}

void RawScriptCounter::Summary(string& text, const xRix::eValueInfo&) const { Append(text, "R: ", raw, "C: ", count); }

void RawScriptCounter::WriteScript(xHelper::eCompiler& compiler) const { WriteWith(compiler, "sc_raw_counter", raw); }

int32_t RawScriptCounter::Count(const string& raw, const string& kingdom)
{
    // Units are compared by prototype id, resolved once before the walk; Buildings resolves the
    // name again for itself.
    const xEntity::xRaw::eId id = TriggerSystem::RawOf(raw);
    return Units(kingdom, [&id](const xEntity::eEntity& unit) { return unit.RawId() == id; }) +
           Buildings(raw, kingdom);
}

bool RawScriptCounter::Holds(const float& count, const string& raw, const string& kingdom)
{
    // Equality on floats is exact here, since whole numbers up to 16,777,216 convert without loss.
    // A target of 2.5 can never hold.
    return float(Count(raw, kingdom)) == count;
}

void ClassScriptCounter::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item)
        if (!LoadTagField(item, "class", entityClass) && !LoadTextField(item, "kingdom", kingdom))
            SkipItem(item);
}

void ClassScriptCounter::Store(xIo::xSdl::eWriter& writer) const { StoreWith(writer, "class", entityClass); }

void ClassScriptCounter::HandleParameters()
{
    TriggerSystem::ServeTagField("class", entityClass, &BrowseClasses);
    HandleKingdom();
    HandleCount();
}

void ClassScriptCounter::Summary(string& text, const xRix::eValueInfo&) const
{
    Append(text, "Cl: ", entityClass, " C: ", count);
}

void ClassScriptCounter::WriteScript(xHelper::eCompiler& compiler) const
{
    WriteWith(compiler, "sc_class_counter", entityClass);
}

int32_t ClassScriptCounter::Count(const eTag& entityClass, const string& kingdom)
{
    // The one name serves two tests: a unit passes if it has the class, a building only if its
    // prototype is the one named like the class. Buildings are not asked for their classes.
    return Units(kingdom,
                 [&entityClass](const xEntity::eEntity& unit) { return EntityClasses::Has(&unit, entityClass); }) +
           Buildings(entityClass, kingdom);
}

bool ClassScriptCounter::Holds(const float& count, const string& entityClass, const string& kingdom)
{
    return float(Count(eTag(entityClass), kingdom)) == count;
}

}  // namespace Game
