#pragma once
// What a gatherer does for every entity it proposes, inline: the filter's
// test (the exclude terms first, then the include terms), the players
// extender the player term compares by, and the adding of proposals that
// name each entity once.
#include "scene/entity/entity.h"
#include "scene/helper/helper_selection_filter.h"
#include "scene/helper/helper_selection_gatherer.h"
#include "scene/scene_api.h"

namespace xScene {
class ePlayers;
}

namespace xHelper::xSelection::xInternal {

// The engine runs under way, and the players extender once the outermost
// one looked it up (the scene stays the same throughout); eGatherer::eScope
// keeps both.
struct eRun {
    int depth = 0;
    const xScene::ePlayers* players = nullptr;
};
SCENE_LOCAL extern eRun run;

// The scene's players extender, kept while an engine runs.
SCENE_LOCAL const xScene::ePlayers* LookUpPlayers();
inline const xScene::ePlayers* Players()
{
    return run.depth > 0 && run.players ? run.players : LookUpPlayers();
}

// eFilter::Test: no exclude term holds and every include term does.
inline bool Passes(const eFilter& filter, const xEntity::eEntity* entity)
{
    for (const xRix::eServer* term : filter.exclude.Terms())
        if (static_cast<const eFilterTerm*>(term)->Test(entity))
            return false;
    for (const xRix::eServer* term : filter.include.Terms())
        if (!static_cast<const eFilterTerm*>(term)->Test(entity))
            return false;
    return true;
}

// Add for each entity of a gatherer's proposals that name each entity at
// most once (entityOf gives the entity of an element, null to pass it
// over), the context read once: into an output that was empty when the
// gatherer began none of them can be there already, so none is looked for
// (and the stamps wait for the next Add of the run); otherwise each goes
// through Add.
template <class List, class EntityOf>
void AddEach(const eGatherer& gatherer, const List& proposals, EntityOf entityOf)
{
    eEntities* const out = eGatherer::output;
    if (!out || !out->empty()) {
        for (const auto& proposal : proposals)
            gatherer.Add(entityOf(proposal));
        return;
    }
    const eFilter* filter = eGatherer::filter;
    if (filter && filter->exclude.Terms().empty() && filter->include.Terms().empty())
        filter = nullptr;
    const bool onlyActors = eGatherer::only_actors;
    for (const auto& proposal : proposals) {
        xEntity::eEntity* const entity = entityOf(proposal);
        if (!entity || (onlyActors && !entity->IsActor()))
            continue;
        if (filter && !Passes(*filter, entity))
            continue;
        out->push_back(entity);
    }
}

}  // namespace xHelper::xSelection::xInternal
