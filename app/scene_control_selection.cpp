// The selection, held by soft links so that a deleted entity drops out.
#include "app/scene_control_selection.h"

#include "base/event.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace xSceneControl {
namespace {

// Keeps one selection for the whole program in a function's static list, which the three functions
// below read and replace. Readers skip links whose entity is gone, so dead links may stay until
// the next replacement.
std::vector<eSoftLink<xEntity::eEntity>>& Selection()
{
    static std::vector<eSoftLink<xEntity::eEntity>> selection;
    return selection;
}

}  // namespace

void GetSelection(std::vector<xEntity::eEntity*>& list)
{
    list.clear();
    for (const auto& link : Selection())
        if (xEntity::eEntity* entity = link.Get())
            list.push_back(entity);
}

void SetSelection(const std::vector<xEntity::eEntity*>& entities)
{
    auto& selection = Selection();
    selection.clear();
    for (xEntity::eEntity* entity : entities)
        if (entity)
            selection.emplace_back(entity);
    // Sent after the list is filled, so a handler that calls GetSelection finds the new entities.
    eEvent(EVENT_SELECTION_CHANGED).Send();
}

void ClearSelection()
{
    Selection().clear();
    eEvent(EVENT_SELECTION_CLEARED).Send();
}

}  // namespace xSceneControl
