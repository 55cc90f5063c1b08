#pragma once
// The notifications a behaviour takes part in beyond the shared ones: the
// attack reports with their attacker, a building's call for help, the
// spawner's word and the order about to be carried out.
//
//     Game::AI::NC_HitBy(enemy).Send(unit);                 // 69
//     Game::AI::NC_CallForHelp(guild, enemy).Send(unit);    // 72
#include "scene/entity/entity_notify.h"

namespace Game::AI {

// 48: the unit's active action has finished.
struct NC_ActionFinished : xEntity::eNotifyCode<NC_ActionFinished, 48> {};
// 69: the unit was attacked.
struct NC_HitBy : xEntity::eNotifyCode<NC_HitBy, 69> {
    explicit NC_HitBy(xEntity::eEntity* attacker) : attacker(attacker) {}
    xEntity::eEntity* attacker;
};
// 70: the unit was hurt.
struct NC_Hurt : xEntity::eNotifyCode<NC_Hurt, 70> {};
// 72: a building calls for help against the attacker.
struct NC_CallForHelp : xEntity::eNotifyCode<NC_CallForHelp, 72> {
    NC_CallForHelp(xEntity::eEntity* building, xEntity::eEntity* attacker) : building(building), attacker(attacker) {}
    xEntity::eEntity* building;
    xEntity::eEntity* attacker;
};
// 73: an attacker was seen; the entity may be null.
struct NC_AttackerSeen : xEntity::eNotifyCode<NC_AttackerSeen, 73> {
    explicit NC_AttackerSeen(xEntity::eEntity* attacker) : attacker(attacker) {}
    xEntity::eEntity* attacker;
};
// 74: the entity spawner made the unit.
struct NC_SpawnedBySpawner : xEntity::eNotifyCode<NC_SpawnedBySpawner, 74> {};
// 86: an order is about to be carried out.
struct NC_OrderExecuting : xEntity::eNotifyCode<NC_OrderExecuting, 86> {};
// 89: the party gathering the unit went to is over.
struct NC_CastingFinished : xEntity::eNotifyCode<NC_CastingFinished, 89> {};
// 90 and 91: a party member was attacked (broadcast kind true, false).
struct NC_PartyAttacked : xEntity::eNotifyCode<NC_PartyAttacked, 90> {
    explicit NC_PartyAttacked(xEntity::eEntity* attacker) : attacker(attacker) {}
    xEntity::eEntity* attacker;
};
struct NC_PartyAttackedQuiet : xEntity::eNotifyCode<NC_PartyAttackedQuiet, 91> {
    explicit NC_PartyAttackedQuiet(xEntity::eEntity* attacker) : attacker(attacker) {}
    xEntity::eEntity* attacker;
};

}  // namespace Game::AI
