#include "game/triggerssystem/triggerssystem_selection_gatherer.h"

#include "base/intrusive_registrator_head.h"
#include "rix/vector_info.h"

INTRUSIVE_REGISTRY(GAME_API, eIntrusiveRegInfo<Game::TriggerSystem::SelectionGatherer, const char*>,
                   Game::TriggerSystem::SelectionGatherer);

namespace Game::TriggerSystem {

SelectionGatherer::~SelectionGatherer() = default;

void SelectionGatherer::Gather(SelectionList&) const {}

void SelectionGatherer::Filter(SelectionList&) const {}

SelectionGatherers::SelectionGatherers()
{
    // Items of several kinds, each a level of its own, added from the
    // offered names, deleted and moved.
    VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eAdd | xRix::eVectorInfo::eDelete |
                     xRix::eVectorInfo::eMove | xRix::eVectorInfo::eAddOffered);
}

SelectionGatherers::~SelectionGatherers() = default;

void SelectionGatherers::Item_GetName(string& name, const xRix::eServer* item) const
{
    const char* id = static_cast<const SelectionGatherer*>(item)->IR_Id();
    name = id ? id : "";
}

xRix::eServer* SelectionGatherers::Item_New(const string& name) { return SelectionGatherer::IR_Create(name.c_str()); }

void SelectionGatherers::Item_GetList(strings& names) const
{
    for (const SelectionGatherer::Info& info : SelectionGatherer::IR_Infos())
        names.push_back(info.key ? info.key : "");
}

}  // namespace Game::TriggerSystem
