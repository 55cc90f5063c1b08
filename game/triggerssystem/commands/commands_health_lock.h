#pragma once
// "Health lock": freezes the health of units and buildings ("lock": the
// entity's own lock set) or frees it ("unlock": its own lock, then its share
// of the global lock, cleared), each with a console line naming the entity.
// Entities are picked by tag ("tag", the default), unique name, zone and
// kingdom (the kingdom's units, then its buildings in the zone), or
// prototypes of units and buildings of a kingdom ("raw": the units, then the
// buildings).
//
//     {sc_unit_health_lock_tag 0 "gates" ""}                // "Health locked to ..."
//     {sc_unit_health_lock_class 1 "knight tower" "" ""}    // every kingdom
#include <cstdint>

#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_unit_modifier.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

struct HealthLockCommandName {
    static const char* Get() { return "Health lock"; }
};
using SC_UnitHelthLockMode = ModifierModeParam<kLockModes, HealthLockCommandName>;
using HealthLockEntities = RIXTemplatedSetParam<ParamNameGenerated_Entitiesname, &Utility::GetRawUnitsAndBuildings>;

class GAME_API SC_UnitHealthLockTypeTag : public ModifierTypeTag<SC_UnitHelthLockMode> {
public:
    SC_UnitHealthLockTypeTag() : ModifierTypeTag("{sc_unit_health_lock_tag", "") {}
};
class GAME_API SC_UnitHealthLockTypeName : public ModifierTypeName<SC_UnitHelthLockMode> {
public:
    SC_UnitHealthLockTypeName() : ModifierTypeName("{sc_unit_health_lock_name", "") {}
};
class GAME_API SC_UnitHealthLockTypeZone : public ModifierTypeZone<SC_UnitHelthLockMode> {
public:
    SC_UnitHealthLockTypeZone() : ModifierTypeZone("{sc_unit_health_lock_zone", "") {}
};
class GAME_API SC_UnitHealthLockTypeClass : public ModifierTypeClass<SC_UnitHelthLockMode, HealthLockEntities> {
public:
    SC_UnitHealthLockTypeClass() : ModifierTypeClass("{sc_unit_health_lock_class", "") {}
};

// "lock": "Health locked to <entity>", then the entity's own lock set;
// "unlock": "Health unlocked to <entity>", then its own lock and its global
// lock cleared; any other mode nothing and no line. An entity without a
// health extender gets its line only.
struct GAME_API HealthLockModifier {
    explicit HealthLockModifier(int32_t mode) : mode(mode) {}
    void ApplyTo(xEntity::eEntity* entity) const;

    int32_t mode;
};

class GAME_API SC_HealthLock : public ModifierCommand<SC_UnitHealthLockTypeClass, SC_UnitHealthLockTypeTag,
                                                      SC_UnitHealthLockTypeZone, SC_UnitHealthLockTypeName> {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    SC_HealthLock() : ModifierCommand("Health lock") {}

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByTag(const int& mode, const string& tag, const string& zone);
    static void ByName(const int& mode, const string& name, const string& zone);
    // The kingdom's units in the zone, then the buildings in the zone whose
    // fatherland is the kingdom; nothing without the zone.
    static void InZone(const int& mode, const string& zone, const string& kingdom);
    // The units of the prototypes, then for each prototype the buildings of
    // it of the kingdom (of any for an empty kingdom; one without a
    // nationality counts as the empty kingdom), inside the zone if any.
    static void ByClass(const int& mode, const string& entities, const string& kingdom, const string& zone);
};

}  // namespace Game::TriggerSystem
