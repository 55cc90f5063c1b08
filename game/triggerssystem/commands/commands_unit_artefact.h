#pragma once
// "Unit artefact": gives units an artefact of a definition's name (created,
// added to the inventory and activated, so its perk comes with it) or takes
// one of that name away (deactivated first, its perk going with it); units
// are picked by tag ("tag", the default), unique name, zone and kingdom, or
// prototypes of a kingdom ("raw"). Entities without an inventory are passed
// over.
//
//     {sc_unit_artefact_tag 0 "raiders" "" "Ring"}
//     {sc_unit_artefact_class 1 "knight archer" "" "" "ring"}   // every kingdom
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/triggerssystem/commands/commands_unit_modifier.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

struct UnitArtefactCommandName {
    static const char* Get() { return "Unit artefact"; }
};
using SC_UnitArtefactModeType = ModifierModeParam<kAddRemoveModes, UnitArtefactCommandName>;
using UnitArtefactItem = RIXTemplatedSelectParam<ParamNameGenerated_Artefactname, &GetAllArtefacts>;

class GAME_API SC_UnitArtefactTypeTag : public ModifierTypeTag<SC_UnitArtefactModeType, UnitArtefactItem> {
public:
    SC_UnitArtefactTypeTag() : ModifierTypeTag("{sc_unit_artefact_tag", "; A: ") {}
};
class GAME_API SC_UnitArtefactTypeName : public ModifierTypeName<SC_UnitArtefactModeType, UnitArtefactItem> {
public:
    SC_UnitArtefactTypeName() : ModifierTypeName("{sc_unit_artefact_name", "; A: ") {}
};
// Its summary labels the artefact "; P: ".
class GAME_API SC_UnitArtefactTypeZone : public ModifierTypeZone<SC_UnitArtefactModeType, UnitArtefactItem> {
public:
    SC_UnitArtefactTypeZone() : ModifierTypeZone("{sc_unit_artefact_zone", "; P: ") {}
};
class GAME_API SC_UnitArtefactTypeClass
    : public ModifierTypeClass<SC_UnitArtefactModeType, ModifierUnits, UnitArtefactItem> {
public:
    SC_UnitArtefactTypeClass() : ModifierTypeClass("{sc_unit_artefact_class", "; A: ") {}
};

// "add": an artefact of the lower-cased name added and activated;
// "remove": one artefact of that name taken away; any other mode nothing.
struct GAME_API ArtefactModifier : ModeTagModifier {
    using ModeTagModifier::ModeTagModifier;
    void ApplyTo(xEntity::eEntity* entity) const;
};

class GAME_API SC_UnitArtefact : public ModifierCommand<SC_UnitArtefactTypeClass, SC_UnitArtefactTypeTag,
                                                        SC_UnitArtefactTypeZone, SC_UnitArtefactTypeName> {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    SC_UnitArtefact() : ModifierCommand("Unit artefact") {}

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
};

}  // namespace Game::TriggerSystem
