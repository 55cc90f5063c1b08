#pragma once
// The behaviour of a party member or candidate; a missing one is reported.
namespace xEntity {
class eEntity;
}

namespace Game::AI {
class Behaviour;

namespace Parts {

Behaviour* MemberBehaviour(const xEntity::eEntity* member);

}  // namespace Parts
}  // namespace Game::AI
