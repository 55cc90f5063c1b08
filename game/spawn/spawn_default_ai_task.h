#pragma once
// The first order of a spawned unit: a small settings object that a unit
// spawner type carries and hands every unit it makes. The kinds are
// registered by their type number, which the editor's "task" list names:
// 0 "none", 1 "attack", 2 "attack_in_zone", 3 "protect",
// 4 "go_safety_building", 5 "waypoints".
//
//     std::unique_ptr<Game::DefaultAITask> task = Game::DefaultAITask::Create(1);
//     task->HandleProperties();          // inside the spawner type's "AI task" level
//     task->ApplyGroup({orc, goblin});   // each gets its order
#include <memory>
#include <vector>

#include "base/intrusive_registrator.h"
#include "base/string.h"
#include "game/game_api.h"
#include "rix/value_info.h"

namespace xEntity {
class eEntity;
}

namespace Game {
class DefaultAITask;
}

INTRUSIVE_REGISTRY_DECLARE(GAME_API, eIntrusiveRegInfo<Game::DefaultAITask, int>, Game::DefaultAITask);

namespace Game {

class GAME_API DefaultAITask : public eIR_Item<DefaultAITask, int> {
public:
    using Entities = std::vector<xEntity::eEntity*>;
    using Info = eIntrusiveRegInfo<DefaultAITask, int>;

    // The type numbers the "task" list names.
    static constexpr int kTypes = 6;

    // The kind's own properties, inside the level its owner opened.
    virtual void HandleProperties() = 0;
    // The entity's first order; a null entity is ignored. By default the
    // group of the one entity.
    virtual void Apply(xEntity::eEntity* entity);
    // The orders of every entity of the list.
    virtual void ApplyGroup(const Entities& entities) = 0;

    // A new object of the kind registered for the type; null for a type
    // without registration.
    static std::unique_ptr<DefaultAITask> Create(int type);
    // The "task" list's name of the type; null outside the list.
    static const char* TypeName(int type);
    // The type of the name; -1 for none.
    static int TypeOf(const string& name);
    // The registration of the type; null for none.
    static const Info* Registration(int type);

protected:
    // "target_tag", a choice among the scene's tags.
    static void HandleTargetTag(string& tag);
};

// The base of the kind registered for the type.
template <int Type>
class DefaultAITaskOf : public DefaultAITask {
public:
    static constexpr int kType = Type;

    const Info* IR_Info() const override { return Registration(Type); }
    int IR_Id() const override { return Type; }
};

// The "task" list's names in type order, for an index-valued choice.
GAME_API void BrowseDefaultAITaskTypes(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
