#pragma once
// The target walks of the unit modifier commands: each picks entities and
// calls the modifier's ApplyTo(entity) once for each, in order. A zone name
// that no zone bears filters nothing, except in the zone walk, which then
// does nothing. The walks themselves live in the source file; the templates
// only hand them the modifier.
//
//     ApplyByTag("raiders", "", PerkModifier(kModeAdd, "haste"));
//     ApplyByRawIds("knight  archer", "", "gate", modifier, RawIds::eSet);   // every kingdom, in its order
//     ModifierKeywords<PerkModifier>::ByTag;   // the keyword's action
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

// One entity handed to a modifier.
struct EntityVisit {
    void (*apply)(const void* modifier, xEntity::eEntity* entity);
    const void* modifier;

    void operator()(xEntity::eEntity* entity) const { apply(modifier, entity); }
};

// How the class walk reads its raw units: split at blanks, every kingdom
// for an empty kingdom; or one id taken whole, the empty kingdom being the
// units listed under the empty tag.
enum class RawIds { eSet, eOneId };

// The entities bearing the tag, in the tag's order, inside the zone if any.
GAME_API void VisitByTag(const string& tag, const string& zone, const EntityVisit& visit);
// The entity of the unique name, when inside the zone if any.
GAME_API void VisitByName(const string& name, const string& zone, const EntityVisit& visit);
// The kingdom's listed units inside the zone; nothing without the zone or
// without the kingdom's record.
GAME_API void VisitInZone(const string& zone, const string& kingdom, const EntityVisit& visit);
// For each raw id in order, the listed units of that prototype of the
// kingdom (of every kingdom in the kingdoms' order for an empty one, in
// the set form), inside the zone if any.
GAME_API void VisitByRawIds(const string& raw, const string& kingdom, const string& zone, const EntityVisit& visit,
                            RawIds form);
// The entity whose script is running, if any.
GAME_API void VisitScriptEntity(const EntityVisit& visit);

template <class Modifier>
EntityVisit VisitOf(const Modifier& modifier)
{
    return {[](const void* m, xEntity::eEntity* entity) { static_cast<const Modifier*>(m)->ApplyTo(entity); },
            &modifier};
}

template <class Modifier>
void ApplyByTag(const string& tag, const string& zone, const Modifier& modifier)
{
    VisitByTag(tag, zone, VisitOf(modifier));
}
template <class Modifier>
void ApplyByName(const string& name, const string& zone, const Modifier& modifier)
{
    VisitByName(name, zone, VisitOf(modifier));
}
template <class Modifier>
void ApplyInZone(const string& zone, const string& kingdom, const Modifier& modifier)
{
    VisitInZone(zone, kingdom, VisitOf(modifier));
}
template <class Modifier>
void ApplyByRawIds(const string& raw, const string& kingdom, const string& zone, const Modifier& modifier,
                   RawIds form = RawIds::eSet)
{
    VisitByRawIds(raw, kingdom, zone, VisitOf(modifier), form);
}
template <class Modifier>
void ApplyToScriptEntity(const Modifier& modifier)
{
    VisitScriptEntity(VisitOf(modifier));
}

// The keywords' actions of a modifier built from the mode and the item:
// its arguments in the variant's parameter order.
template <class Modifier, RawIds Form = RawIds::eSet>
struct ModifierKeywords {
    static void ByTag(const int& mode, const string& tag, const string& zone, const string& item)
    {
        ApplyByTag(tag, zone, Modifier(mode, item));
    }
    static void ByName(const int& mode, const string& name, const string& zone, const string& item)
    {
        ApplyByName(name, zone, Modifier(mode, item));
    }
    static void InZone(const int& mode, const string& zone, const string& kingdom, const string& item)
    {
        ApplyInZone(zone, kingdom, Modifier(mode, item));
    }
    static void ByClass(const int& mode, const string& raw, const string& kingdom, const string& zone,
                        const string& item)
    {
        ApplyByRawIds(raw, kingdom, zone, Modifier(mode, item), Form);
    }
    static void ByScript(const int& mode, const string& item) { ApplyToScriptEntity(Modifier(mode, item)); }
};

}  // namespace Game::TriggerSystem
