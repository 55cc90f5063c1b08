// The behaviour's party calls. The parts observer that keeps the parties
// answers them; until a unit can be in a party they change nothing, and a
// party that takes nobody back answers false.
#include "game/ai/ai_behaviour.h"
#include "game/ai/internal/ai_behaviour_party.h"

namespace Game::AI::BehaviourParty {

void TellMembers(Behaviour&, bool, xEntity::eEntity*) {}
void CheckLeader(Behaviour&) {}
void ResumeMember(Behaviour&) {}
void RemoveMember(Behaviour&) {}
bool AddMember(Behaviour&) { return false; }

}  // namespace Game::AI::BehaviourParty
