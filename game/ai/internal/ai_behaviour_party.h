#pragma once
// The behaviour's calls to its unit's party, in one place. Only a unit with
// a valid party id (a hero) reaches them.
namespace xEntity {
class eEntity;
}

namespace Game::AI {
class Behaviour;
}

namespace Game::AI::BehaviourParty {

// Every other filled member of the party gets 90 (broadcastKind) or 91
// with the attacker.
void TellMembers(Behaviour& behaviour, bool broadcastKind, xEntity::eEntity* attacker);
void CheckLeader(Behaviour& behaviour);
void ResumeMember(Behaviour& behaviour);
void RemoveMember(Behaviour& behaviour);
// Whether the party takes the unit back at its rank.
bool AddMember(Behaviour& behaviour);

}  // namespace Game::AI::BehaviourParty
