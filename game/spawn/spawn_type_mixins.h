#pragma once
// The small settings a spawner type adds to what it makes: a name, a tag and
// the kingdom the product joins.
//
//     Game::NationalitySelectedSpawn choice;        // "Same" by default
//     choice.mode = Game::NationalitySelectedSpawn::kEnemy;
//     Game::KingdomDescriptor kingdom = choice.SelectKingdom(lair, "goblin");
//     if (kingdom.tag.empty()) ...                  // nothing is spawned
#include <cstdint>

#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API NamedEntitySpawn {
public:
    // "name" (set when not empty).
    void HandleName();
    // With a name: deletes the entity when another entity already bears the
    // name and answers null; otherwise gives it the name and answers it.
    xEntity::eEntity* ApplyName(xEntity::eEntity* entity) const;

    string name;
};

class GAME_API TaggedEntitySpawn {
public:
    // "tag"; with a scene the tag is declared in its tags collection.
    void HandleTag();
    // With a tag: the entity bears it.
    void ApplyTag(xEntity::eEntity* entity) const;

    string tag;
};

class GAME_API NationalitySelectedSpawn {
public:
    // The relation of the product's kingdom to the owner's.
    enum Mode : int32_t { kNeutral = 0, kEnemy = 1, kAlly = 2, kSame = 3 };

    // "Nationality": "Neutral", "Enemy", "Ally" or "Same".
    void HandleNationality();
    // "Same": the owner's kingdom. Otherwise the first kingdom of the scene's
    // list in that relation to the owner's that no human plays and that may
    // have the raw id (neither building nor unit prohibited to it); the
    // empty descriptor when there is none.
    KingdomDescriptor SelectKingdom(const xEntity::eEntity* owner, const string& rawIdName) const;

    static const char* ModeName(int32_t mode);
    // -1 for a name outside the list.
    static int32_t ModeOf(const string& name);

    int32_t mode = kSame;
};

}  // namespace Game
