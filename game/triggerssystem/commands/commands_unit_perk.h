#pragma once
// "Unit perk": gives units a perk or takes it away, through their RPG
// modules; units are picked by tag ("tag", the default), unique name, zone
// and kingdom, or prototypes of a kingdom ("raw"). Entities without an RPG
// module are passed over.
//
//     {sc_unit_perk_tag 0 "raiders" "" "haste"}
//     {sc_unit_perk_class 1 "knight archer" "" "gate" "haste"}   // every kingdom
#include "game/game_api.h"
#include "game/magic/magic_perks_database.h"
#include "game/triggerssystem/commands/commands_unit_modifier.h"

namespace xEntity {
class eEntity;
}

namespace Game::TriggerSystem {

struct UnitPerkCommandName {
    static const char* Get() { return "Unit perk"; }
};
using SC_UnitPerkModeType = ModifierModeParam<kAddRemoveModes, UnitPerkCommandName>;
using UnitPerkItem = RIXTemplatedSelectParam<ParamNameGenerated_Perkname, &GetAllPerks>;

class GAME_API SC_UnitPerkTypeTag : public ModifierTypeTag<SC_UnitPerkModeType, UnitPerkItem> {
public:
    SC_UnitPerkTypeTag() : ModifierTypeTag("{sc_unit_perk_tag", "; A: ") {}
};
class GAME_API SC_UnitPerkTypeName : public ModifierTypeName<SC_UnitPerkModeType, UnitPerkItem> {
public:
    SC_UnitPerkTypeName() : ModifierTypeName("{sc_unit_perk_name", "; A: ") {}
};
// Its summary labels the perk "; P: ".
class GAME_API SC_UnitPerkTypeZone : public ModifierTypeZone<SC_UnitPerkModeType, UnitPerkItem> {
public:
    SC_UnitPerkTypeZone() : ModifierTypeZone("{sc_unit_perk_zone", "; P: ") {}
};
class GAME_API SC_UnitPerkTypeClass : public ModifierTypeClass<SC_UnitPerkModeType, ModifierUnits, UnitPerkItem> {
public:
    SC_UnitPerkTypeClass() : ModifierTypeClass("{sc_unit_perk_class", "; A: ") {}
};

// "add": the perk applied with no source; "remove": the perk's instance
// taken off; any other mode nothing.
struct GAME_API PerkModifier : ModeTagModifier {
    using ModeTagModifier::ModeTagModifier;
    void ApplyTo(xEntity::eEntity* entity) const;
};

class GAME_API SC_UnitPerk
    : public ModifierCommand<SC_UnitPerkTypeClass, SC_UnitPerkTypeTag, SC_UnitPerkTypeZone, SC_UnitPerkTypeName> {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    SC_UnitPerk() : ModifierCommand("Unit perk") {}

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;
};

}  // namespace Game::TriggerSystem
