#pragma once
// "Cast spell": a mission casts a spell for the current player's kingdom on
// the entity of a unique name ("name", the default), on each entity bearing
// a tag ("tag"), each inside a mission zone when one is found, on the
// entity whose script runs ("script"), or over a zone drawn from a list
// ("zone"), reaching the entities within the spell's radius. Only living
// entities with a death are cast on; each cast spawns the spell's effect
// where it lands.
//
//     {sc_cast_tag "raiders" "fireball" ""}
//     {sc_cast_zones "meteor" "ford gate"}     // one draw picks the zone
#include "base/named_enum.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/game_api.h"
#include "game/magic/magic_spell_table.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/triggerssystem_params.h"
#include "game/triggerssystem/triggerssystem_variant_command.h"
#include "game/utility/utility_browse.h"

namespace xEntity {
class eEntity;
}

namespace Game::Magic {
class SpellCastContext;
}

namespace Game::TriggerSystem {

using CastName = RIXTemplatedSelectParam<ParamNameGenerated_Namename, &GetNames>;
using CastTag = RIXTemplatedSelectParam<ParamNameGenerated_Tagname, &BrowseTagsWithEmpty>;
using CastUnitSpell = RIXTemplatedSelectParam<ParamNameGenerated_Spellname, &Magic::GetUnitSpells>;
using CastZoneSpell = RIXTemplatedSelectParam<ParamNameGenerated_Spellname, &Magic::GetZoneSpells>;
using CastZone = RIXTemplatedSelectParam<ParamNameGenerated_Zonename, &Utility::GetZones>;
using CastZones = RIXTemplatedSetParam<ParamNameGenerated_Zonename, &Utility::GetZones>;

// "N: <name>; S: <spell>; Z: <zone>"; the check warns of a zone the
// mission lacks.
class GAME_API SC_SpellCastTypeName : public SC_TypeBase, public TriggerParamsList<CastName, CastUnitSpell, CastZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_cast_name"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
    void Check() override;
};
// "T: <tag>; S: <spell>; Z: <zone>"; checked as the name's.
class GAME_API SC_SpellCastTypeTag : public SC_TypeBase, public TriggerParamsList<CastTag, CastUnitSpell, CastZone> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_cast_tag"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
    void Check() override;
};
// "S: <spell>; Z: <zones>"; the check keeps the zones the mission has, each
// followed by a blank, and tells of the others.
class GAME_API SC_SpellCastTypeZones : public SC_TypeBase, public TriggerParamsList<CastZoneSpell, CastZones> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_cast_zones"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
    void Check() override;
};
// "S: <spell>".
class GAME_API SC_SpellCastTypeScript : public SC_TypeBase, public TriggerParamsList<CastUnitSpell> {
public:
    void Handle() override { Declare(); }
    void Store(xHelper::eCompiler& compiler) const override { Call(compiler, "{sc_cast_script"); }
    void Export(string& text, const xRix::eValueInfo& info) const override;
};

class GAME_API SC_CastSpell : public VariantCommand {
public:
    using EditorHelper = CommandEditorHelper;
    static const eInfo info;
    // "name" 0, "tag" 1, "zone" 2 (the zones), "script" 3.
    static const xEnumWithNames::eItem kTypes[];

    // "name"; its check is the current variant's.
    SC_CastSpell();

    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override;

    // The keywords' actions.
    static void ByName(const string& name, const string& spell, const string& zone);
    static void ByTag(const string& tag, const string& spell, const string& zone);
    static void ByZones(const string& spell, const string& zones);
    static void ByScript(const string& spell);
    // A living entity with a death, from the current player's kingdom at
    // its position, it the target.
    static void CastOn(xEntity::eEntity* entity, const string& spell);
    // The table's spell of the name cast with the context, and its effect
    // spawned at the context's point; nothing for a name of no spell.
    static void Cast(const string& spell, const Magic::SpellCastContext& context);

    SC_SpellCastTypeName name;
    SC_SpellCastTypeTag tag;
    SC_SpellCastTypeZones zones;
    SC_SpellCastTypeScript script;
};

}  // namespace Game::TriggerSystem
