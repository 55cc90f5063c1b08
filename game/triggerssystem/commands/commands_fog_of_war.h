#pragma once
// "Fog of war": opens the fog for a kingdom when the trigger runs, around a
// named entity ("name", the default), around every entity bearing a tag
// ("tag"), over mission zones ("zone") or around the entity whose script
// runs ("script", for its own kingdom).
//
//     {sc_fog_name "boss" "north"}
//     {sc_fog_zones "gate moat" "north"}
//     {sc_fog_script}
//
// An unknown kingdom is written as a console line and nothing opens; the
// dead are passed over.
#include <cstdint>

#include "base/named_enum.h"
#include "game/game_api.h"
#include "game/triggerssystem/commands/commands_fog_of_war_variants.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"

namespace Game::TriggerSystem {

class GAME_API SC_FogOfWar : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // In the editor's order; the values are the variant numbers.
    static const xEnumWithNames::eItem kTypes[];

    // "name"; takes part in the check event.
    SC_FogOfWar();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByName(const string& name, const string& kingdom);
    static void ByTag(const string& tag, const string& kingdom);
    static void ByZones(const string& zones, const string& kingdom);
    static void ByScript();

    SC_FogTypeName name;
    SC_FogTypeTag tag;
    SC_FogTypeZones zones;
    SC_FogTypeScript script;
};

}  // namespace Game::TriggerSystem
