// The registry of the spawned units' first orders and the names of its
// types.
#include "game/spawn/spawn_default_ai_task.h"

#include <iterator>

#include "base/intrusive_registrator_head.h"
#include "game/spawn/spawn_tags_collection.h"
#include "rix/serve_param.h"

INTRUSIVE_REGISTRY(GAME_API, eIntrusiveRegInfo<Game::DefaultAITask, int>, Game::DefaultAITask);

namespace Game {
namespace {

// The index is the type number for TypeName, TypeOf and the browse list, so moving a name changes
// what it selects. A higher kTypes needs a new name here: an entry left out would be null, and
// TypeOf compares a string with each.
constexpr const char* kTypeNames[DefaultAITask::kTypes] = {
    "none", "attack", "attack_in_zone", "protect", "go_safety_building", "waypoints",
};

}  // namespace

std::unique_ptr<DefaultAITask> DefaultAITask::Create(int type)
{
    return std::unique_ptr<DefaultAITask>(IR_Create(type));
}

void DefaultAITask::Apply(xEntity::eEntity* entity)
{
    if (entity)
        ApplyGroup(Entities{entity});
}

// A type within the list may still have no registration, so null is possible for 0 to 5 too.
const DefaultAITask::Info* DefaultAITask::Registration(int type)
{
    for (const Info& info : IR_Infos())
        if (info.key == type)
            return &info;
    return nullptr;
}

const char* DefaultAITask::TypeName(int type) { return type >= 0 && type < kTypes ? kTypeNames[type] : nullptr; }

int DefaultAITask::TypeOf(const string& name)
{
    for (int type = 0; type < kTypes; ++type)
        if (name == kTypeNames[type])
            return type;
    return -1;
}

void DefaultAITask::HandleTargetTag(string& tag)
{
    static const xRix::eValueInfo info = xRix::MakeSelectInfo(&BrowseTags, nullptr);
    xRix::Param("target_tag", tag, &info);
}

void BrowseDefaultAITaskTypes(xRix::eBrowseItems& list, const void*, xRix::eGetItemsReason)
{
    // Appended, so the positions match the type numbers only if the list comes in empty.
    list.items.insert(list.items.end(), std::begin(kTypeNames), std::end(kTypeNames));
}

}  // namespace Game
