#pragma once
// What the target managers share: the task kinds they know (by task id),
// the measured quantities of their terms, and the reflection and loading
// of factors and relation maps.
#include <map>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReaderIterator;
}

namespace Game {
struct KingdomDescriptor;
}

namespace Game::AI::Allure {

// The tasks a target manager rates, found by their task ids.
enum class TaskKind {
    Other,
    PayDuty,
    CollectDuty,
    GoSafetyBuilding,
    GoSafetyBuildingFear,
    RepairBuilding,
    AttackQuest,
    ProtectQuest,
    ExploreQuest,
    Theft,
    AttackEntity,
    AttackEntityInZone,
    CollectLoot,
    Purchase,
    UndergoTreatment,
    Casting,
    BuffEntity,
    HealEntity,
};

// The kind of a task id (compared by pointer with the registered ids).
GAME_LOCAL TaskKind KindOf(const char* taskType);
// "Udefined task id [<type>]." at the manager's place; the allure is 0.
GAME_LOCAL float UnknownTask(const xDebug::eWhere& where, const char* taskType);

// The straight distance over the ground plane.
GAME_LOCAL float GroundDistance(const xEntity::eEntity* owner, const xEntity::eEntity* target);
// The owner's level; -1 without a level extender.
GAME_LOCAL int Level(const xEntity::eEntity* owner);
// The danger at the target for the owner's kingdom: the safety field's
// value there negated when negative, else 0.
GAME_LOCAL float Danger(const xEntity::eEntity* owner, const xEntity::eEntity* target);
// The danger term before its class factor: max(0, d1 × danger / level -
// d2), the level taken as at least 1.
GAME_LOCAL float DangerPart(float danger1, float danger, int level, float danger2);

// The flags' weight for the kingdom: "vhStatueAllure" when it has its
// statue, else 1.
GAME_LOCAL float StatueMultiplier(const KingdomDescriptor& kingdom);

// A tag-to-multiplier map ordered by the tags' texts.
struct ByText {
    bool operator()(const eTag& a, const eTag& b) const { return a.str() < b.str(); }
};
using Relations = std::map<eTag, float, ByText>;

// The value multiplied by every relation whose tag the target carries
// among its classes.
GAME_LOCAL float ApplyRelations(const Relations& relations, const xEntity::eEntity* target, float value);
// Empties the map, then reads pairs of tag name and float up to the end of
// the item's block; a tag's first value stays.
GAME_LOCAL void LoadRelations(xIo::xSdl::eReaderIterator& item, Relations& relations);

// A factor of a manager by its key, which is also its reflected name.
struct Factor {
    const char* name;
    float* field;
};
// The "allurefactors" item of a manager's block: each key into its
// factor, every other key skipped with its values.
GAME_LOCAL void LoadFactors(xIo::xSdl::eReaderIterator& item, const Factor* factors, size_t count);
// The sub-level "Allure factors" with the factors; a negative value is
// refused with the warning naming the factor.
GAME_LOCAL void ServeFactors(const Factor* factors, size_t count);
// Serves each relation under its tag's text; a negative value is refused
// with the warning at the place given.
GAME_LOCAL void ServeRelations(const char* level, Relations& relations, const xDebug::eWhere& where);

}  // namespace Game::AI::Allure
