/*
 * Turns the parameters of each variant into its keyword call and its one-line summary, and gives
 * all three the same zone check. The order in each TriggerParamsList has to match the arguments of
 * the corresponding SC_ChangeFraction action, so the two change together.
 */
#include "game/triggerssystem/commands/commands_change_fraction_variants.h"

#include "game/world/world_trigger_utils.h"

namespace Game::TriggerSystem {
namespace {

void WarnOfZone(const string& zone)
{
    // An empty zone stands for no limit and is a valid choice, so only a name that was filled in
    // is looked up.
    if (!zone.empty())
        WarnIfNoZone(zone, "Change fraction", "");
}

}  // namespace

void SC_ChangeFractionTag::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_change_fraction_tag"); }

void SC_ChangeFractionTag::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<FractionTag>() + "; K: " + Value<FractionNewKingdom>() + "; Z: " + Value<FractionZone>();
}

void SC_ChangeFractionTag::Check() { WarnOfZone(Value<FractionZone>()); }

void SC_ChangeFractionName::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_change_fraction_name"); }

void SC_ChangeFractionName::Export(string& text, const xRix::eValueInfo&) const
{
    text = "T: " + Value<FractionName>() + "; K: " + Value<FractionNewKingdom>() + "; Z: " + Value<FractionZone>();
}

void SC_ChangeFractionName::Check() { WarnOfZone(Value<FractionZone>()); }

void SC_ChangeFractionRaw::Store(xHelper::eCompiler& compiler) const { Call(compiler, "{sc_change_fraction_raw"); }

void SC_ChangeFractionRaw::Export(string& text, const xRix::eValueInfo&) const
{
    // K is the present owner here, while in the other two summaries it is the new kingdom, shown
    // here as NK.
    text = "R: " + Value<FractionEntities>() + "; K: " + Value<FractionKingdom>() +
           "; NK: " + Value<FractionNewKingdom>() + "; Z: " + Value<FractionZone>();
}

void SC_ChangeFractionRaw::Check() { WarnOfZone(Value<FractionZone>()); }

}  // namespace Game::TriggerSystem
