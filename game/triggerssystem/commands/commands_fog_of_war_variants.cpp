/*
 * Turns the four fog variants into keyword calls and short summaries, and weeds unknown zones out
 * of a stored zone list. The three variants with parameters hand the opening of their call to
 * Call, while the script variant writes its whole call itself. The summaries name the place but
 * leave out the kingdom, though it is a parameter too.
 */
#include "game/triggerssystem/commands/commands_fog_of_war_variants.h"

#include "game/triggerssystem/triggerssystem_steps.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

void ReportMissingFogZone(const string& id)
{
    ConsoleLine("<fog of war> trigger command warning: Can't find zone <" + id + "> in mission zones.");
    ConsoleLine("Zone name <" + id + "> has been deleted from <fog of war> params");
}

void SC_FogTypeName::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_fog_name"); }

void SC_FogTypeName::Export(string& text, const xRix::eValueInfo&) const { text = "N: " + Value<FogName>(); }

void SC_FogTypeTag::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_fog_tag"); }

void SC_FogTypeTag::Export(string& text, const xRix::eValueInfo&) const { text = "T: " + Value<FogTag>(); }

void SC_FogTypeZones::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_fog_zones"); }

void SC_FogTypeZones::Export(string& text, const xRix::eValueInfo&) const { text = "Z: " + Value<FogZones>(); }

// Builds the list anew: "gate cave moat" without a zone "cave" in the mission becomes "gate moat "
// with the blank at its end, and a list with no known zone becomes empty.
void SC_FogTypeZones::Check()
{
    string kept;
    for (const string& id : SplitSet(Value<FogZones>())) {
        if (FindZone(id))
            kept += id + " ";
        else
            ReportMissingFogZone(id);
    }
    Value<FogZones>() = kept;
}

void SC_FogTypeScript::Store(xHelper::eCompiler& compiler) const { compiler << "{sc_fog_script}"; }

void SC_FogTypeScript::Export(string& text, const xRix::eValueInfo&) const { text = "script"; }

}  // namespace Game::TriggerSystem
