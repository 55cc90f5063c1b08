/*
 * Edits two kingdom names and a relation, compiles them into a keyword call, and carries that call
 * out when the script runs. One table of named relations serves the editor's choice, the summary
 * and the check at run time, so a relation missing from it can be neither picked nor set. Failures
 * at run time end as console lines and do not reach the script as exceptions.
 */
#include "game/triggerssystem/commands/commands_change_kingdoms_diplomacy.h"

#include <exception>
#include <string>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "rix/serve_param.h"
#include "scene/helper/helper_compiler.h"

namespace Game::TriggerSystem {

const xEnumWithNames::eItem SC_ChangeKingdomsDiplomacy::kRelations[] = {
    {"Neutral", Diplomacy::neutral}, {"Enemy", Diplomacy::enemy}, {"Ally", Diplomacy::ally},
    {"Same", Diplomacy::same},       {nullptr, 0},
};

const char* SC_ChangeKingdomsDiplomacy::IR_Id() const { return info.key; }

void SC_ChangeKingdomsDiplomacy::HandleProperties()
{
    xRix::Param("First", first, &Kingdoms::KingdomValueInfo);
    xRix::Param("Second", second, &Kingdoms::KingdomValueInfo);
    ServeNamedChoice("Relation", relation, kRelations, info.key);
}

void SC_ChangeKingdomsDiplomacy::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << "{SC_change_kingdoms_diplomacy ";
    compiler.Quoted(first);
    compiler.Quoted(second);
    // The relation goes out as its number, not its name, because ChangeRelation takes an int.
    compiler << " " << std::to_string(relation) << "}";
}

void SC_ChangeKingdomsDiplomacy::Summary(string& text, const xRix::eValueInfo&) const
{
    // A relation of no name (only a script could give one) shows nothing.
    const xEnumWithNames::eItem* row = ChoiceRow(kRelations, relation);
    text = string("R: ") + (row ? row->name : "") + "; K1: " + first + "; K2: " + second;
}

void SC_ChangeKingdomsDiplomacy::ChangeRelation(const string& first, const string& second, const int& relation)
{
    Diplomacy* diplomacy = Diplomacy::Get();
    // Without a diplomacy object there is nothing to change, and the call ends without a console
    // line.
    if (!diplomacy)
        return;
    const KingdomDescriptor a = DescriptorOf(first);
    const KingdomDescriptor b = DescriptorOf(second);
    try {
        // The relation table holds the four relations only.
        if (!ChoiceRow(kRelations, relation))
            throw Diplomacy::EWarRelationStreamReadError(std::to_string(relation));
        // The result is not used. Whatever this call throws for the pair reaches the catch below
        // before SetRelation has run, so the old relation stays.
        diplomacy->GetRelation(a, b);
        // The cast is sound because the table lookup above has already turned away numbers that
        // are no relation.
        diplomacy->SetRelation(a, b, Diplomacy::WarRelation(relation));
    } catch (const std::exception& e) {
        ConsoleLine(e.what());
    }
}

}  // namespace Game::TriggerSystem
