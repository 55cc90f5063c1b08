#pragma once
// "Unit action": gives units an action of the game's action table or takes
// it away, through their action managers; units are picked by tag ("tag",
// the default), unique name, zone and kingdom, or one prototype of a kingdom
// ("raw": the "Unit" compared whole, the empty kingdom being the units
// listed under the empty kingdom). Entities without an action manager are
// passed over; a refused addition or removal leaves the unit as it was.
//
//     {sc_unit_action_tag 0 "raiders" "" "Fireball"}
//     {sc_unit_action_class 1 "knight" "north" "" "fireball"}
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_actions_db.h"
#include "game/triggerssystem/commands/commands_unit_modifier.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

struct UnitActionCommandName {
    static const char* Get() { return "Unit action"; }
};
using SC_UnitActionModeType = ModifierModeParam<kAddRemoveModes, UnitActionCommandName>;
using UnitActionItem = RIXTemplatedSelectParam<ParamNameGenerated_Actionname, &UnitActions::GetAllUnitActions>;
using UnitActionUnit = RIXTemplatedSelectParam<ParamNameGenerated_Unitname, &Utility::GetRawUnits>;

class GAME_API SC_UnitActionTypeTag : public ModifierTypeTag<SC_UnitActionModeType, UnitActionItem> {
public:
    SC_UnitActionTypeTag() : ModifierTypeTag("{sc_unit_action_tag", "; A: ") {}
};
class GAME_API SC_UnitActionTypeName : public ModifierTypeName<SC_UnitActionModeType, UnitActionItem> {
public:
    SC_UnitActionTypeName() : ModifierTypeName("{sc_unit_action_name", "; A: ") {}
};
class GAME_API SC_UnitActionTypeZone : public ModifierTypeZone<SC_UnitActionModeType, UnitActionItem> {
public:
    SC_UnitActionTypeZone() : ModifierTypeZone("{sc_unit_action_zone", "; A: ") {}
};
class GAME_API SC_UnitActionTypeClass
    : public ModifierTypeClass<SC_UnitActionModeType, UnitActionUnit, UnitActionItem> {
public:
    SC_UnitActionTypeClass() : ModifierTypeClass("{sc_unit_action_class", "; A: ") {}
};

// "add": the action of the table added; "remove": taken away; any other
// mode nothing. The managers' answers are not used.
struct GAME_API ActionModifier : ModeTagModifier {
    using ModeTagModifier::ModeTagModifier;
    void ApplyTo(xEntity::eEntity* entity) const;
};

class GAME_API SC_UnitAction : public ModifierCommand<SC_UnitActionTypeClass, SC_UnitActionTypeTag,
                                                      SC_UnitActionTypeZone, SC_UnitActionTypeName> {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    SC_UnitAction() : ModifierCommand("Unit action") {}

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
};

}  // namespace Game::TriggerSystem
