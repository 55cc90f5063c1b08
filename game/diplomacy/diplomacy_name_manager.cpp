// The registry of entity names.
#include "game/diplomacy/diplomacy_name_manager.h"

#include "app/camera_control.h"
#include "app/scene_control.h"
#include "app/selection_entity.h"
#include "base/debug.h"
#include "game/utility/utility_rix_call.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"

namespace Game {
namespace {

// The selection's options of an editor jump.
constexpr int kSelectFlags = 1310;
constexpr xDebug::eWhere kNotFound{"NameManager", 47};

const xRix::eValueInfo& NameChoices()
{
    // The static keeps the info alive between calls, as RIX_Handle passes on its address.
    static const xRix::eValueInfo info = xRix::MakeSelectInfo(&GetNames, nullptr);
    return info;
}

}  // namespace

NameManager::NameManager() = default;
NameManager::~NameManager() = default;

// A refused name changes nothing, because the holder is checked before the map is touched. With
// "gate" held by A, Register(B, "", "gate") returns false, while Register(A, "gate", "door")
// erases "gate" and enters "door".
bool NameManager::Register(xEntity::eEntity* owner, const string& oldName, const string& newName)
{
    if (oldName == newName)
        return true;
    const xEntity::eEntity* holder = FindEntity(newName, false);
    if (!newName.empty() && holder && holder != owner)
        return false;
    // The old name is erased only if this owner holds it, so an outdated oldName cannot drop
    // another entity's entry.
    if (!oldName.empty() && FindEntity(oldName, false) == owner)
        owners_.erase(oldName);
    if (!newName.empty())
        owners_[newName] = owner;
    return true;
}

// The map holds plain pointers and does not own the entities. An entity has to give up its name,
// by Register with an empty newName, before it is destroyed, or the lookup returns a dangling
// pointer.
xEntity::eEntity* NameManager::FindEntity(const string& name, bool select) const
{
    const auto found = owners_.find(name);
    xEntity::eEntity* entity = found == owners_.end() ? nullptr : found->second;
    if (!entity || !select)
        return entity;
    // A scene control whose selection is of another type fails the cast and selects nothing; the
    // camera still moves.
    if (xSceneControl::eSceneControl* control = xSceneControl::Current())
        if (auto* selection = dynamic_cast<xSceneControl::eSelectionEntity*>(&control->Selection()))
            selection->SelectEntity(entity, true, kSelectFlags);
    if (const xSceneControl::eCameraControl* camera = xSceneControl::eCameraControl::Current())
        camera->Position(entity->Position());
    return entity;
}

void NameManager::GetNames(strings& names) const
{
    for (const auto& [name, owner] : owners_)
        names.push_back(name);
}

string NameManager::NotFoundText(const string& name) { return "Entity with name \"" + name + "\" not found!"; }

void NameManager::RIX_Handle()
{
    if (!Utility::FunctionsRequested())
        return;
    Utility::ServeFunction(
        "FindEntityByName", &typeid(void), [&] { xRix::Param("name", findName_, &NameChoices()); },
        [&] {
            // The lookup in the condition is also the jump itself, as select is true. An empty
            // name stops before it, without a warning.
            if (!findName_.empty() && !FindEntity(findName_, true))
                xDebug::Warning(0, kNotFound, NotFoundText(findName_));
        });
}

void GetNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // Without a manager the items stay as they were.
    if (const NameManager* names = NameManager::SE_Find()) {
        strings held;
        names->GetNames(held);
        for (const string& name : held)
            items.items.push_back(name);
    }
}

}  // namespace Game
