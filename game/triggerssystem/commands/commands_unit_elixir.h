#pragma once
// "Unit elixir": puts elixirs of the named definitions into units'
// inventories ("add": one of each name, in order, costing 10 money) or takes
// out every bottle of each name ("remove", any case); units are picked by tag
// ("tag", the default), prototypes of a kingdom ("raw") or as the entity
// whose script runs ("script"). Entities without an inventory are passed
// over; a name of no definition gives nothing.
//
//     {sc_unit_elixir_tag 0 "raiders" "" "swift swift strong"}   // three elixirs each
//     {sc_unit_elixir_script 1 "Swift"}
#include <array>
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "game/inventoryitems/inventoryitems_elixirs_db.h"
#include "game/triggerssystem/commands/commands_unit_modifier.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class Elixir;
}

namespace Game::TriggerSystem {

struct UnitElixirCommandName {
    static const char* Get() { return "Unit elixir"; }
};
using SC_UnitElixirModeType = ModifierModeParam<kAddRemoveModes, UnitElixirCommandName>;
using UnitElixirItem = RIXTemplatedSetParam<ParamNameGenerated_Elixirname, &GetAllElixirs>;

class GAME_API SC_UnitElixirTypeTag : public ModifierTypeTag<SC_UnitElixirModeType, UnitElixirItem> {
public:
    SC_UnitElixirTypeTag() : ModifierTypeTag("{sc_unit_elixir_tag", "; A: ") {}
};
class GAME_API SC_UnitElixirTypeClass
    : public ModifierTypeClass<SC_UnitElixirModeType, ModifierUnits, UnitElixirItem> {
public:
    SC_UnitElixirTypeClass() : ModifierTypeClass("{sc_unit_elixir_class", "; A: ") {}
};
// Its summary is the elixirs alone after "; P: ".
class GAME_API SC_unitElixirTypeScript : public ModifierTypeScript<SC_UnitElixirModeType, UnitElixirItem> {
public:
    SC_unitElixirTypeScript() : ModifierTypeScript("{sc_unit_elixir_script", "; P: ") {}
};

// A new elixir of the definition of the lower-cased name, costing 10 money
// and named by that tag; none without the definition.
GAME_API std::unique_ptr<Elixir> CreateElixir(const string& name);

// The mode and up to 12 names between blanks (empty ones dropped); the
// names past the 12th are reported once and left out.
struct GAME_API ElixirListModifier {
    static constexpr size_t kSlots = 12;

    ElixirListModifier(int32_t mode, const string& elixirs);
    // "add": an elixir of each name, in order; "remove": every bottle of
    // each name, the others keeping their order; any other mode nothing.
    void ApplyTo(xEntity::eEntity* entity) const;

    size_t count = 0;
    std::array<string, kSlots> names;
    int32_t mode;
};

class GAME_API SC_UnitElixir : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;

    // "tag"; hears the check event and checks nothing. No variant of
    // value 2.
    SC_UnitElixir();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    SC_UnitElixirTypeClass& ClassVariant() { return class_; }
    SC_UnitElixirTypeTag& TagVariant() { return tag_; }
    SC_unitElixirTypeScript& ScriptVariant() { return script_; }

private:
    SC_UnitElixirTypeClass class_;
    SC_UnitElixirTypeTag tag_;
    SC_unitElixirTypeScript script_;
};

}  // namespace Game::TriggerSystem
