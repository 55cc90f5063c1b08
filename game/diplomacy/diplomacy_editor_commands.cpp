// The diplomacy page's commands: a relation set, and set back on undo.
#include "game/diplomacy/diplomacy_player_diplomacy.h"

namespace Game {

Diplomacy::DiplomacyEditorCommand::~DiplomacyEditorCommand() = default;

void Diplomacy::SetWarRelation::Do()
{
    Diplomacy* diplomacy = Diplomacy::Get();
    if (!diplomacy)
        return;
    old = diplomacy->GetRelation(a, b);
    diplomacy->SetRelation(a, b, relation);
}

void Diplomacy::SetWarRelation::Undo()
{
    if (Diplomacy* diplomacy = Diplomacy::Get())
        diplomacy->SetRelation(a, b, old);
}

}  // namespace Game
